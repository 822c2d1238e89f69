/*
 * Finds the coded frame size an HEVC or AV1 stream declares, without decoding any picture. hevc()
 * walks units that each follow a four-byte big-endian length, and av1() walks OBUs. Each parameter
 * set or sequence header found is parsed with Bits for its width and height, and the largest size
 * by pixel count wins. A header that runs past its data, or declares a side above INT_MAX, makes
 * the whole result nothing. A stream with no such header gives a default, invalid QSize.
 */
#include "codedsize.h"

#include <QByteArray>

namespace CodedSize {

namespace {

// Reads bits most significant first; reading past the end sets `overrun` and gives zeros.
class Bits {
public:
    explicit Bits(QByteArrayView data)
        : m_data(data)
    {
    }
    quint32 read(int count)
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i) {
            // On an overrun, the bits already gathered are dropped: the result is 0, never a
            // partial value.
            if (m_bit >= m_data.size() * 8) {
                overrun = true;
                return 0;
            }
            const auto byte = static_cast<quint8>(m_data[m_bit / 8]);
            value = value << 1 | ((byte >> (7 - m_bit % 8)) & 1);
            ++m_bit;
        }
        return value;
    }
    void skip(qint64 count)
    {
        m_bit += count;
        // Skipping to exactly the end is not an overrun; only going beyond it is.
        if (m_bit > m_data.size() * 8)
            overrun = true;
    }
    // Exp-Golomb code as H.265 writes it (ue(v)); at most 32 bits of value.
    quint32 unsignedGolomb()
    {
        int zeros = 0;
        while (!overrun && read(1) == 0) {
            if (++zeros > 31) {
                overrun = true;
                return 0;
            }
        }
        // Each leading zero widens the range. The bits 00111 give zeros = 2, then read(2) = 3, so
        // the result is (1 << 2) - 1 + 3 = 6; a lone 1 gives 0.
        return zeros == 0 ? 0 : quint32((quint64(1) << zeros) - 1 + read(zeros));
    }
    // AV1's uvlc(): leading zeros, then as many bits.
    void skipUvlc()
    {
        int zeros = 0;
        while (!overrun && read(1) == 0) {
            if (++zeros >= 32)
                return;
        }
        skip(zeros);
    }

    bool overrun = false;

private:
    QByteArrayView m_data;
    qint64 m_bit = 0;
};

quint8 at(QByteArrayView data, qsizetype i) { return static_cast<quint8>(data[i]); }

// The larger of two sizes by pixels.
QSize larger(QSize a, QSize b) { return qint64(a.width()) * a.height() >= qint64(b.width()) * b.height() ? a : b; }

// An H.265 unit's payload without its emulation prevention bytes (00 00 03).
QByteArray payload(QByteArrayView unit)
{
    QByteArray out;
    out.reserve(unit.size());
    int zeros = 0;
    for (qsizetype i = 0; i < unit.size(); ++i) {
        const quint8 byte = at(unit, i);
        // After two zero bytes, a 3 is dropped and the count restarts, so 00 00 03 01 becomes 00
        // 00 01.
        if (zeros >= 2 && byte == 3) {
            zeros = 0;
            continue;
        }
        zeros = byte == 0 ? zeros + 1 : 0;
        out.append(char(byte));
    }
    return out;
}

std::optional<QSize> hevcParameterSet(QByteArrayView unit)
{
    const QByteArray data = payload(unit);
    Bits bits(data);
    bits.skip(16); // unit header
    bits.skip(4);  // video parameter set
    // This field is three bits wide, so its value is at most 7, which the eight-entry flag arrays
    // below always hold.
    const int subLayers = int(bits.read(3));
    bits.skip(1);
    // Profile, tier and level: the general part, then the sub-layers' flags and parts.
    bits.skip(88);
    bits.skip(8);
    bool profile[8] = {};
    bool level[8] = {};
    for (int i = 0; i < subLayers; ++i) {
        profile[i] = bits.read(1);
        level[i] = bits.read(1);
    }
    // With any sub-layers, the flag pairs are padded out to eight: 3 sub-layers leave 2 × 5 = 10
    // bits to skip.
    if (subLayers > 0)
        bits.skip(2 * (8 - subLayers));
    for (int i = 0; i < subLayers; ++i) {
        if (profile[i])
            bits.skip(88);
        if (level[i])
            bits.skip(8);
    }
    bits.unsignedGolomb(); // its own id
    const quint32 chroma = bits.unsignedGolomb();
    if (chroma == 3)
        bits.skip(1); // separate colour planes
    const quint32 width = bits.unsignedGolomb();
    const quint32 height = bits.unsignedGolomb();
    // Any read past the payload gives zeros and sets overrun, so this one check covers every field
    // above.
    if (bits.overrun || width > quint32(INT_MAX) || height > quint32(INT_MAX))
        return std::nullopt;
    // The frames are allocated whole; the conformance window only crops what is shown.
    return QSize(int(width), int(height));
}

// An OBU's size field (leb128); nothing when it runs past the data or past 32 bits.
std::optional<quint64> leb128(QByteArrayView data, qsizetype& i)
{
    quint64 value = 0;
    for (int n = 0; n < 8; ++n) {
        if (i >= data.size())
            return std::nullopt;
        const quint8 byte = at(data, i++);
        // Each byte adds seven bits, lowest group first, while its top bit is set. For example, E5
        // 8E 26 gives 0x65 + (0x0E << 7) + (0x26 << 14) = 624485. A ninth byte is refused.
        value |= quint64(byte & 0x7F) << (7 * n);
        if (!(byte & 0x80))
            return value <= 0xFFFFFFFFu ? std::optional<quint64>(value) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QSize> av1SequenceHeader(QByteArrayView data)
{
    Bits bits(data);
    bits.skip(3); // profile
    bits.skip(1); // still picture
    // A set flag leaves only the one level to skip; otherwise timing and operating-point fields
    // come first.
    if (bits.read(1)) {
        bits.skip(5); // the one level
    } else {
        bool decoderModel = false;
        int delayLength = 0;
        if (bits.read(1)) { // timing info
            bits.skip(64);
            if (bits.read(1))
                bits.skipUvlc();
            decoderModel = bits.read(1);
            if (decoderModel) {
                delayLength = int(bits.read(5)) + 1;
                bits.skip(32 + 5 + 5);
            }
        }
        const bool initialDelay = bits.read(1);
        const int points = int(bits.read(5)) + 1;
        for (int i = 0; i < points && !bits.overrun; ++i) {
            bits.skip(12);
            if (bits.read(5) > 7)
                bits.skip(1);
            if (decoderModel && bits.read(1))
                bits.skip(2 * delayLength + 1);
            if (initialDelay && bits.read(1))
                bits.skip(4);
        }
    }
    const int widthBits = int(bits.read(4)) + 1;
    const int heightBits = int(bits.read(4)) + 1;
    // Each side is stored minus one, in as many bits as the field above gives (up to 16), so the
    // value read is increased by one.
    const quint64 width = quint64(bits.read(widthBits)) + 1;
    const quint64 height = quint64(bits.read(heightBits)) + 1;
    if (bits.overrun || width > quint64(INT_MAX) || height > quint64(INT_MAX))
        return std::nullopt;
    return QSize(int(width), int(height));
}

} // namespace

std::optional<QSize> hevc(QByteArrayView stream)
{
    QSize largest;
    qsizetype i = 0;
    while (i + 4 <= stream.size()) {
        // The length is big-endian: the bytes 00 00 01 2C give a 300-byte unit.
        const quint32 length =
            quint32(at(stream, i)) << 24 | at(stream, i + 1) << 16 | at(stream, i + 2) << 8 | at(stream, i + 3);
        i += 4;
        if (length > quint32(stream.size() - i))
            break; // the decoder stops here as well
        const QByteArrayView unit = stream.sliced(i, qsizetype(length));
        i += qsizetype(length);
        // The unit type is the six bits below the top bit of the first byte. Only type 33 is
        // parsed, and units shorter than two bytes are passed over.
        if (unit.size() < 2 || ((at(unit, 0) >> 1) & 0x3F) != 33)
            continue;
        const std::optional<QSize> size = hevcParameterSet(unit);
        // One unreadable parameter set makes the answer for the whole stream nothing, even after
        // good ones.
        if (!size)
            return std::nullopt;
        largest = larger(largest, *size);
    }
    return largest;
}

std::optional<QSize> av1(QByteArrayView stream)
{
    QSize largest;
    qsizetype i = 0;
    while (i < stream.size()) {
        const quint8 header = at(stream, i++);
        const int type = (header >> 3) & 0x0F;
        // The extension byte is passed over unread; if it lies past the end, the check below stops
        // the loop.
        if (header & 0x04)
            ++i; // extension
        qsizetype length = stream.size() - i;
        if (header & 0x02) {
            const std::optional<quint64> declared = leb128(stream, i);
            if (!declared)
                return std::nullopt;
            // A declared size larger than what remains is cut down to what remains, so the slice
            // never reaches past the stream.
            length = qsizetype(qMin<quint64>(*declared, quint64(qMax<qsizetype>(0, stream.size() - i))));
        }
        if (i > stream.size())
            break;
        if (type == 1) {
            const std::optional<QSize> size = av1SequenceHeader(stream.sliced(i, length));
            if (!size)
                return std::nullopt;
            largest = larger(largest, *size);
        }
        i += length;
    }
    return largest;
}

} // namespace CodedSize
