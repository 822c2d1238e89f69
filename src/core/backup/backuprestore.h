#pragma once

#include "core/backup/backupproblem.h"

#include <QString>
#include <QStringList>

class FolderUse;

// Makes the program folder's files those of a backup ZIP. Nothing changes until the whole
// backup has been checked (names, manifest, version, free space), the folder's state has
// been kept as an automatic copy, and every file has been unpacked and checked beside the
// folder; then each file is put in place by a rename and the files the backup does not
// have are removed. Runs only when no other program uses the folder.
namespace BackupRestore {

struct Request {
    QString folder;         // the program folder
    QString zip;            // the backup to restore: a ZIP, or a snapshot folder of the automatic copies
    QString programVersion; // backups of newer versions are refused
    QString keepCopyAs;     // the ZIP the folder's state is kept in first
    QStringList excluded;   // paths inside the folder the restore leaves alone
    BackupProgress progress;
    // This program's own use of the folder, turned into the sole use for the restore; null:
    // the restore takes the folder's use itself (the command line).
    FolderUse* use = nullptr;
};

BackupOutcome restore(const Request& request);

// The files of a restore that broke off before they were put in place, left behind by a
// crash. Removed at start.
QString stagingPrefix();

} // namespace BackupRestore
