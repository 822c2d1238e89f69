#pragma once

#include <QString>
#include <QStringList>

// The backup and the restore from the command line, with no window and no display:
//
//     velmora [--cartella <folder>] --copia-di-sicurezza <file.zip>
//     velmora [--cartella <folder>] --ripristina <file.zip>
//
// What went wrong goes to standard error as the start screen would say it, in Italian, and
// the exit status is not zero. A restore asks first when run at a terminal. The program's
// command line (commandline.h) parses the options and hands the run here.
namespace BackupCommand {

const QString BackupOption = QStringLiteral("copia-di-sicurezza");
const QString RestoreOption = QStringLiteral("ripristina");

// True when `arguments` (the program's name first) ask for a backup or a restore.
bool isCommand(const QStringList& arguments);

// Each returns the exit status: 0 done, 1 failed or refused. `requestedFolder` is the folder
// asked for (absolute), empty for the usual one.
int backUp(const QString& requestedFolder, const QString& zip);
int restore(const QString& requestedFolder, const QString& zip);

} // namespace BackupCommand
