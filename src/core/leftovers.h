#pragma once

#include <QDateTime>
#include <QString>

// What a crash or a cut power leaves in the program folder: the hidden new files of the
// safe writer (".velmora-" and six letters or digits) and the unpacked files of a restore
// that broke off. Removed at start once untouched for a day: a file still being written,
// here or on another workstation, has been touched within seconds.
namespace Leftovers {

// Removes them from the program folder and its sub-folders; returns how many.
int removeOld(const QString& programFolder, const QDateTime& now = QDateTime::currentDateTime());

// True for a name the safe writer gives its new files.
bool isSafeWriterName(const QString& name);

} // namespace Leftovers
