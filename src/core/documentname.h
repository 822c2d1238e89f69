#pragma once

#include <QString>

// The name proposed for a document the program writes for the user (a catalogue's PDF):
// its title, with every character that some file system refuses in a file name (separators,
// the characters Windows keeps for itself, control characters) written as "_", so the
// file can go to a USB stick or a Windows share as it is.
namespace DocumentName {

// `title` plus `suffix` (with its dot, ".pdf"); "Catalogo" stands for an empty title.
QString fileName(const QString& title, const QString& suffix);

} // namespace DocumentName
