#pragma once

#include "core/paginacatalogo.h"
#include "core/schedaarredo.h"

// What an archive card puts into a slot of a catalogue page when the user imports it.
namespace SlotImport {

// The card's name, composition, notes and measures, trimmed, as the slot's name, first
// line, second line and code, and its price after "€ ". Nothing is cut to the slot's
// capacities here: the page is cut when it is saved.
TRiquadro fromCard(const TSchedaArredo& card);

} // namespace SlotImport
