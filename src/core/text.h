#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The program's text rules: blanks are every character of code 32 or less, and ignoring
// case folds only the letters a to z (accented letters compare unchanged).
namespace Text {

QString trimmed(QStringView text);
// The same rule on stored bytes: codes 32 or less cut from both ends.
QByteArrayView trimmed(QByteArrayView bytes);
QString lowerAZ(QStringView text);
QString upperAZ(QStringView text);
inline QChar upperAZ(QChar c) { return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c; }
// Compares as the sorted lists do: as if a to z were A to Z, otherwise by character code.
int compareFolded(QStringView a, QStringView b);

} // namespace Text
