#pragma once

#include "core/recordeditor.h"
#include "core/recordoutcome.h"
#include "ui/sharedfolder.h"

#include <functional>

class DesktopServices;
class QWidget;

// How the card window and the page editor tell the user what a step through their file or
// a save came to, and the save itself with its questions about another workstation's version.
namespace RecordSave {

// Shows the outcome's message, if it has one: failures as errors, an incomplete record as
// a warning, the rest as information.
void report(DesktopServices& desktop, QWidget* parent, const RecordOutcome& outcome);

// Saves `edited` through `editor`. When another workstation saved the record since it was
// shown, the user chooses: save over it (asked again for a still newer one), or show theirs
// (`showTheirs` after the editor took it), or nothing. Failures and an incomplete record
// are reported here; a save that was written is returned unreported, for the window to
// report once it has written its pictures.
template <class Record>
RecordOutcome save(DesktopServices& desktop, QWidget* parent, RecordEditor<Record>& editor, const Record& edited,
                   const std::function<void()>& showTheirs)
{
    RecordOutcome outcome = editor.save(edited);
    while (outcome.kind == RecordOutcome::ChangedElsewhere) {
        switch (SharedFolder::askAboutChange(desktop, parent, RecordKind<Record>::Subject)) {
        case SharedFolder::Choice::SaveOver:
            outcome = editor.saveOver(edited);
            break;
        case SharedFolder::Choice::ShowTheirs:
            editor.takeTheirs();
            showTheirs();
            return outcome;
        case SharedFolder::Choice::Cancel:
            return outcome;
        }
    }
    if (!outcome.isSaved())
        report(desktop, parent, outcome);
    return outcome;
}

} // namespace RecordSave
