#include "app/userguide.h"
#include "core/fonts.h"
#include "core/passwordstore.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>

// Build step: writes what an installation supplies to a program folder.
//   --guida <file>        renders the user guide from the program's own windows and help texts;
//   --password <folder>   puts the initial password in the folder's store, unless it has one.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3 || (std::strcmp(argv[1], "--guida") != 0 && std::strcmp(argv[1], "--password") != 0)) {
        std::fprintf(stderr, "usage: velmora_prepare_folder --guida <file> | --password <program folder>\n");
        return 2;
    }
    const QString target = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (std::strcmp(argv[1], "--password") == 0) {
        if (!PasswordStore::writeInitial(target + u'/')) {
            std::fprintf(stderr, "cannot write the password store in %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    Fonts::installSubstitutions();
    if (!UserGuide::write(target)) {
        std::fprintf(stderr, "cannot write the user guide %s\n", argv[2]);
        return 1;
    }
    return 0;
}
