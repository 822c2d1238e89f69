#include "cataloguetrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace CatalogueTrash {

QString folder(const QString& programFolder) { return QDir(programFolder).filePath(QStringLiteral("Cestino")); }

Outcome discard(const QString& programFolder, const QString& path)
{
    // A folder or anything else standing where the catalogue was is not a catalogue.
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return Outcome::Failed;
    if (QFile::moveToTrash(path))
        return Outcome::DesktopTrash;
    const QString trash = folder(programFolder);
    if (!QDir().mkpath(trash))
        return Outcome::Failed;
    // An earlier catalogue of the same name stays: the newer one takes a numbered name.
    QString target = QDir(trash).filePath(info.fileName());
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target =
            QDir(trash).filePath(QStringLiteral("%1 (%2).%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
        return Outcome::Failed;
    return Outcome::ProgramTrash;
}

} // namespace CatalogueTrash
