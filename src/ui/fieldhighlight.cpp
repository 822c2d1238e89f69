#include "fieldhighlight.h"

#include <QEvent>
#include <QLineEdit>

FieldHighlight::FieldHighlight(QLineEdit* edit, QColor resting)
    : QObject(edit)
    , m_edit(edit)
    , m_resting(resting)
{
    setObjectName(QStringLiteral("fieldHighlight"));
    edit->installEventFilter(this);
    paint(edit->hasFocus() ? Focused : m_resting);
}

FieldHighlight* FieldHighlight::install(QLineEdit* edit, QColor resting) { return new FieldHighlight(edit, resting); }

void FieldHighlight::rest() { paint(m_resting); }

bool FieldHighlight::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        paint(Focused);
    else if (event->type() == QEvent::FocusOut)
        paint(m_resting);
    return false;
}

void FieldHighlight::paint(QColor fill)
{
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; border: 1px solid %2; padding: 0 3px; }")
                              .arg(fill.name(), Border.name()));
}
