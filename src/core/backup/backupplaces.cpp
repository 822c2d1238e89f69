/*
 * Builds the paths of the automatic copies from the user's writable data location, one sub-folder
 * per program folder. copiesFor is the base the other two helpers extend or return.
 */
#include "backupplaces.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace BackupPlaces {

QString copiesRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/velmora/copie");
}

QString copiesFor(const QString& programFolder)
{
    // Example: "/srv/data" gives the name "data" plus the first 8 hex characters of the SHA-256 of
    // the cleaned absolute path. A root path has no file name, so the fixed fallback name is used.
    const QString absolute = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    QString name = QFileInfo(absolute).fileName();
    if (name.isEmpty())
        name = QStringLiteral("cartella");
    // Two program folders of the same name (a local one, a shared one) keep apart.
    const QByteArray key = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return copiesRoot() + u'/' + name + u'-' + QString::fromLatin1(key);
}

QString keptBeforeRestore(const QString& programFolder, const QDateTime& when)
{
    // The timestamp has seconds, so two restores within the same second share one path.
    return copiesFor(programFolder) + QStringLiteral("/prima-del-ripristino-") +
           when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + QStringLiteral(".zip");
}

QStringList excluded() { return {copiesRoot()}; }

} // namespace BackupPlaces
