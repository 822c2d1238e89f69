#pragma once

#include "core/folderchoice.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

class DesktopServices;
class QApplication;

// What the program settles before its first window: its name, version and icon, and the
// program folder for this run.
namespace Startup {

// Names the program (the user's data folder is named after it), gives it its version and
// sets its icon, which every window then shows.
void identify(QApplication& app);

// The folder asked for with "--cartella <folder>" on the command line or, failing that, in
// VELMORA_CARTELLA, made absolute; empty when neither. `error` receives the message for a
// command line the program does not understand.
QString requestedFolder(const QStringList& arguments, const QProcessEnvironment& environment, QString* error);

// The request for this process: the running executable, whether it is installed, the
// user's data folder and the user guide that comes with the program.
FolderChoice::Request request(const QString& requested);

// The message shown when the program folder cannot be used.
QString message(const FolderChoice::Result& result);

// The program folder for this run, with its trailing separator; nothing when the program
// cannot start, after an error box has told the user why.
std::optional<QString> programFolder(const QStringList& arguments, const QProcessEnvironment& environment,
                                     DesktopServices& desktop);

} // namespace Startup
