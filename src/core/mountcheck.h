#pragma once

#include <QByteArray>
#include <QString>

// Whether the file system the program folder is on keeps record locks between
// workstations. A Samba share mounted with "nobrl", or NFS with "nolock" or a "local_lock"
// other than "none", keeps them on each machine only: two workstations then overwrite each
// other's saves without a word.
namespace MountCheck {

enum class Risk {
    None,
    CifsWithoutLocks, // CIFS/SMB with nobrl
    NfsWithoutLocks,  // NFS with nolock or local_lock other than none
};

// From the text of a mountinfo file (/proc/self/mountinfo): the mount holding `folder` (an
// absolute path, links resolved) is the one with the longest mount point that contains it.
Risk forFolder(const QString& folder, const QByteArray& mountinfo);

// The same from this process's own mount table.
Risk forFolder(const QString& folder);

// The mount option that makes the risk, as the mount table writes it (for the message).
QString option(const QString& folder, const QByteArray& mountinfo);

} // namespace MountCheck
