#pragma once

#include <QString>

// What a record window's step through its file or save came to, with what the user is
// told: the window shows `message` when there is one, as an error for a failure and as an
// information otherwise, and puts the focus in `missingField` when the record is incomplete.
struct RecordOutcome {
    enum Kind {
        Shown,            // a move led to a record, now the one on show
        Unmoved,          // an arrow at either end: nothing happens, no message
        Empty,            // the file holds no record
        Incomplete,       // a field the save needs is empty; nothing was written
        Appended,         // the record shown was added as a new one
        Overwritten,      // the record shown was written over the one it was loaded from
        ChangedElsewhere, // another workstation saved it since it was shown; nothing was written
        Busy,             // another workstation kept the file locked; nothing was read or written
        Failed,           // the file could not be read or written
    };

    Kind kind = Unmoved;
    QString message;
    int missingField = -1;

    bool isFailure() const { return kind == Busy || kind == Failed; }
    bool isSaved() const { return kind == Appended || kind == Overwritten; }
};
