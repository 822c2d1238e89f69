#include "entercycle.h"

#include <QKeyEvent>
#include <QWidget>

EnterCycle::EnterCycle(QObject* owner, const QList<QWidget*>& cycle)
    : QObject(owner)
    , m_cycle(cycle)
{
    for (QWidget* w : cycle)
        w->installEventFilter(this);
}

EnterCycle* EnterCycle::install(QObject* owner, const QList<QWidget*>& cycle) { return new EnterCycle(owner, cycle); }

bool EnterCycle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const qsizetype i = m_cycle.indexOf(static_cast<QWidget*>(watched));
    if (i < 0)
        return false;
    m_cycle[(i + 1) % m_cycle.size()]->setFocus(Qt::TabFocusReason);
    return true;
}
