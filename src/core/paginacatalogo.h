#pragma once

#include "core/fieldlayout.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <span>

// One slot of a catalogue page: five length-prefixed texts, 625 bytes.
struct TRiquadro {
    enum Field { Codice, Nome, UM, Caratteristiche, Prezzo, FieldCount };

    static constexpr int Size = 625;

    std::array<QString, FieldCount> fields;

    QString& operator[](Field f) { return fields[f]; }
    const QString& operator[](Field f) const { return fields[f]; }

    static std::span<const FieldDef> layout();

    bool operator==(const TRiquadro&) const = default;
};

// One catalogue page: riquadri A to H one after the other, 5000 bytes.
struct TPaginaCatalogo {
    static constexpr int SlotCount = 8;
    static constexpr int Size = SlotCount * TRiquadro::Size;

    std::array<TRiquadro, SlotCount> riquadri;

    static QChar slotLetter(int slot) { return QChar(u'A' + slot); }

    QByteArray encode() const;
    // `record` must hold at least Size bytes.
    static TPaginaCatalogo decode(QByteArrayView record);

    bool operator==(const TPaginaCatalogo&) const = default;
};
