#pragma once

#include "core/backup/backupproblem.h"

#include <QString>

// What the start screen and the command line say about a backup or a restore, in one place.
namespace BackupMessages {

QString backupDone();
QString backupFailed(const BackupOutcome& outcome);
QString restoreQuestion(const QString& zip);
QString restoreDone(const QString& keptAs);
QString restoreFailed(const BackupOutcome& outcome, const QString& keptAs);
// The progress strip's line: megabytes done of the total.
QString progressFormat();

} // namespace BackupMessages
