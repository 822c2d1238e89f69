#pragma once

#include <QString>

// Which folder a run keeps its files in, decided once at start-up.
//
// A folder asked for by the user (on the command line or in the environment) is used as it
// is: it must exist and take new files, and nothing is created anywhere when it does not.
// Otherwise a portable copy, whose executable's folder takes new files, keeps its files
// beside the executable. An installed program, or one whose folder is read-only, keeps them
// in the user's own data folder, created on first start.
//
// A folder the program did not find beside its executable gets what an installation
// supplies, when missing: the password store with the initial password, and the user
// guide (kept as the installation's copy, so it follows the program's version).
namespace FolderChoice {

enum class Problem {
    None,
    Missing,       // the asked-for folder does not exist
    NotAFolder,    // the asked-for path is a file
    ReadOnly,      // the folder takes no new files
    CannotCreate,  // the user's data folder cannot be created
    CannotPrepare, // the initial password store cannot be written
};

struct Request {
    // The executable's folder, with its trailing separator.
    QString executableFolder;
    // True for a program installed on the system (its supplied files sit in the system's
    // data folders), which never keeps data beside its executable.
    bool installed = false;
    // The folder the user asked for; empty when none.
    QString requested;
    // The user's own data folder.
    QString userData;
    // The user guide that comes with the program; empty when there is none.
    QString suppliedGuide;
};

struct Result {
    // The program folder, with its trailing separator; empty on a problem.
    QString folder;
    Problem problem = Problem::None;
    // The folder the problem is about.
    QString problemFolder;
};

Result choose(const Request& request);

// The folder choose() would settle on, found without creating or preparing anything, for a
// run that only reads it (a command-line export). An asked-for folder must exist; the user's
// data folder is given even when it does not exist yet.
Result locate(const Request& request);

// True when a new file can be created in `folder`. Tried for real: permission bits tell
// nothing about a read-only medium or a file server's rules.
bool isWritable(const QString& folder);

// Puts the initial password store in `folder` unless it has one, and the supplied guide
// unless the folder already holds the same guide. False when the store cannot be written;
// the guide, which the program only opens, is left out silently when it cannot be copied.
bool prepare(const QString& folder, const QString& suppliedGuide);

} // namespace FolderChoice
