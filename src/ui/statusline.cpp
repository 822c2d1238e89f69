#include "statusline.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

StatusLine::StatusLine(QLabel* text)
    : QObject(text)
    , m_text(text)
{
}

void StatusLine::hint(QWidget* control, const QString& text)
{
    m_hints.insert(control, text);
    // A screen reader names a picture control by its hint, unless it has a name already.
    if (!text.isEmpty() && control->accessibleName().isEmpty())
        control->setAccessibleName(text);
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void StatusLine::blank(std::initializer_list<QWidget*> areas)
{
    for (QWidget* area : areas)
        hint(area, QString());
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event)
{
    // A child without a hint of its own (a label in a box) passes the mouse to its box.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        // A move that a control with a hint of its own let pass up (a button does when no
        // mouse button is down) belongs to that control, not to the area around it.
        if (event->type() == QEvent::MouseMove) {
            auto* area = static_cast<QWidget*>(watched);
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            for (QWidget* w = area->childAt(at); w && w != area; w = w->parentWidget()) {
                if (m_hints.contains(w))
                    return false;
            }
        }
        const auto it = m_hints.constFind(watched);
        if (it != m_hints.constEnd() && m_text->text() != *it)
            m_text->setText(*it);
    }
    return false;
}
