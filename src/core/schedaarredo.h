/*
 * Declares the archive card: its field names, the record size, the two offer texts, indexed access
 * to its texts, and conversion to and from the stored record.
 */
#pragma once

#include "core/fieldlayout.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <span>

// One archive card: nineteen length-prefixed texts in a fixed record of 3486 bytes.
struct TSchedaArredo {
    // Each value is the index into `fields` and into the layout table, so the enum's order must
    // match the table's; FieldCount (19) sizes `fields`.
    enum Field {
        Nome,
        Categoria,
        Produttore,
        Composizione,
        Versioni,
        Materiali,
        Misure,
        Tempi,
        Servizi,
        Spese,
        Note,
        Prezzo,
        Offerta,
        File01,
        File02,
        File03,
        Desc01,
        Desc02,
        Desc03,
        FieldCount
    };

    static constexpr int Size = 3486;
    static const QString OnOffer;    // "Sì"
    static const QString NotOnOffer; // "No"

    std::array<QString, FieldCount> fields;

    QString& operator[](Field f) { return fields[f]; }
    const QString& operator[](Field f) const { return fields[f]; }

    static std::span<const FieldDef> layout();
    // Indexes the layout table by Field, so it relies on that table listing the fields in enum
    // order.
    static const FieldDef& fieldDef(Field f) { return layout()[f]; }

    QByteArray encode() const;
    // `record` must hold at least Size bytes.
    static TSchedaArredo decode(QByteArrayView record);

    // Two cards are equal when all nineteen texts are equal.
    bool operator==(const TSchedaArredo&) const = default;
};
