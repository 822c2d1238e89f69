/*
 * Finds which mount holds a folder by reading the mountinfo text line by line and keeping the
 * mount whose point is the longest one containing the path. It then checks that mount's
 * file-system type, together with its per-mount and superblock options, for a setting that keeps
 * locks on each machine. forFolder() and option() share this lookup. The overload without a table
 * reads this process's own table with the folder's links resolved, and reports no risk when the
 * table cannot be opened.
 */
#include "mountcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <optional>

namespace MountCheck {

namespace {

struct Mount {
    QString point;
    QString type;
    QList<QByteArray> options;
};

// Mount points write space, tab, newline and backslash as octal escapes.
QString unescape(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

std::optional<Mount> mountOf(const QString& folder, const QByteArray& mountinfo)
{
    const QString path = QDir::cleanPath(folder);
    std::optional<Mount> best;
    for (const QByteArray& line : mountinfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // id parent dev root point options [optional...] - type source superoptions
        const qsizetype dash = fields.indexOf("-");
        // A usable line has six fixed fields before the "-" and three after it; other lines are
        // skipped, including the empty one after the final newline.
        if (dash < 6 || dash + 3 >= fields.size())
            continue;
        Mount mount;
        mount.point = unescape(fields[4]);
        mount.type = QString::fromLatin1(fields[dash + 1]);
        // Both option lists are searched together, so a risky option counts whether it is set on
        // the mount or on the file system under it.
        mount.options = fields[5].split(',') + fields[dash + 3].split(',');
        // A mount point contains the path when it equals the path, when it is the root, or when
        // the path continues below it, so "/mnt/a" does not contain "/mnt/ab".
        const bool contains = path == mount.point || mount.point == u"/" ||
                              path.startsWith(mount.point.endsWith(u'/') ? mount.point : mount.point + u'/');
        // The last mount over the same point hides the ones before it.
        if (contains && (!best || mount.point.size() >= best->point.size()))
            best = mount;
    }
    return best;
}

// An empty result means no risky option. For NFS, the first risky entry in the combined list is
// the one reported.
QByteArray riskyOption(const Mount& mount)
{
    if (mount.type == u"cifs" || mount.type == u"smb3" || mount.type == u"smbfs") {
        if (mount.options.contains("nobrl"))
            return "nobrl";
    }
    if (mount.type == u"nfs" || mount.type == u"nfs4") {
        for (const QByteArray& option : mount.options) {
            if (option == "nolock" || (option.startsWith("local_lock=") && option != "local_lock=none"))
                return option;
        }
    }
    return {};
}

} // namespace

Risk forFolder(const QString& folder, const QByteArray& mountinfo)
{
    const std::optional<Mount> mount = mountOf(folder, mountinfo);
    if (!mount || riskyOption(*mount).isEmpty())
        return Risk::None;
    // The risk kind follows the mount type: "nfs" and "nfs4" give the NFS risk, and the three SMB
    // types give the CIFS one.
    return mount->type.startsWith(u"nfs") ? Risk::NfsWithoutLocks : Risk::CifsWithoutLocks;
}

QString option(const QString& folder, const QByteArray& mountinfo)
{
    const std::optional<Mount> mount = mountOf(folder, mountinfo);
    return mount ? QString::fromLatin1(riskyOption(*mount)) : QString();
}

Risk forFolder(const QString& folder)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return Risk::None;
    // canonicalFilePath() is empty for a folder that does not exist, in which case the path is
    // matched as given.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return forFolder(resolved.isEmpty() ? folder : resolved, file.readAll());
}

} // namespace MountCheck
