#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>

// One length-prefixed text field of a fixed record: a length byte, then `capacity` bytes
// of Windows-1252 text of which the first `length` count.
struct FieldDef {
    const char* name;
    int offset;
    int capacity;
};

namespace FieldLayout {

// Stored bytes to text: decoded and trimmed. A length byte past the capacity (a damaged
// record) reads as the capacity.
QString read(QByteArrayView record, const FieldDef& field);

// The raw stored bytes of a field, not decoded and not trimmed.
QByteArrayView rawBytes(QByteArrayView record, const FieldDef& field);

// Text to stored bytes: trimmed, encoded, cut to the capacity; the rest of the field is
// zeroed so no byte of an earlier text survives.
void write(QByteArray& record, const FieldDef& field, const QString& text);

// The stored form of a text: trimmed, encoded and cut to `capacity` bytes.
QByteArray storedForm(const QString& text, int capacity);

// The offset just past a table's last field, i.e. the record size it describes.
int recordSize(std::span<const FieldDef> fields);

} // namespace FieldLayout
