#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Picture files in every format the program reads, made at test time the way cameras,
// phones, websites and image editors write them.
namespace PictureFiles {

// `image` as a file of `format`: "jpeg", "bmp", "png", "webp", "tiff", "gif", "heic" or
// "avif"; with its transparent areas where the format keeps them.
QByteArray encode(const QImage& image, const QByteArray& format);
// A GIF of one frame or more; pixels with alpha below 128 are transparent.
QByteArray gif(const QList<QImage>& frames);
// An animated WebP of several frames, each a whole picture of the same size.
QByteArray animatedWebp(const QList<QImage>& frames);
// A CMYK JPEG as print shops' tools write it (Adobe's inverted CMYK).
QByteArray cmykJpeg(const QImage& image);
// `png` with its header claiming `width` x `height`, its checksum made good.
QByteArray pngClaiming(QByteArray png, quint32 width, quint32 height);
// A PNG of 16 bits a channel.
QByteArray png16(const QImage& image);

} // namespace PictureFiles
