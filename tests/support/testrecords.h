#pragma once

#include "core/archivefile.h"
#include "core/schedaarredo.h"

#include <QList>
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

// Appends `cards` to the archive of `programFolder`, made when there is none.
inline void writeArchive(const QString& programFolder, const QList<TSchedaArredo>& cards)
{
    ArchiveFile file(programFolder);
    for (const TSchedaArredo& card : cards)
        file.append(card);
}

} // namespace TestRecords
