#include "testfolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <cstring>

QByteArray TestFolder::read(const QString& name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestFolder::write(const QString& name, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(file(name)).absolutePath());
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

namespace TestImages {

QImage quarters(QSize size, QColor topLeft, QColor topRight, QColor bottomLeft, QColor bottomRight)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    p.fillRect(0, 0, w, h, topLeft);
    p.fillRect(w, 0, size.width() - w, h, topRight);
    p.fillRect(0, h, w, size.height() - h, bottomLeft);
    p.fillRect(w, h, size.width() - w, size.height() - h, bottomRight);
    return image;
}

bool save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, nullptr, 95);
}

QByteArray jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

QByteArray largeJpeg(QSize size)
{
    QImage image(size, QImage::Format_Grayscale8);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        const int* greys = LargeGreys + (y < h ? 0 : 2);
        std::memset(line, greys[0], size_t(w));
        std::memset(line + w, greys[1], size_t(size.width() - w));
    }
    return jpeg(image, 80);
}

QByteArray withOrientation(const QByteArray& jpeg, int orientation)
{
    // APP1 "Exif": a big-endian TIFF header and one directory with the single entry
    // Orientation (tag 0x0112, SHORT, count 1).
    const char block[] = {'\xFF', '\xE1', 0, 34, 'E', 'x',  'i',  'f', 0, 0, 'M', 'M', 0, 42, 0,
                          0,      0,      8, 0,  1,   0x01, 0x12, 0,   3, 0, 0,   0,   1, 0,  char(orientation),
                          0,      0,      0, 0,  0,   0};
    return QByteArray(jpeg).insert(2, QByteArray(block, sizeof block));
}

QByteArray bmpWithAlpha(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const quint32 header = 14 + 108;
    const quint32 pixels = quint32(argb.width()) * quint32(argb.height()) * 4;
    QByteArray out;
    const auto put = [&out](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xFF));
    };
    out.append("BM");
    put(header + pixels, 4);
    put(0, 4);
    put(header, 4);
    put(108, 4); // BITMAPV4HEADER
    put(quint32(argb.width()), 4);
    put(quint32(argb.height()), 4); // rows bottom up
    put(1, 2);
    put(32, 2);
    put(3, 4); // BI_BITFIELDS
    put(pixels, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    put(0x00FF0000, 4);
    put(0x0000FF00, 4);
    put(0x000000FF, 4);
    put(0xFF000000, 4);
    put(0x73524742, 4); // sRGB
    out.append(QByteArray(36 + 12, '\0'));
    for (int y = argb.height() - 1; y >= 0; --y)
        out.append(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4);
    return out;
}

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace TestImages
