#include "statusline.h"

#include <QAbstractButton>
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
    // A screen reader names a control without a caption of its own (a picture) by its hint,
    // and reads the hint as the description of any control.
    if (!text.isEmpty()) {
        const auto* button = qobject_cast<QAbstractButton*>(control);
        if (control->accessibleName().isEmpty() && !(button && !button->text().isEmpty()))
            control->setAccessibleName(text);
        if (control->accessibleDescription().isEmpty())
            control->setAccessibleDescription(text);
    }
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
