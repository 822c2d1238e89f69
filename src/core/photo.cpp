#include "photo.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <cstring>

namespace {

// The most pixels a file may claim for each of its bytes. The leanest complete JPEG or
// compressed bitmap cannot describe more than a few hundred pixels a byte; a file that
// claims more is a decompression bomb or cut short, and is not decoded.
constexpr qint64 PixelsPerByte = 1000;
// The most memory one decoded picture may take. A JPEG is scaled while it is decoded, so
// only pictures decoded whole (a bitmap to be stored as JPEG, or shown) come near it.
constexpr int DecodeLimitMiB = 2048;

quint8 at(QByteArrayView data, qsizetype i) { return static_cast<quint8>(data[i]); }

bool isJpegData(QByteArrayView data) { return data.size() >= 2 && at(data, 0) == 0xFF && at(data, 1) == 0xD8; }

// A bitmap names its own file size in its header; a shorter file was cut.
bool bitmapComplete(QByteArrayView data)
{
    if (data.size() < 6)
        return false;
    const quint32 declared = at(data, 2) | at(data, 3) << 8 | at(data, 4) << 16 | quint32(at(data, 5)) << 24;
    return declared <= quint32(data.size());
}

// Index of the next 0xFF at or after `from`, or -1.
qsizetype nextFF(QByteArrayView data, qsizetype from)
{
    if (from >= data.size())
        return -1;
    const void* p = std::memchr(data.data() + from, 0xFF, size_t(data.size() - from));
    return p ? static_cast<const char*>(p) - data.data() : -1;
}

// True when `data` is a JPEG stream that runs to its end marker.
bool jpegComplete(QByteArrayView data)
{
    if (data.size() < 4 || !isJpegData(data))
        return false;
    qsizetype i = 2;
    for (;;) {
        // Like the decoder, step over stray bytes and fill bytes to the next marker.
        i = nextFF(data, i);
        if (i < 0 || i + 1 >= data.size())
            return false;
        const quint8 marker = at(data, i + 1);
        if (marker == 0xFF || marker == 0x00) {
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (i + 2 > data.size())
            return false;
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

// The JPEG decoder's own working memory. A progressive JPEG is decoded through a buffer of
// the whole picture's coefficients, which a file of modest size can make enormous; past
// this limit the decoder stops with an error instead. The variable is the decoder's own,
// read whenever a decoder is made; one set by the user wins.
void limitJpegMemory()
{
    static const bool done = [] {
        if (qEnvironmentVariableIsEmpty("JPEGMEM"))
            qputenv("JPEGMEM", "1024M");
        return true;
    }();
    Q_UNUSED(done);
}

// A reader over `bytes`, judging the format by the content and turning the picture upright.
// A format already found is named, so the reader goes straight to its decoder.
struct Reader {
    explicit Reader(const QByteArray& bytes, const QByteArray& format = {})
    {
        limitJpegMemory();
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        if (format.isEmpty())
            reader.setDecideFormatFromContent(true);
        else
            reader.setFormat(format);
        reader.setAutoTransform(true);
    }
    bool turned() { return reader.transformation() & QImageIOHandler::TransformationRotate90; }

    QBuffer buffer;
    QImageReader reader;
};

} // namespace

Photo Photo::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromBytes(file.readAll());
}

Photo Photo::fromBytes(const QByteArray& bytes)
{
    if (isJpegData(bytes) ? !jpegComplete(bytes) : bytes.startsWith("BM") && !bitmapComplete(bytes))
        return {};
    Reader r(bytes);
    const QSize stored = r.reader.size();
    if (stored.isEmpty() || qint64(stored.width()) * stored.height() > PixelsPerByte * bytes.size())
        return {};
    Photo photo;
    photo.m_bytes = bytes;
    photo.m_jpeg = isJpegData(bytes);
    photo.m_format = r.reader.format();
    photo.m_size = r.turned() ? stored.transposed() : stored;
    return photo;
}

Photo Photo::fromImage(const QImage& image)
{
    Photo photo;
    photo.m_image = opaque(image);
    photo.m_size = image.size();
    return photo;
}

QImage Photo::scaled(QSize bound) const
{
    if (isNull() || bound.isEmpty())
        return {};
    if (m_size.width() <= bound.width() && m_size.height() <= bound.height())
        return full();
    QSize target = m_size.scaled(bound, Qt::KeepAspectRatio);
    target = target.expandedTo({1, 1});
    if (!m_image.isNull())
        return m_image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return decode(target);
}

QImage Photo::full() const
{
    if (!m_image.isNull() || isNull())
        return m_image;
    return decode({});
}

QImage Photo::decode(QSize target) const
{
    Reader r(m_bytes, m_format);
    // The decoder works in the file's own orientation; JPEG scales while decoding.
    if (target.isValid())
        r.reader.setScaledSize(r.turned() ? target.transposed() : target);
    r.reader.setAllocationLimit(DecodeLimitMiB);
    return opaque(r.reader.read());
}

QByteArray Photo::jpeg(int quality) const
{
    if (isNull())
        return {};
    if (m_jpeg)
        return m_bytes;
    return encodeJpeg(full(), quality);
}

QImage Photo::opaque(const QImage& image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.setDevicePixelRatio(image.devicePixelRatio());
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    return flat;
}

QByteArray Photo::encodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(opaque(image)))
        return {};
    return bytes;
}
