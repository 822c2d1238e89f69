/*
 * Reads card photos, refusing a JPEG or bitmap file whose bytes show it was cut short before
 * decoding it, and writes photos as JPEG at quality 90. A write replaces the target only once the
 * whole image has been written. readStored and store map a card number to its file in the
 * card-photo folder, creating that folder first. blank draws the placeholder image once and reuses
 * it for every later call.
 */
#include "cardphoto.h"

#include "storage/programfolder.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstring>

namespace CardPhoto {

namespace {

constexpr int JpegQuality = 90;

quint8 at(QByteArrayView data, qsizetype i) { return static_cast<quint8>(data[i]); }

// A bitmap names its own file size in its header; a shorter file was cut.
bool bitmapComplete(QByteArrayView data)
{
    if (data.size() < 6)
        return false;
    // Bytes 2 to 5 hold the declared file size, least significant first: bytes 36 00 01 00 declare
    // 65590, so a file of 65590 bytes or more passes.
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

} // namespace

bool jpegComplete(QByteArrayView data)
{
    // A JPEG must open with the start-of-image marker FF D8.
    if (data.size() < 4 || at(data, 0) != 0xFF || at(data, 1) != 0xD8)
        return false;
    qsizetype i = 2;
    for (;;) {
        // Like the decoder, step over stray bytes and fill bytes to the next marker.
        i = nextFF(data, i);
        if (i < 0 || i + 1 >= data.size())
            return false;
        const quint8 marker = at(data, i + 1);
        // Another FF is fill before a marker, and FF 00 outside scan data is a stray byte; both
        // advance by one and search again.
        if (marker == 0xFF || marker == 0x00) {
            ++i;
            continue;
        }
        i += 2;
        // The end-of-image marker proves the file is complete.
        if (marker == 0xD9)
            return true;
        // TEM and the restart markers carry no length field, so scanning continues right after
        // them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (i + 2 > data.size())
            return false;
        // Big-endian length that counts its own two bytes: a length of 16 skips 2 length bytes and
        // 14 bytes of payload.
        const int length = at(data, i) << 8 | at(data, i + 1);
        if (length < 2)
            return false;
        i += length;
        // Only the start-of-scan segment is followed by entropy-coded data; any other segment is
        // simply skipped.
        if (marker != 0xDA)
            continue;
        // Entropy-coded data runs to the first marker that is neither a stuffed 0xFF nor
        // a restart marker.
        for (;;) {
            i = nextFF(data, i);
            if (i < 0 || i + 1 >= data.size())
                return false;
            const quint8 next = at(data, i + 1);
            // FF 00 is a stuffed data byte and FF D0 to D7 a restart marker, and both stay inside
            // the scan; any other marker ends it and is read by the outer loop.
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                i += 2;
            else if (next == 0xFF)
                ++i;
            else
                break;
        }
    }
}

QImage read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    file.close();
    // Only JPEG and bitmap data are checked; other formats go to the decoder unchecked.
    if (data.size() >= 2 && at(data, 0) == 0xFF && at(data, 1) == 0xD8 && !jpegComplete(data))
        return {};
    if (data.startsWith("BM") && !bitmapComplete(data))
        return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the image, so photos appear the right way up.
    reader.setAutoTransform(true);
    return reader.read();
}

bool write(const QImage& photo, const QString& path)
{
    if (photo.isNull())
        return false;
    // QSaveFile writes to a temporary file; the old photo is replaced only by commit and is kept
    // untouched after cancelWriting.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(JpegQuality);
    if (!writer.write(photo)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QImage readStored(const QString& programFolder, int number)
{
    if (!ProgramFolder::ensure(ProgramFolder::cardPhotoFolder(programFolder)))
        return {};
    return read(ProgramFolder::cardPhoto(programFolder, number));
}

bool store(const QImage& photo, const QString& programFolder, int number)
{
    if (!ProgramFolder::ensure(ProgramFolder::cardPhotoFolder(programFolder)))
        return false;
    return write(photo, ProgramFolder::cardPhoto(programFolder, number));
}

QImage blank()
{
    // Built once, on the first call; each call returns that same shared image.
    static const QImage picture = [] {
        QImage image(BlankWidth, BlankHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QSvgRenderer renderer(QStringLiteral(":/archive/bianco.svg"));
        QPainter p(&image);
        // Rendered over the whole white image of BlankWidth by BlankHeight pixels, with
        // antialiased edges.
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p);
        return image;
    }();
    return picture;
}

} // namespace CardPhoto
