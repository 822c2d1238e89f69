#pragma once

#include <QString>
#include <QUrl>

// What the desktop should open for a shell-open command: the double quotes that callers
// put around file paths are removed; "mailto:" and web addresses stay addresses, anything
// else is a local file.
QUrl shellTarget(const QString& command);

// The Qt form of a file-dialog filter written "description|patterns|description|patterns":
// each description followed by its patterns once, "Immagine JPEG (*.jpg *.jpeg)".
QString qtFileFilter(const QString& filter);
