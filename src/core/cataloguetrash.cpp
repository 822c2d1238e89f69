#include "cataloguetrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace CatalogueTrash {

QString folder(const QString& programFolder) { return QDir(programFolder).filePath(QStringLiteral("Cestino")); }

namespace {

// A trash as the desktop keeps it: ".../Trash/files/<name>" in the user's data folder, or
// ".Trash-<uid>/files" or ".Trash/<uid>/files" at the top of another volume.
bool isDesktopTrash(const QString& placed)
{
    const QFileInfo info(placed);
    if (!info.isAbsolute())
        return false;
    QDir files = info.absoluteDir();
    if (files.dirName() != u"files" || !files.cdUp())
        return false;
    const QString trash = files.dirName();
    return trash == u"Trash" || trash.startsWith(QStringLiteral(".Trash-")) ||
           (files.cdUp() && files.dirName() == u".Trash");
}

} // namespace

Outcome discard(const QString& programFolder, const QString& originalPath)
{
    // A folder or anything else standing where the catalogue was is not a catalogue.
    QString path = originalPath;
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return Outcome::Failed;
    QString placed;
    if (QFile::moveToTrash(path, &placed)) {
        if (isDesktopTrash(placed))
            return Outcome::DesktopTrash;
        // Where the desktop's trash folder cannot be made, Qt may put the file in "files"
        // under the current folder: not a trash anybody finds it in. It goes on from there.
        const QFileInfo stray(placed);
        QFile::remove(stray.absoluteDir().filePath(QStringLiteral("../info/%1.trashinfo").arg(stray.fileName())));
        path = stray.absoluteFilePath();
    }
    const QString trash = folder(programFolder);
    if (!QDir().mkpath(trash)) {
        // Back where the user left it, rather than somewhere nobody looks.
        std::rename(QFile::encodeName(path).constData(), QFile::encodeName(originalPath).constData());
        return Outcome::Failed;
    }
    // An earlier catalogue of the same name stays: the newer one takes a numbered name.
    QString target = QDir(trash).filePath(info.fileName());
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target =
            QDir(trash).filePath(QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    const bool moved = std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0;
    if (path != originalPath) {
        // The stray folders Qt made, when nothing else is in them.
        const QDir stray = QFileInfo(path).absoluteDir();
        QDir().rmdir(stray.absolutePath());
        QDir().rmdir(QDir(stray.absoluteFilePath(QStringLiteral("../info"))).absolutePath());
    }
    if (!moved) {
        std::rename(QFile::encodeName(path).constData(), QFile::encodeName(originalPath).constData());
        return Outcome::Failed;
    }
    return Outcome::ProgramTrash;
}

} // namespace CatalogueTrash
