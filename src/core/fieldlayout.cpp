/*
 * Reads and writes the length-prefixed text fields that FieldDef places in a fixed record. write()
 * stores exactly what storedForm() returns.
 */
#include "fieldlayout.h"

#include "core/cp1252.h"
#include "core/text.h"

#include <algorithm>

namespace FieldLayout {

QByteArrayView rawBytes(QByteArrayView record, const FieldDef& field)
{
    // Capacity 30 with a length byte of 200 reads 30 bytes.
    const int length = std::min<int>(static_cast<unsigned char>(record[field.offset]), field.capacity);
    return record.sliced(field.offset + 1, length);
}

QString read(QByteArrayView record, const FieldDef& field)
{
    return Text::trimmed(Cp1252::decode(rawBytes(record, field)));
}

QByteArray storedForm(const QString& text, int capacity)
{
    // The cut at 255 keeps the length within the one length byte.
    return Cp1252::encode(Text::trimmed(text)).left(std::min(capacity, 255));
}

void write(QByteArray& record, const FieldDef& field, const QString& text)
{
    const QByteArray bytes = storedForm(text, field.capacity);
    char* begin = record.data() + field.offset;
    // The record must hold at least offset + capacity + 1 bytes.
    std::fill(begin, begin + field.capacity + 1, '\0');
    begin[0] = char(bytes.size());
    std::copy(bytes.cbegin(), bytes.cend(), begin + 1);
}

int recordSize(std::span<const FieldDef> fields)
{
    // `fields` must not be empty and its last entry must lie furthest in the record.
    const FieldDef& last = fields.back();
    return last.offset + last.capacity + 1;
}

} // namespace FieldLayout
