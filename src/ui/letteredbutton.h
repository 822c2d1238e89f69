#pragma once

#include "core/palette.h"

#include <QAbstractButton>
#include <QColor>

// A picture button lettered with its caption: a rounded, softly shaded plate with the
// text in white capitals, drawn in code so it stays crisp at any scale. Like every
// picture button it never takes the keyboard focus and shows the hand cursor.
class LetteredButton : public QAbstractButton {
    Q_OBJECT
public:
    static inline const QColor& DefaultColour = Palette::ButtonBlue;

    LetteredButton(QWidget* parent, const QString& objectName, const QString& lettering, const QRect& geometry = {},
                   QColor colour = DefaultColour);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_colour;
    bool m_hover = false;
};
