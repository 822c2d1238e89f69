#pragma once

#include "core/recordcursor.h"
#include "core/recordkinds.h"
#include "core/recordoutcome.h"
#include "core/storageerror.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

// The model behind a window that shows the records of one file one at a time and edits
// them: the card window over the archive, the page editor over a catalogue. It holds what
// the window shows apart from its controls: which record is on show (its position, 0 for a
// new one) and that record as the file held it when it was shown or saved. It walks the
// file, saves (appending, or writing over the record on show only while the file still
// holds it as loaded) and says what each step came to, with the user's message. The file
// is opened for each step only, so another workstation sharing it is never kept waiting.
template <class Record> class RecordEditor {
public:
    using Kind = RecordKind<Record>;
    using File = typename Kind::File;

    // `location` is what the file is opened with: the program folder for the archive, the
    // path of a catalogue for its pages.
    explicit RecordEditor(QString location = {})
        : m_location(std::move(location))
    {
    }

    const QString& location() const { return m_location; }
    // Works on another file, starting from a new record.
    void setLocation(const QString& location)
    {
        m_location = location;
        startNew();
    }

    int position() const { return m_position; }
    bool isNew() const { return m_position == RecordCursor::NewRecord; }
    // The record on show as the file held it when it was shown or saved; empty for a new one.
    const Record& loaded() const { return m_loaded; }

    // A new record, not saved yet.
    void startNew()
    {
        m_position = RecordCursor::NewRecord;
        m_loaded = Record{};
    }

    // Record `position` as read elsewhere (the search window's choice), now on show.
    void show(int position, const Record& record)
    {
        m_position = position;
        m_loaded = record;
    }

    // An arrow: Shown when it led to a record, now loaded(). At either end nothing happens;
    // in a file without records the window says so (and Next leaves a new record).
    RecordOutcome move(RecordCursor::Move move)
    {
        RecordCursor cursor(m_position);
        RecordCursor::Outcome moved = RecordCursor::Outcome::AtFirst;
        std::optional<Record> record;
        if (auto failure = onFile([&](File& file) { moved = cursor.moveIn(file, move, record); }))
            return *failure;
        if (record) {
            show(cursor.position(), *record);
            return {RecordOutcome::Shown};
        }
        if (moved != RecordCursor::Outcome::Empty)
            return {RecordOutcome::Unmoved};
        if (cursor.isNew())
            m_position = RecordCursor::NewRecord;
        return {RecordOutcome::Empty, RecordMessages::Empty};
    }

    // Saves `edited`, the record as the window shows it: Incomplete when it lacks a field
    // the save needs; appended when it is new; otherwise written over the record on show,
    // unless another workstation saved that record since it was loaded (ChangedElsewhere,
    // with their version in theirs()). After a save, `edited` is what loaded() holds, as
    // the file keeps it.
    RecordOutcome save(const Record& edited) { return write(edited, m_loaded); }
    // Saves `edited` over the other workstation's version, as the user chose; a still newer
    // one comes back ChangedElsewhere again.
    RecordOutcome saveOver(const Record& edited) { return write(edited, m_theirs); }
    // The version another workstation saved, found by the last save.
    const Record& theirs() const { return m_theirs; }
    // Drops the window's changes for that version, now on show.
    void takeTheirs() { m_loaded = m_theirs; }

private:
    RecordOutcome write(const Record& edited, const Record& replaced)
    {
        if (const auto missing = Kind::missing(edited))
            return {RecordOutcome::Incomplete, missing->message, missing->field};
        const bool append = isNew();
        int position = m_position;
        std::optional<Record> theirs;
        if (auto failure = onFile([&](File& file) {
                if (append)
                    position = file.append(edited);
                else
                    theirs = file.overwriteIfUnchanged(position, edited, replaced);
            }))
            return *failure;
        if (theirs) {
            m_theirs = *theirs;
            return {RecordOutcome::ChangedElsewhere};
        }
        m_position = position;
        // As the file now holds it: trimmed and cut to its fields' sizes.
        m_loaded = Record::decode(edited.encode());
        if (append)
            return {RecordOutcome::Appended, RecordMessages::Appended};
        return {RecordOutcome::Overwritten, RecordMessages::Overwritten};
    }

    // Runs `work` on the open file; the outcome of a failure, or nothing.
    std::optional<RecordOutcome> onFile(const std::function<void(File&)>& work)
    {
        try {
            File file(m_location);
            work(file);
            return std::nullopt;
        } catch (const StorageBusy&) {
            return RecordOutcome{RecordOutcome::Busy, RecordMessages::busy(Kind::Subject)};
        } catch (const StorageError&) {
            return RecordOutcome{RecordOutcome::Failed, RecordMessages::Access};
        }
    }

    QString m_location;
    int m_position = RecordCursor::NewRecord;
    Record m_loaded;
    Record m_theirs;
};
