#pragma once

#include <QString>

#include <functional>

// How a backup or a restore ended. The windows and the command line each say it in words;
// `detail` is the system's own text, for a log.
enum class BackupProblem {
    None,
    Stopped,        // the user asked to stop
    CannotRead,     // a file of the program folder could not be read
    CannotWrite,    // the ZIP or a restored file could not be written (a full disk, a bad path)
    Busy,           // the archive or a catalogue stayed locked by another workstation
    NotABackup,     // no manifest of this program, or one that cannot be read
    NewerVersion,   // made by a newer version of the program
    UnsafeName,     // a name leaving the folder, a link, a folder entry, a name not listed
    Damaged,        // cut short, a CRC or checksum that does not match, more data than listed
    Incomplete,     // a file the manifest lists is missing
    NoSpace,        // more than the free space of the program folder
    InUse,          // another workstation (or another copy of the program) uses the folder
    CannotKeepCopy, // the state before a restore could not be kept first
    CannotReplace,  // a restored file could not be put in place; the copy kept first has it all
};

struct BackupOutcome {
    BackupProblem problem = BackupProblem::None;
    QString detail;
    explicit operator bool() const { return problem == BackupProblem::None; }
};

// Reports `done` bytes of `total`; returns false to stop the work.
using BackupProgress = std::function<bool(qint64 done, qint64 total)>;
