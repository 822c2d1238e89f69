#pragma once

#include <optional>

// Where the four arrows lead through a file of records shown one at a time: the card
// window walks the archive with it, the page editor a catalogue. Records are numbered from
// 1; position 0 stands for a new record, not saved yet. A window makes a cursor from the
// record it shows, moves it with the file open, and reads the record the cursor then
// stands on when the move says Show.
class RecordCursor {
public:
    static constexpr int NewRecord = 0;

    enum class Move { First, Previous, Next, Last };

    // What a move comes to; only Show changes what the window shows.
    enum class Outcome {
        Show,    // the cursor stands on the record to read and show
        AtFirst, // Previous with the first record shown: nothing happens, and no message
        AtLast,  // Next with the last record shown: nothing happens, and no message
        Empty,   // the file holds no record: the window says so
    };

    explicit RecordCursor(int position = NewRecord)
        : m_position(position)
    {
    }

    int position() const { return m_position; }
    bool isNew() const { return m_position == NewRecord; }

    // Makes `move` in a file of `count` records. From a new record Previous and Next both
    // lead to record 1. Next in an empty file also leaves the cursor on a new record; the
    // other moves keep the position when the file is empty, and Previous with record 1
    // shown stays there even then.
    Outcome move(Move move, int count);

    // Makes `move` in an open record file (count() and read(number)) and, when the move
    // says Show, reads the record it leads to into `record`.
    template <typename File, typename Record> Outcome moveIn(File& file, Move move, std::optional<Record>& record)
    {
        const Outcome outcome = this->move(move, file.count());
        if (outcome == Outcome::Show)
            record = file.read(m_position);
        return outcome;
    }

private:
    int m_position;
};
