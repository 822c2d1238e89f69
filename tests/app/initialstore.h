#pragma once

#include "core/passwordstore.h"
#include "ui/appcontext.h"

#include "testfolder.h"

#include <QTest>

#include <memory>

// A fresh program folder holding the password store as every installation starts it, and
// the window `W` working on it, shown and active; false if any of that failed.
template <class W>
bool openOnInitialStore(std::unique_ptr<TestFolder>& folder, std::unique_ptr<W>& window, DesktopServices* desktop)
{
    folder = std::make_unique<TestFolder>();
    if (!PasswordStore::writeInitial(folder->path()))
        return false;
    window = std::make_unique<W>(AppContext{desktop, folder->path()});
    window->show();
    return QTest::qWaitForWindowActive(window.get());
}
