#include "app/windowset.h"
#include "storage/programfolder.h"
#include "ui/fonts.h"
#include "ui/safeapplication.h"
#include "ui/systemdesktopservices.h"
#include "ui/translations.h"

int main(int argc, char** argv)
{
    SafeApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Velmora"));
    // Windows are hidden, never closed, as the user moves between them: the program ends
    // only on one of its exits.
    app.setQuitOnLastWindowClosed(false);
    Fonts::installSubstitutions();
    Translations::install(app);

    SystemDesktopServices desktop;
    app.setDesktop(&desktop);
    WindowSet windows(AppContext{&desktop, ProgramFolder::path()});
    QObject::connect(&windows, &WindowSet::exitRequested, &app, &QCoreApplication::quit);
    windows.start();
    return app.exec();
}
