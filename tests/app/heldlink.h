#pragma once

#include "ui/shelllink.h"

#include <QColor>
#include <QTest>
#include <QWidget>

// The colour of a window's link as the window opens; the left button is then pressed on the
// link and never released, as when the user closes the window with the button still held.
inline QColor holdLink(QWidget* window)
{
    auto* link = window->findChild<ShellLink*>(QStringLiteral("lnkWeb"));
    if (!link)
        return {};
    const QColor onOpening = link->colour();
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(4, 4));
    return onOpening;
}
