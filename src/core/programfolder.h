#pragma once

#include <QString>

#include <optional>

// Every file of the program lives in its program folder, the folder of the executable,
// written with a trailing separator. These build the names of its files and folders.
namespace ProgramFolder {

// The folder of the running executable, never the current folder.
QString path();

// Creates a folder with its missing parents; true when it exists afterwards.
bool ensure(const QString& folder);

QString cardPhotoFolder(const QString& programFolder);
QString cardPhoto(const QString& programFolder, int cardNumber);

QString slotPhotoFolder(const QString& programFolder);
// `slot` 0..7 for A..H.
QString slotPhoto(const QString& programFolder, const QString& catalogueName, int slot, int page);
QString slotPreview(const QString& programFolder, const QString& catalogueName, int slot);

QString attachmentFolder(const QString& programFolder);
// An attachment is named by its bare file name only: a stored name with a folder part,
// "." or ".." never reaches outside the attachment folder, and gives no path.
std::optional<QString> attachment(const QString& programFolder, const QString& fileName);

QString catalogueFile(const QString& programFolder, const QString& catalogueName);
QString passwordStore(const QString& programFolder);
QString userGuide(const QString& programFolder);
QString spreadsheetExport(const QString& programFolder);

// True when `name` is a plain file name that stays in the folder it is put in: not empty,
// no separator or control character, not "." or "..", at most 255 bytes on disk.
bool isPlainFileName(const QString& name);

} // namespace ProgramFolder
