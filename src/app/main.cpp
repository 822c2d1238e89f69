#include "storage/programfolder.h"
#include "ui/appcontext.h"
#include "ui/fonts.h"
#include "ui/safeapplication.h"
#include "ui/systemdesktopservices.h"

int main(int argc, char** argv)
{
    SafeApplication app(argc, argv);
    SystemDesktopServices desktop;
    app.setDesktop(&desktop);
    Fonts::installSubstitutions();
    AppContext context{&desktop, ProgramFolder::path()};
    Q_UNUSED(context);
    return 0;
}
