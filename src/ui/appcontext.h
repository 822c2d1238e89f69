#pragma once

#include <QString>

class DesktopServices;

// What every window needs from the program: the desktop services and the program folder
// (with its trailing separator). Windows take it at construction and hand it on to the
// dialogs they open.
struct AppContext {
    DesktopServices* desktop;
    QString folder;
};
