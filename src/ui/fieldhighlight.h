#pragma once

#include "core/palette.h"

#include <QColor>
#include <QObject>

class QLineEdit;

// The field highlight of the data-entry windows: an edit rests with a light fill and a
// sky-blue border, and turns yellow while it has the focus.
class FieldHighlight : public QObject {
    Q_OBJECT
public:
    static inline const QColor& Resting = Palette::AliceBlue;
    static inline const QColor White{Qt::white};
    static inline const QColor& Focused = Palette::Yellow;
    static inline const QColor& Border = Palette::SkyBlue;

    // Installs the highlight on `edit` (owned by it); `resting` is its fill without focus.
    static FieldHighlight* install(QLineEdit* edit, QColor resting = Resting);

    // Puts the edit back in its resting look.
    void rest();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FieldHighlight(QLineEdit* edit, QColor resting);
    void paint(QColor fill);

    QLineEdit* m_edit;
    QColor m_resting;
};
