/*
 * Finds the first required field left blank on a card or in a catalogue page's first slot,
 * checking the fields in a fixed order.
 */
#include "saverules.h"

#include "core/text.h"

namespace SaveRules {

namespace {

// Returns the first field of `order` whose trimmed text is empty. For example, a card with Nome "
// " and Prezzo "10" gives Nome.
template <typename Record, typename Field, size_t N>
std::optional<Field> firstEmpty(const Record& record, const Field (&order)[N])
{
    for (const Field field : order) {
        if (Text::trimmed(record[field]).isEmpty())
            return field;
    }
    return std::nullopt;
}

} // namespace

std::optional<TSchedaArredo::Field> missingOnCard(const TSchedaArredo& card)
{
    static const TSchedaArredo::Field needed[] = {TSchedaArredo::Nome, TSchedaArredo::Prezzo};
    return firstEmpty(card, needed);
}

std::optional<TRiquadro::Field> missingOnPage(const TPaginaCatalogo& page)
{
    static const TRiquadro::Field needed[] = {TRiquadro::Nome, TRiquadro::UM, TRiquadro::Caratteristiche,
                                              TRiquadro::Codice, TRiquadro::Prezzo};
    // Only slot A (index 0) is checked.
    return firstEmpty(page.riquadri[0], needed);
}

} // namespace SaveRules
