/*
 * Builds every path by appending names to the program folder, which ends with a separator, so
 * folder and file names join without adding one.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace ProgramFolder {

// applicationDirPath has no trailing separator, so one is added here for the joins below.
QString path() { return QCoreApplication::applicationDirPath() + u'/'; }

// mkpath also returns true when the folder already exists.
bool ensure(const QString& folder) { return QDir().mkpath(folder); }

QString cardPhotoFolder(const QString& programFolder) { return programFolder + QStringLiteral("Catalogo"); }

QString cardPhoto(const QString& programFolder, int cardNumber)
{
    // Card 12 gives Catalogo/Camera_12.jpg under the program folder.
    return cardPhotoFolder(programFolder) + QStringLiteral("/Camera_%1.jpg").arg(cardNumber);
}

QString slotPhotoFolder(const QString& programFolder) { return programFolder + QStringLiteral("Foto_Arredi"); }

QString slotPhoto(const QString& programFolder, const QString& catalogueName, int slot, int page)
{
    // The slot becomes the letter 'A' plus slot: name Cucine, slot 2, page 5 gives
    // Foto_Arredi/Cucine_Foto_C_5.jpg.
    return slotPhotoFolder(programFolder) +
           QStringLiteral("/%1_Foto_%2_%3.jpg").arg(catalogueName, QChar(u'A' + slot)).arg(page);
}

QString slotPreview(const QString& programFolder, const QString& catalogueName, int slot)
{
    return slotPhotoFolder(programFolder) +
           QStringLiteral("/%1_Anteprima_%2.jpg").arg(catalogueName, QChar(u'A' + slot));
}

QString attachmentFolder(const QString& programFolder) { return programFolder + QStringLiteral("Documenti_Allegati"); }

std::optional<QString> attachment(const QString& programFolder, const QString& fileName)
{
    if (!isPlainFileName(fileName))
        return std::nullopt;
    return attachmentFolder(programFolder) + u'/' + fileName;
}

QString catalogueFile(const QString& programFolder, const QString& catalogueName)
{
    return programFolder + catalogueName + QStringLiteral(".cat");
}

QString passwordStore(const QString& programFolder) { return programFolder + QStringLiteral("unins000.dll"); }

QString userGuide(const QString& programFolder) { return programFolder + QStringLiteral("Guida.pdf"); }

QString spreadsheetExport(const QString& programFolder)
{
    return programFolder + QStringLiteral("Archivio_Arredi.xls");
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (QChar c : name) {
        // Codes below 32, NUL included, and both separators are refused on every platform.
        if (c.unicode() < 32 || c == u'/' || c == u'\\')
            return false;
    }
    // The length is counted in bytes of the file-system encoding; where that is UTF-8, 200 letters
    // like è take 400 bytes and are refused.
    return QFile::encodeName(name).size() <= 255;
}

} // namespace ProgramFolder
