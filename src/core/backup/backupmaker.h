#pragma once

#include "core/backup/backupproblem.h"

#include <QString>
#include <QStringList>

// Writes one ZIP file of the whole program folder, with its manifest, through the safe
// writer. The archive and the catalogues are copied under their shared record locks, so no
// save of another workstation lands mid-copy. Before the ZIP replaces `zip`, every entry is
// read back from the new file and checked (CRC, size and SHA-256); a failure or a stop
// leaves no file and `zip` as it was.
namespace BackupMaker {

struct Request {
    QString folder;          // the program folder
    QString zip;             // the ZIP to write
    QString programVersion;  // written into the manifest
    QStringList excluded;    // paths inside the folder left out (besides `zip` itself)
    BackupProgress progress; // may be empty
};

BackupOutcome make(const Request& request);

} // namespace BackupMaker
