#include "photo.h"

#include "core/heifdecoder.h"
#include "core/picturebytes.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace {

// The most pixels a file may claim for each of its bytes. The leanest complete JPEG or
// compressed bitmap cannot describe more than a few hundred pixels a byte; a file that
// claims more is a decompression bomb or cut short, and is not decoded.
constexpr qint64 PixelsPerByte = 1000;
// The most memory one decoded picture may take. A JPEG is scaled while it is decoded, so
// only pictures decoded whole (any other format, or a JPEG shown whole) come near it.
constexpr qint64 DecodeLimitMiB = 2048;
constexpr qint64 MiB = 1024 * 1024;
// The most bytes a decoder gives one pixel (four 32-bit floating-point channels).
constexpr qint64 MostBytesPerPixel = 16;
// The least a picture decoded whole needs for each pixel once shown.
constexpr qint64 LeastBytesPerPixel = 4;

// The format name of pictures read through libheif (HEIC, HEIF, AVIF) rather than Qt.
const QByteArray HeifFormat = QByteArrayLiteral("heif");

// The formats photos are read in. Others Qt could read (icons, vector drawings, old
// bitmap kinds) are no photos, and some of their decoders make pictures of another size
// than their headers say.
bool isPhotoFormat(const QByteArray& format)
{
    static const QByteArrayList formats{"jpeg", "png", "bmp", "gif", "webp", "tiff"};
    return formats.contains(format);
}

// The size the decoder will make, as far as the header tells it: a GIF's first frame is
// painted onto its whole logical screen, which Qt's reader does not report.
QSize decodedSize(const QByteArray& bytes, const QByteArray& format, QSize reported)
{
    if (format == "gif")
        return reported.expandedTo(PictureBytes::gifScreen(bytes));
    return reported;
}

// A size no decoder of the program may go past: what the header promised, in the richest
// pixel format a decoder may choose, and never more than the program affords.
int allocationLimitMiB(QSize promised)
{
    const qint64 bytes = qint64(promised.width()) * promised.height() * MostBytesPerPixel;
    return int(std::min(DecodeLimitMiB, bytes / MiB + 1));
}

// True when what `size` claims is more than the program decodes: more pixels than the
// file's bytes can describe, or a picture decoded whole that would not fit in memory.
bool claimsTooMuch(QSize size, qsizetype fileSize, bool decodedWhole)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > PixelsPerByte * fileSize)
        return true;
    return decodedWhole && pixels * LeastBytesPerPixel > DecodeLimitMiB * MiB;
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
    if (HeifDecoder::recognises(bytes)) {
        const HeifDecoder heif(bytes);
        if (heif.status() != HeifDecoder::Status::Ok)
            return {};
        Photo photo;
        photo.m_bytes = bytes;
        photo.m_format = HeifFormat;
        photo.m_size = heif.size();
        return photo;
    }
    namespace Check = PictureBytes;
    if ((Check::isJpeg(bytes) && !Check::jpegComplete(bytes)) ||
        (Check::isBitmap(bytes) && !Check::bitmapComplete(bytes)))
        return {};
    QByteArray decodable = bytes;
    if (Check::isPng(bytes)) {
        const std::optional<QByteArray> png = Check::pngForDecoding(bytes);
        if (!png)
            return {};
        decodable = *png;
    }
    Reader r(decodable);
    const QByteArray format = r.reader.format();
    if (!isPhotoFormat(format))
        return {};
    const QSize stored = decodedSize(bytes, format, r.reader.size());
    if (stored.isEmpty() || claimsTooMuch(stored, bytes.size(), format != "jpeg"))
        return {};
    Photo photo;
    photo.m_bytes = decodable;
    photo.m_jpeg = Check::isJpeg(bytes);
    photo.m_format = format;
    photo.m_size = r.turned() ? stored.transposed() : stored;
    return photo;
}

bool Photo::tooLarge(const QByteArray& bytes)
{
    if (HeifDecoder::recognises(bytes))
        return HeifDecoder(bytes).status() == HeifDecoder::Status::TooLarge;
    Reader r(bytes);
    const QByteArray format = r.reader.format();
    if (!isPhotoFormat(format))
        return false;
    const QSize stored = decodedSize(bytes, format, r.reader.size());
    return !stored.isEmpty() && claimsTooMuch(stored, bytes.size(), format != "jpeg");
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
    if (m_format == HeifFormat) {
        // libheif turns the picture by the file's own boxes; it is fitted into the target.
        const QImage image = HeifDecoder(m_bytes, true).read(target.isValid() ? target : QSize());
        return image.size() == (target.isValid() ? target : m_size) ? image : QImage();
    }
    Reader r(m_bytes, m_format);
    // JPEG scales while decoding, in the file's own orientation. The other decoders make
    // the whole picture whatever size is asked, then scale it more slowly than QImage does.
    const bool decoderScales = target.isValid() && m_format == "jpeg";
    if (decoderScales)
        r.reader.setScaledSize(r.turned() ? target.transposed() : target);
    // The limit is the whole process's: every other picture the program reads (a sheet
    // read back, a window's artwork) keeps the limit it had.
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(allocationLimitMiB(m_size));
    QImage image = r.reader.read();
    QImageReader::setAllocationLimit(previousLimit);
    if (target.isValid() && !decoderScales && image.size() == m_size)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Whatever a decoder made of a header it read otherwise, a picture of another size
    // than the one promised is neither shown nor stored.
    if (image.size() != (target.isValid() ? target : m_size))
        return {};
    return opaque(image);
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
