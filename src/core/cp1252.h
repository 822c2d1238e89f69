#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the single-byte code page of every stored text. Our own table, so the
// bytes on disk never depend on the system's locale or on an optional codec.
namespace Cp1252 {

// Characters the code page cannot hold become '?'; `lossless` (when given) tells whether
// every character made it.
QByteArray encode(QStringView text, bool* lossless = nullptr);
QString decode(QByteArrayView bytes);
// The same appended to `text`, for texts built from several stored fields.
void appendDecoded(QString& text, QByteArrayView bytes);

// True when every character of the text has a byte of its own in the code page.
bool canEncode(QStringView text);

} // namespace Cp1252
