#pragma once

#include <QString>

class DesktopServices;
class QWidget;

// What the card window and the page editor tell the user when the program folder is
// shared by several workstations and two of them meet on the same file or record.
namespace SharedFolder {

// The archive or catalogue stayed locked by another workstation for longer than the
// program waits; nothing was read or written.
extern const QString BusyMessage;
// The two questions asked when the card or page being saved was saved by another
// workstation after this window showed it.
extern const QString SaveOverQuestion;
extern const QString ShowTheirsQuestion;

enum class Choice {
    SaveOver,   // write this window's version over the other workstation's
    ShowTheirs, // drop this window's changes and show the other workstation's version
    Cancel,     // write nothing, change nothing
};

// Asks what to do about such a save: first whether to save over the other version, then
// whether to show it instead; No to both cancels.
Choice askAboutChange(DesktopServices& desktop, QWidget* parent);

} // namespace SharedFolder
