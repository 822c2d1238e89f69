#include "shelllink.h"

#include "core/fonts.h"
#include "ui/desktopservices.h"

#include <QAbstractButton>
#include <QMouseEvent>

ShellLink::ShellLink(QWidget* parent, const QString& objectName, const QString& text, DesktopServices* desktop,
                     const QString& command, QPoint position)
    : QLabel(text, parent)
    , m_desktop(desktop)
    , m_command(command)
{
    setObjectName(objectName);
    QFont font = Fonts::tahoma(14);
    font.setUnderline(true);
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setColour(Resting);
    move(position);
    adjustSize();
}

QColor ShellLink::colour() const { return palette().color(QPalette::WindowText); }

void ShellLink::addIcon(QAbstractButton* icon)
{
    icon->setCursor(Qt::PointingHandCursor);
    icon->setAccessibleName(text());
    connect(icon, &QAbstractButton::pressed, this, [this] { setColour(Pressed); });
    connect(icon, &QAbstractButton::released, this, [this] { setColour(Resting); });
    connect(icon, &QAbstractButton::clicked, this, &ShellLink::open);
}

void ShellLink::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setColour(Pressed);
    QLabel::mousePressEvent(event);
}

void ShellLink::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setColour(Resting);
        // A press that slides off the text before release is not a click.
        if (rect().contains(event->position().toPoint()))
            open();
    }
    QLabel::mouseReleaseEvent(event);
}

void ShellLink::setColour(QColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void ShellLink::open()
{
    setColour(Resting);
    if (m_desktop)
        m_desktop->open(m_command);
}
