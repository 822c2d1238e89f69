#pragma once

#include "core/recordmessages.h"

class DesktopServices;
class QWidget;

// What the card window and the page editor ask when the program folder is shared by
// several workstations and two of them meet on the same record.
namespace SharedFolder {

enum class Choice {
    SaveOver,   // write this window's version over the other workstation's
    ShowTheirs, // drop this window's changes and show the other workstation's version
    Cancel,     // write nothing, change nothing
};

// Asks what to do about a save of a card or page that another workstation saved after
// this window showed it: first whether to save over the other version, then whether to
// show it instead; No to both cancels.
Choice askAboutChange(DesktopServices& desktop, QWidget* parent, RecordMessages::Subject subject);

} // namespace SharedFolder
