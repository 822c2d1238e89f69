#include "focusframe.h"

#include "core/palette.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

FocusFrame::FocusFrame(QWidget* parent, const QString& objectName, const QRect& geometry, QLineEdit* edit)
    : QWidget(parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    stackUnder(edit);
    setVisible(edit->hasFocus());
    edit->installEventFilter(this);
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    // Border fading from yellow to white, a few pixels wide, around a yellow plate.
    const int steps = 4;
    for (int ring = 0; ring < steps; ++ring) {
        p.setPen(QColor(255, 255, 255 * (steps - ring) / steps));
        p.drawRect(r.adjusted(ring, ring, -ring - 1, -ring - 1));
    }
    p.fillRect(r.adjusted(steps, steps, -steps, -steps), Palette::Yellow);
}

bool FocusFrame::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        show();
    else if (event->type() == QEvent::FocusOut)
        hide();
    return false;
}
