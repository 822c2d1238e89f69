#pragma once

#include <QString>

#include <functional>
#include <optional>

class DesktopServices;
class QWidget;

// What the card window and the page editor tell the user when the program folder is
// shared by several workstations and two of them meet on the same file or record.
namespace SharedFolder {

// What the window works on: a card of the archive, or a page of a catalogue. The messages
// name it as the user knows it.
enum class Subject { Card, Page };

// The archive or catalogue stayed locked by another workstation for longer than the
// program waits; nothing was read or written.
QString busyMessage(Subject subject);
// The two questions asked when the card or page being saved was saved by another
// workstation after this window showed it.
QString saveOverQuestion(Subject subject);
QString showTheirsQuestion(Subject subject);

enum class Choice {
    SaveOver,   // write this window's version over the other workstation's
    ShowTheirs, // drop this window's changes and show the other workstation's version
    Cancel,     // write nothing, change nothing
};

// Asks what to do about such a save: first whether to save over the other version, then
// whether to show it instead; No to both cancels.
Choice askAboutChange(DesktopServices& desktop, QWidget* parent, Subject subject);

// A window's save of a card or page it shows. `write(replaced, theirs)` writes the
// window's version if the file still holds `replaced`, or else leaves the file alone and
// sets `theirs` to what it holds; it returns false after a failure it has reported. When
// another workstation's version is found the user chooses: saving over it writes again
// (a still newer version asks again), showing it hands it to `showTheirs`. True when the
// window's version was written.
template <class Record>
bool saveShown(DesktopServices& desktop, QWidget* parent, Subject subject, Record replaced,
               const std::function<bool(const Record& replaced, std::optional<Record>& theirs)>& write,
               const std::function<void(const Record& theirs)>& showTheirs)
{
    for (;;) {
        std::optional<Record> theirs;
        if (!write(replaced, theirs))
            return false;
        if (!theirs)
            return true;
        switch (askAboutChange(desktop, parent, subject)) {
        case Choice::SaveOver:
            replaced = *theirs;
            break;
        case Choice::ShowTheirs:
            showTheirs(*theirs);
            return false;
        case Choice::Cancel:
            return false;
        }
    }
}

} // namespace SharedFolder
