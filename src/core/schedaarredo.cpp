/*
 * Maps a card's nineteen texts to and from its fixed 3486-byte record through one table of offsets
 * and capacities, indexed in Field order.
 */
#include "schedaarredo.h"

namespace {

// Each field spans its capacity plus one byte, and the next field starts right after it. Nome at 0
// with capacity 50 ends at byte 50, so Categoria starts at 51.
constexpr std::array<FieldDef, TSchedaArredo::FieldCount> cardLayout = {{
    {"Nome", 0, 50},        {"Categoria", 51, 50},   {"Produttore", 102, 50}, {"Composizione", 153, 250},
    {"Versioni", 404, 250}, {"Materiali", 655, 250}, {"Misure", 906, 250},    {"Tempi", 1157, 50},
    {"Servizi", 1208, 250}, {"Spese", 1459, 250},    {"Note", 1710, 250},     {"Prezzo", 1961, 15},
    {"Offerta", 1977, 2},   {"File01", 1980, 250},   {"File02", 2231, 250},   {"File03", 2482, 250},
    {"Desc01", 2733, 250},  {"Desc02", 2984, 250},   {"Desc03", 3235, 250},
}};

// Checks that the table ends exactly at the record's end: 3235 + 250 + 1 = 3486.
static_assert(cardLayout.back().offset + cardLayout.back().capacity + 1 == TSchedaArredo::Size);

} // namespace

const QString TSchedaArredo::OnOffer = QStringLiteral("S\u00ec");
const QString TSchedaArredo::NotOnOffer = QStringLiteral("No");

std::span<const FieldDef> TSchedaArredo::layout() { return cardLayout; }

QByteArray TSchedaArredo::encode() const
{
    // Bytes that no field writes stay zero.
    QByteArray record(Size, '\0');
    for (int f = 0; f < FieldCount; ++f)
        FieldLayout::write(record, cardLayout[f], fields[f]);
    return record;
}

TSchedaArredo TSchedaArredo::decode(QByteArrayView record)
{
    TSchedaArredo card;
    for (int f = 0; f < FieldCount; ++f)
        card.fields[f] = FieldLayout::read(record, cardLayout[f]);
    return card;
}
