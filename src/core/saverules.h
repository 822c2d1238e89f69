#pragma once

#include "core/paginacatalogo.h"
#include "core/schedaarredo.h"

#include <optional>

// What a card or a catalogue page must hold before it may be saved. A text of blanks only
// counts as empty.
namespace SaveRules {

// The first thing a card lacks: its name, then its price. None when it has both.
std::optional<TSchedaArredo::Field> missingOnCard(const TSchedaArredo& card);

// The first field of the page's top slot (A) left empty, in the order the editor shows
// them: name, the two lines, code, price. The other seven slots may stay empty.
std::optional<TRiquadro::Field> missingOnPage(const TPaginaCatalogo& page);

} // namespace SaveRules
