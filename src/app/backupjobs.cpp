/*
 * Runs backups and restores with this build's version and the excluded automatic-copy places,
 * handing each request straight to BackupMaker or BackupRestore.
 */
#include "backupjobs.h"

#include "app/buildinfo.h"
#include "core/backup/backupmaker.h"
#include "core/backup/backupplaces.h"
#include "core/backup/backuprestore.h"

#include <QDateTime>

namespace BackupJobs {

BackupOutcome backUp(const QString& folder, const QString& zip, const BackupProgress& progress)
{
    return BackupMaker::make(
        {folder, zip, QString::fromLatin1(BuildInfo::Version), BackupPlaces::excluded(), progress});
}

BackupOutcome restore(const QString& folder, const QString& zip, FolderUse* use, const BackupProgress& progress,
                      QString* keptAs)
{
    // The kept ZIP's path is derived from the current time before the restore runs, and is given
    // to the caller even if the restore then fails.
    const QString kept = BackupPlaces::keptBeforeRestore(folder, QDateTime::currentDateTime());
    if (keptAs)
        *keptAs = kept;
    return BackupRestore::restore(
        {folder, zip, QString::fromLatin1(BuildInfo::Version), kept, BackupPlaces::excluded(), progress, use});
}

} // namespace BackupJobs
