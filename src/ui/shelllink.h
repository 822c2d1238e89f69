#pragma once

#include "core/palette.h"

#include <QColor>
#include <QLabel>

class DesktopServices;
class QAbstractButton;

// An underlined link text that hands its command to the desktop's opener when clicked.
// The text turns orange while the mouse button is held on it (or on the icon drawn beside
// it) and dark blue again on release. Nothing is reported when the target cannot be opened.
class ShellLink : public QLabel {
    Q_OBJECT
public:
    static inline const QColor& Resting = Palette::DarkBlue;
    static inline const QColor& Pressed = Palette::Orange;

    ShellLink(QWidget* parent, const QString& objectName, const QString& text, DesktopServices* desktop,
              const QString& command, QPoint position);

    QString command() const { return m_command; }
    QColor colour() const;

    // The icon beside the text opens the same target and colours the text the same way.
    void addIcon(QAbstractButton* icon);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setColour(QColor colour);
    void open();

    DesktopServices* m_desktop;
    QString m_command;
};
