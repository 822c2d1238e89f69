/*
 * Lays a catalogue page out as eight equal slot blocks, each holding five fields at fixed offsets
 * within its block. encode() and decode() walk the same table and shift each field by its slot's
 * start, so each is the mirror of the other.
 */
#include "paginacatalogo.h"

namespace {

constexpr std::array<FieldDef, TRiquadro::FieldCount> slotLayout = {{
    {"Codice", 0, 40},
    {"Nome", 41, 50},
    {"UM", 92, 250},
    {"Caratteristiche", 343, 250},
    {"Prezzo", 594, 30},
}};

// Each field takes its capacity plus one byte, so the slot ends right after the last field: 594 +
// 30 + 1 = 625.
static_assert(slotLayout.back().offset + slotLayout.back().capacity + 1 == TRiquadro::Size);

FieldDef shifted(const FieldDef& field, int slot)
{
    // Example: Nome in slot 2 starts at 41 + 2 × 625 = 1291.
    return {field.name, field.offset + slot * TRiquadro::Size, field.capacity};
}

} // namespace

std::span<const FieldDef> TRiquadro::layout() { return slotLayout; }

QByteArray TPaginaCatalogo::encode() const
{
    // Bytes that no field covers stay zero.
    QByteArray record(Size, '\0');
    for (int s = 0; s < SlotCount; ++s) {
        for (int f = 0; f < TRiquadro::FieldCount; ++f)
            FieldLayout::write(record, shifted(slotLayout[f], s), riquadri[s].fields[f]);
    }
    return record;
}

TPaginaCatalogo TPaginaCatalogo::decode(QByteArrayView record)
{
    TPaginaCatalogo page;
    for (int s = 0; s < SlotCount; ++s) {
        for (int f = 0; f < TRiquadro::FieldCount; ++f)
            page.riquadri[s].fields[f] = FieldLayout::read(record, shifted(slotLayout[f], s));
    }
    return page;
}
