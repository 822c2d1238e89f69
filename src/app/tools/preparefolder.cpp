#include "app/userguide.h"
#include "storage/passwordstore.h"
#include "storage/programfolder.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

// Build step: fills the program folder given as the argument with what an installation
// supplies. The password store is written only when missing, so a rebuild never resets a
// password the user has changed; the user guide is rendered anew from the program's own
// windows and help texts.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora_prepare_folder <program folder>\n");
        return 2;
    }
    Fonts::installSubstitutions();
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    if (!PasswordStore::writeInitial(folder)) {
        std::fprintf(stderr, "cannot write the password store in %s\n", argv[1]);
        return 1;
    }
    if (!UserGuide::write(ProgramFolder::userGuide(folder))) {
        std::fprintf(stderr, "cannot write the user guide in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
