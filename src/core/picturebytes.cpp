/*
 * Reads signatures, length fields and size fields of JPEG, PNG, GIF and bitmap files straight from
 * their bytes; each reader checks the length before indexing, so short or empty input gives false,
 * an empty size or nothing.
 */
#include "picturebytes.h"

#include <cstring>

namespace PictureBytes {

namespace {

quint8 at(QByteArrayView data, qsizetype i) { return static_cast<quint8>(data[i]); }

quint32 bigEndian32(QByteArrayView data, qsizetype i)
{
    // Most significant byte first, as PNG chunk lengths are stored: 00 00 00 0D gives 13; four
    // bytes must remain from i.
    return quint32(at(data, i)) << 24 | at(data, i + 1) << 16 | at(data, i + 2) << 8 | at(data, i + 3);
}

// Index of the next 0xFF at or after `from`, or -1.
qsizetype nextFF(QByteArrayView data, qsizetype from)
{
    // The JPEG walk can step past the end over a segment longer than the data, so memchr is never
    // started there.
    if (from >= data.size())
        return -1;
    const void* p = std::memchr(data.data() + from, 0xFF, size_t(data.size() - from));
    return p ? static_cast<const char*>(p) - data.data() : -1;
}

constexpr QByteArrayView PngSignature("\x89PNG\r\n\x1A\n", 8);

} // namespace

bool isJpeg(QByteArrayView data) { return data.size() >= 2 && at(data, 0) == 0xFF && at(data, 1) == 0xD8; }

bool isPng(QByteArrayView data) { return data.startsWith(PngSignature); }

bool isGif(QByteArrayView data) { return data.startsWith("GIF87a") || data.startsWith("GIF89a"); }

bool isBitmap(QByteArrayView data) { return data.startsWith("BM"); }

bool bitmapComplete(QByteArrayView data)
{
    if (data.size() < 6)
        return false;
    // The declared size is little-endian in bytes 2 to 5: 36 10 0E 00 gives 921654, and a shorter
    // file is refused.
    const quint32 declared = at(data, 2) | at(data, 3) << 8 | at(data, 4) << 16 | quint32(at(data, 5)) << 24;
    return declared <= quint32(data.size());
}

bool jpegComplete(QByteArrayView data)
{
    if (data.size() < 4 || !isJpeg(data))
        return false;
    qsizetype i = 2;
    for (;;) {
        // Like the decoder, step over stray bytes and fill bytes to the next marker.
        i = nextFF(data, i);
        if (i < 0 || i + 1 >= data.size())
            return false;
        const quint8 marker = at(data, i + 1);
        // Fill bytes and 0xFF 0x00 start no marker, so the search resumes one byte on.
        if (marker == 0xFF || marker == 0x00) {
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0xD9)
            return true;
        // These markers carry no length field, so the walk resumes right after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (i + 2 > data.size())
            return false;
        // The big-endian length counts its own two bytes, so adding it to i, which stands on the
        // length, lands just past the segment.
        const int length = at(data, i) << 8 | at(data, i + 1);
        if (length < 2)
            return false;
        i += length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data runs to the first marker that is neither a stuffed 0xFF nor
        // a restart marker.
        for (;;) {
            i = nextFF(data, i);
            if (i < 0 || i + 1 >= data.size())
                return false;
            const quint8 next = at(data, i + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                i += 2;
            else if (next == 0xFF)
                ++i;
            else
                break;
        }
    }
}

std::optional<QByteArray> pngForDecoding(QByteArrayView data)
{
    if (!isPng(data))
        return std::nullopt;
    QByteArray kept(PngSignature.data(), PngSignature.size());
    qsizetype i = PngSignature.size();
    // A chunk is its length, its type, its data and a checksum.
    while (i + 12 <= data.size()) {
        const quint32 length = bigEndian32(data, i);
        // PNG forbids lengths above 2^31-1, and a chunk running past the data left claims more
        // than the file holds.
        if (length > 0x7FFFFFFFu || qint64(length) > data.size() - i - 12)
            return std::nullopt;
        const QByteArrayView type = data.sliced(i + 4, 4);
        const qsizetype whole = 12 + qsizetype(length);
        if (type != "tEXt" && type != "zTXt" && type != "iTXt")
            kept += data.sliced(i, whole);
        if (type == "IEND")
            return kept;
        i += whole;
    }
    return std::nullopt;
}

QSize gifScreen(QByteArrayView data)
{
    if (data.size() < 10 || !isGif(data))
        return {};
    // Width and height are little-endian 16-bit values at bytes 6 to 9: 80 02 E0 01 gives 640 by
    // 480.
    return {at(data, 6) | at(data, 7) << 8, at(data, 8) | at(data, 9) << 8};
}

} // namespace PictureBytes
