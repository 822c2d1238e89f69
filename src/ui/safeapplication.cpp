#include "safeapplication.h"

#include "ui/desktopservices.h"

#include <new>

SafeApplication::SafeApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool SafeApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        report(OutOfMemory);
    } catch (...) {
        // What an exception says is written for developers, in English: the user is told
        // in Italian what happened and where to look.
        report(Unexpected);
    }
    return false;
}

void SafeApplication::report(const QString& text)
{
    if (m_desktop)
        m_desktop->error(activeWindow(), text);
}
