/*
 * Walks the program folder tree for leftover temporary files (names isSafeWriterName accepts) and
 * restore staging folders, and deletes those last modified more than a day before `now`. Matching
 * paths are collected first and removed only after the walk ends, so deleting a folder never
 * disturbs the iterator.
 */
#include "leftovers.h"

#include "core/backup/backuprestore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace Leftovers {

namespace {

// A staging folder is the restore's prefix followed by exactly six characters; unlike
// isSafeWriterName, this does not check what those six characters are.
bool isStagingName(const QString& name)
{
    const QString prefix = BackupRestore::stagingPrefix();
    return name.size() == prefix.size() + 6 && name.startsWith(prefix);
}

} // namespace

bool isSafeWriterName(const QString& name)
{
    static const QString Prefix = QStringLiteral(".velmora-");
    // Example: ".velmora-a1B2c3" passes, while ".velmora-a1B2c" (five characters) or a name with
    // '_' among the six fails.
    if (name.size() != Prefix.size() + 6 || !name.startsWith(Prefix))
        return false;
    for (qsizetype i = Prefix.size(); i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

int removeOld(const QString& programFolder, const QDateTime& now)
{
    const QDateTime before = now.addDays(-1);
    int removed = 0;
    // Symbolic links are left out of the walk, so nothing is removed through one.
    QDirIterator it(programFolder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    QStringList stale;
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.lastModified() >= before)
            continue;
        if ((info.isFile() && isSafeWriterName(info.fileName())) || (info.isDir() && isStagingName(info.fileName())))
            stale.append(info.absoluteFilePath());
    }
    for (const QString& path : std::as_const(stale)) {
        const bool gone = QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
        // Only removals that succeed are counted.
        removed += gone ? 1 : 0;
    }
    return removed;
}

} // namespace Leftovers
