#pragma once

#include <QImage>
#include <QString>

class QWidget;

// What a print window reads from the window that opened it: the text and picture of its
// named controls, found by object name.
namespace PrintSource {

// Leading and trailing blanks and control characters (code 32 or less) removed.
QString trimmed(const QString& text);

// The trimmed text of the edit, label or button called `name` in `window`; empty when
// there is none.
QString text(const QWidget* window, const QString& name);

// The picture of the image control (or picture label) called `name`; null when there is
// none or it shows nothing.
QImage image(const QWidget* window, const QString& name);
bool setImage(QWidget* window, const QString& name, const QImage& image);

} // namespace PrintSource
