#pragma once

#include "core/palette.h"

#include <QColor>
#include <QSize>
#include <QWidget>

// The background of every window: a vertical gradient over the whole client area and a
// fixed-size panel kept centred in it, on which the window places its controls at the
// positions of its layout.
class WindowBackground : public QWidget {
    Q_OBJECT
public:
    // Fills `window` with a new background and returns the centred panel.
    static QWidget* install(QWidget* window, QSize panelSize, QColor top = Palette::SteelBlue,
                            QColor bottom = Qt::white);

    QWidget* panel() const { return m_panel; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    WindowBackground(QWidget* window, QSize panelSize, QColor top, QColor bottom);

    QWidget* m_panel;
    QColor m_top;
    QColor m_bottom;
};
