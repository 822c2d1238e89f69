/*
 * Applies one arrow to a position, given the record count, and says what the window should do.
 */
#include "recordcursor.h"

RecordCursor::Outcome RecordCursor::move(Move move, int count)
{
    if (move == Move::Previous && m_position == 1)
        return Outcome::AtFirst;
    if (count == 0) {
        if (move == Move::Next)
            m_position = NewRecord;
        return Outcome::Empty;
    }
    switch (move) {
    case Move::First:
        m_position = 1;
        break;
    case Move::Last:
        m_position = count;
        break;
    case Move::Previous:
        // From a new record (0) or from record 2 this lands on 1.
        m_position = m_position <= 2 ? 1 : m_position - 1;
        break;
    case Move::Next:
        if (m_position >= count)
            return Outcome::AtLast;
        ++m_position;
        break;
    }
    return Outcome::Show;
}
