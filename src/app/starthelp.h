#pragma once

#include "ui/helptopic.h"

#include <QStringList>

// The start screen's help: an overview of the whole program, gathering the topics of the
// catalogue and archive windows between its own opening and closing paragraphs.
namespace StartHelp {

HelpTopic topic();

// The start screen's own paragraphs: what the program is for, and how it is kept, guarded
// and shared. The user guide places them around the chapters of the windows.
QStringList openingParagraphs();
QStringList closingParagraphs();
// How to share the program folder among the workstations of a local network and what
// happens when two of them work on the same archive; a chapter of the user guide.
QStringList networkParagraphs();
// Backups, restores, the automatic copies, the trash and the protection of saves; a chapter
// of the user guide.
QStringList safetyParagraphs();

} // namespace StartHelp
