#pragma once

#include "core/backup/backupmanifest.h"
#include "core/backup/backupproblem.h"

#include <QByteArrayView>

// Reading a backup ZIP, which anybody may have made, cut or changed: first its names and
// manifest alone, then its files' data, each checked against the manifest's size and
// SHA-256 (and its CRC) as it is read. The descriptor stays the caller's.
namespace BackupCheck {

struct Inspection {
    BackupOutcome outcome;
    BackupManifest manifest;
};

// Every name must be a plain file the manifest lists and that stays in the folder, every
// listed file must be there, and the backup must not come from a newer program than
// `programVersion`. Reads no file data but the manifest's.
Inspection inspect(int descriptor, const QString& programVersion);

// Where extract() puts the files' data; each call returns false when it cannot write.
class Target {
public:
    virtual ~Target() = default;
    virtual bool begin(const BackupManifest::File& file) = 0;
    virtual bool write(QByteArrayView bytes) = 0;
    virtual bool end() = 0;
};

// Reads every file of an inspected backup into `target` (which may be null: the reading
// and checking alone). A file with more data than listed stops at the listed size plus one
// byte, so a ZIP that inflates without end is refused early. Each file's size and CRC are
// always checked; its SHA-256 unless `checksums` is false (a backup just written, read
// back for what the disk kept, not for what it was given).
BackupOutcome extract(int descriptor, const BackupManifest& manifest, Target* target, const BackupProgress& progress,
                      bool checksums = true);

// The same for a snapshot folder of the automatic copies: its manifest, and each listed file
// a plain file (no link) inside it with the listed size and SHA-256.
Inspection inspectFolder(const QString& folder, const QString& programVersion);
BackupOutcome extractFolder(const QString& folder, const BackupManifest& manifest, Target* target,
                            const BackupProgress& progress);

} // namespace BackupCheck
