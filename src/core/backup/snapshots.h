#pragma once

#include <QDate>
#include <QString>

#include <atomic>

// The automatic copies: once a day, a snapshot folder of the program folder in the user's
// own data folder, named for the day ("2026-12-13"), with a manifest like a backup's. A file
// unchanged since the previous snapshot (same size and time) is a hard link to that
// snapshot's copy, so a day costs disk only for what changed. The archive and the
// catalogues are copied under their shared record locks. A snapshot is built under a
// hidden name and renamed when whole, so a half-made one is never taken for a snapshot.
//
// The 7 latest snapshots are kept, and the latest of each of the 4 weeks before them.
namespace Snapshots {

enum class Result {
    Taken,
    AlreadyTaken, // today's exists
    NoSpace,      // skipped: the free space is short; a note says so in the copies' folder
    Failed,
    Stopped,
};

struct Request {
    QString folder;         // the program folder
    QString copies;         // this folder's copies (BackupPlaces::copiesFor)
    QString programVersion; // for the manifest
    QDate today;
    const std::atomic_bool* stop = nullptr; // set when the program ends
};

Result takeDaily(const Request& request);

// Removes the snapshots outside the 7 daily and 4 weekly ones kept; returns how many.
int prune(const QString& copies);

// The note written when a day's snapshot was skipped for want of space.
QString noteFile(const QString& copies);

} // namespace Snapshots
