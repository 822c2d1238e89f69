#include "statusline.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

StatusLine::StatusLine(QLabel* text)
    : QObject(text)
    , m_text(text)
{
}

void StatusLine::hint(QWidget* control, const QString& text)
{
    m_hints.insert(control, text);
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
        const auto it = m_hints.constFind(watched);
        if (it != m_hints.constEnd() && m_text->text() != *it)
            m_text->setText(*it);
    }
    return false;
}
