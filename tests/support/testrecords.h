#pragma once

#include "core/schedaarredo.h"

#include <QString>

namespace TestRecords {

// A card with only its name, and the offer flag every save writes.
inline TSchedaArredo cardNamed(const QString& name)
{
    TSchedaArredo card;
    card[TSchedaArredo::Nome] = name;
    card[TSchedaArredo::Offerta] = TSchedaArredo::NotOnOffer;
    return card;
}

} // namespace TestRecords
