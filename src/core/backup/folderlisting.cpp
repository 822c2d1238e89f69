/*
 * Lists the files a backup takes from a folder, and chooses which ones get compressed. list walks
 * the folder tree and returns the files sorted by relative name.
 */
#include "folderlisting.h"

#include "core/archivefile.h"
#include "core/backup/backupmanifest.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QList<FolderListing::Item> FolderListing::list(const QString& folder, const QStringList& excluded)
{
    const QDir root(folder);
    QStringList skip;
    for (const QString& path : excluded)
        skip.append(QFileInfo(path).absoluteFilePath());
    QList<Item> items;
    QList<QString> pending;
    // Walked by hand so an excluded folder is not entered at all.
    pending.append(root.absolutePath());
    // Breadth-first: each folder found is appended to `pending` and read later.
    while (!pending.isEmpty()) {
        const QString current = pending.takeFirst();
        const QFileInfoList entries = QDir(current).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo& info : entries) {
            const QString path = info.absoluteFilePath();
            // An excluded folder or any working file is dropped here, and its contents are never
            // read.
            if (skip.contains(path) || info.fileName().startsWith(QStringLiteral(".velmora-")))
                continue;
            if (info.isDir()) {
                pending.append(path);
                continue;
            }
            Item item;
            item.name = root.relativeFilePath(path);
            // A file whose relative name could not be restored is left out of the listing
            // altogether.
            if (!BackupManifest::isSafeName(item.name))
                continue;
            item.path = path;
            item.size = info.size();
            item.modified = info.lastModified();
            // Only files at the top level count as record files: the archive file, or a name
            // ending in ".cat" in any case.
            item.recordFile =
                !item.name.contains(u'/') &&
                (item.name == ArchiveFile::FileName || item.name.endsWith(QStringLiteral(".cat"), Qt::CaseInsensitive));
            items.append(item);
        }
    }
    // Sorted by the whole relative name, so a backup's order does not depend on how the walk went.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
    return items;
}

bool FolderListing::worthCompressing(const QString& name)
{
    static const QStringList compressed = {
        QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),  QStringLiteral("gif"),
        QStringLiteral("webp"), QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("avif"),
        QStringLiteral("pdf"),  QStringLiteral("zip"),  QStringLiteral("gz"),   QStringLiteral("bz2"),
        QStringLiteral("xz"),   QStringLiteral("7z"),   QStringLiteral("rar"),  QStringLiteral("docx"),
        QStringLiteral("xlsx"), QStringLiteral("pptx"), QStringLiteral("odt"),  QStringLiteral("ods"),
        QStringLiteral("odp"),  QStringLiteral("mp3"),  QStringLiteral("mp4"),  QStringLiteral("mov")};
    // Only the text after the last dot counts, so "Photo.JPG" gives "jpg" and is stored as it is,
    // and "a.tar.gz" gives "gz". A name without a suffix is compressed.
    return !compressed.contains(QFileInfo(name).suffix().toLower());
}
