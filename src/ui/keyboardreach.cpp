#include "keyboardreach.h"

#include "core/palette.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace KeyboardReach {

void install(QWidget* control) { control->setFocusPolicy(Qt::TabFocus); }

void paintMark(QPainter& painter, const QWidget* control, const QRectF& area)
{
    if (!control->hasFocus())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::Ink, 2));
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 4, 4);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRoundedRect(area.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    painter.restore();
}

bool presses(const QKeyEvent* key)
{
    return key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier
               ? key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space
               : false;
}

} // namespace KeyboardReach
