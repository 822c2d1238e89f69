#pragma once

#include "core/backup/backupproblem.h"

#include <QString>

class FolderUse;

// A backup and a restore of the program folder as the start screen and the command line
// both run them: with this program's version, the automatic copies left alone, and the
// state before a restore kept among them.
namespace BackupJobs {

BackupOutcome backUp(const QString& folder, const QString& zip, const BackupProgress& progress);

// `keptAs` receives the ZIP the folder's state was kept in first.
BackupOutcome restore(const QString& folder, const QString& zip, FolderUse* use, const BackupProgress& progress,
                      QString* keptAs);

} // namespace BackupJobs
