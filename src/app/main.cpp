/*
 * Starts the program in one of two ways: a recognised command line runs as a command with no
 * windows, otherwise the Qt application is set up, the program folder is found, the background
 * start chores begin and the window set runs until it asks to exit. Because `chores` is declared
 * before `windows`, it is destroyed after them; its destructor sets the stop flag and waits for
 * the background thread.
 */
#include "app/commandline.h"
#include "app/startchores.h"
#include "app/startup.h"
#include "app/windowset.h"
#include "core/fonts.h"
#include "ui/safeapplication.h"
#include "ui/systemdesktopservices.h"
#include "ui/translations.h"

int main(int argc, char** argv)
{
    // Checked before the application object exists, so a command line runs without any window
    // setup.
    if (CommandLine::isCommand(CommandLine::arguments(argc, argv)))
        return CommandLine::run(argc, argv);
    Translations::useItalianDates();
    SafeApplication app(argc, argv);
    Startup::identify(app);
    // Windows are hidden, never closed, as the user moves between them: the program ends
    // only on one of its exits.
    app.setQuitOnLastWindowClosed(false);
    Fonts::installSubstitutions();
    Translations::install(app);

    SystemDesktopServices desktop;
    app.setDesktop(&desktop);
    const std::optional<QString> folder =
        Startup::programFolder(QApplication::arguments(), QProcessEnvironment::systemEnvironment(), desktop);
    // Without a program folder there is nothing to open, so the program ends with status 1.
    if (!folder)
        return 1;
    const StartChores chores(*folder);
    WindowSet windows(AppContext{&desktop, *folder});
    QObject::connect(&windows, &WindowSet::exitRequested, &app, &QCoreApplication::quit);
    windows.start();
    return app.exec();
}
