#pragma once

#include "core/fonts.h"

#include "fakedesktopservices.h"

#include <QApplication>
#include <QObject>
#include <QTest>
#include <QWidget>

// What the tests of the small dialog windows share: the desktop-services fake, the fonts the
// windows are drawn with, and after each test every window closed and the fake's script used
// up. A test class derives from it and adds its own test functions.
class WindowTest : public QObject {
    Q_OBJECT

protected:
    FakeDesktopServices m_desktop;

private Q_SLOTS:
    void initTestCase() { Fonts::installSubstitutions(); }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        VERIFY_DESKTOP(m_desktop);
    }
};
