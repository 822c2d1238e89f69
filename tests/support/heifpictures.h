#pragma once

#include <QByteArray>
#include <QImage>

// HEIF files made at test time with libheif's own encoders, as a phone (HEIC, H.265) or a
// website (AVIF, AV1) writes them.
namespace HeifPictures {

enum class Codec { Heic, Avif };

struct Options {
    Codec codec = Codec::Heic;
    // How the picture is to be shown, 1 to 8 as in EXIF: libheif writes it as the file's
    // own turn and mirror boxes.
    int orientation = 1;
    // When not 0, an EXIF block with this orientation mark as well, as phones add.
    int exifOrientation = 0;
    // Lossless keeps exact colours, for tests of flat areas.
    bool lossless = false;
};

// `image` encoded, with its alpha channel when it has one; empty when it cannot be.
QByteArray encode(const QImage& image, const Options& options = {});

// `heif` with the size box of its picture claiming `width` x `height`.
QByteArray claiming(QByteArray heif, quint32 width, quint32 height);

} // namespace HeifPictures
