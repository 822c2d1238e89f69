/*
 * Builds a catalogue slot from an archive card by copying five of the card's texts, trimmed, into
 * differently named slot fields.
 */
#include "slotimport.h"

#include "core/text.h"

namespace SlotImport {

TRiquadro fromCard(const TSchedaArredo& card)
{
    TRiquadro slot;
    slot[TRiquadro::Nome] = Text::trimmed(card[TSchedaArredo::Nome]);
    slot[TRiquadro::UM] = Text::trimmed(card[TSchedaArredo::Composizione]);
    slot[TRiquadro::Caratteristiche] = Text::trimmed(card[TSchedaArredo::Note]);
    slot[TRiquadro::Codice] = Text::trimmed(card[TSchedaArredo::Misure]);
    // The price is trimmed before the prefix is added, so " 120 " becomes "€ 120".
    slot[TRiquadro::Prezzo] = QStringLiteral("\u20ac ") + Text::trimmed(card[TSchedaArredo::Prezzo]);
    return slot;
}

} // namespace SlotImport
