#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Where the automatic copies of a program folder live: in the user's own data folder
// ($XDG_DATA_HOME/velmora/copie), also when the program folder is on a file server, so a
// dead server does not take the copies with it. Each program folder has a folder of its
// own there, named after it and its path.
namespace BackupPlaces {

QString copiesRoot();
QString copiesFor(const QString& programFolder);
// The ZIP a restore keeps the folder's state in before it changes anything.
QString keptBeforeRestore(const QString& programFolder, const QDateTime& when);
// What a backup or a restore of the folder leaves alone: the copies, when they live inside
// it (the program folder is then the user's data folder itself).
QStringList excluded();

} // namespace BackupPlaces
