#pragma once

#include <QString>

// The card's price field: it takes digits and the decimal comma only, and the text the user
// leaves in it becomes an amount with ',' as decimal separator and two to four decimals.
// The card window applies the rule; the rule knows nothing of widgets.
namespace PriceRule {

// What the field holds on a new card, and after a text that is no amount.
inline const QString Empty = QStringLiteral("0,00");

// What the field takes, typed or pasted: digits and the decimal comma.
bool takes(QChar c);

// The part of a pasted text the field takes: "€ 1.390,50 ca." pastes as "1390,50".
QString pasted(const QString& text);

// What a key press does in the field. `key` is the Qt::Key code, `text` the characters it
// types. The editing shortcuts (select all, copy, cut, paste) are the window's business.
enum class KeyAction {
    Pass,    // the edit handles it
    Swallow, // neither the key nor its character reaches the edit
    Leave,   // Enter: the focus goes on to the card's name, so the price is normalised
};
KeyAction keyAction(int key, const QString& text);

// The text the field shows once the user has left it: `typed` read as a number, kept to
// four decimals with halves going up, written without leading zeros and with at least two
// decimals. Anything that is no such number, and an empty field, give Empty.
QString normalised(const QString& typed);

} // namespace PriceRule
