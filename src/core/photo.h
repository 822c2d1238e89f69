#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// A photo as the user gave it: the bytes of its file, kept as they are, and what its header
// says. Pictures are decoded only at the size they are shown, so a photo of hundreds of
// megapixels opens fast and in little memory; every decoded picture stands upright as the
// camera's orientation mark says, and transparent areas come out white. A file that only
// claims a huge picture (a few bytes declaring billions of pixels) is not a photo, and no
// decoder is let past the size the file's header promised.
class Photo {
public:
    Photo() = default;
    // The picture in `path`, judged by its content: JPEG, PNG, BMP, GIF, WebP or TIFF. A null
    // photo when the file is missing, holds no such picture, is cut short, or claims far
    // more pixels than its bytes can hold or the program's memory can take.
    static Photo fromFile(const QString& path);
    static Photo fromBytes(const QByteArray& bytes);
    // A picture the program made itself.
    static Photo fromImage(const QImage& image);
    // True when `bytes` hold a picture refused for the size its header claims alone: more
    // pixels than its bytes can hold or the program's memory can take.
    static bool tooLarge(const QByteArray& bytes);

    bool isNull() const { return m_size.isEmpty(); }
    // The upright size of the whole picture.
    QSize size() const { return m_size; }
    bool isJpeg() const { return m_jpeg; }
    // The bytes the decoder reads: the file's own, less a PNG's text chunks; empty for a
    // picture the program made.
    const QByteArray& bytes() const { return m_bytes; }

    // The picture fitted into `bound` with its proportions kept, never enlarged; null when
    // it cannot be decoded or its decoder makes another size than its header promised.
    QImage scaled(QSize bound) const;
    // The whole picture at its own size.
    QImage full() const;
    // The photo as a JPEG file: a JPEG's own bytes, untouched, or the whole picture encoded.
    // Empty when it cannot be encoded.
    QByteArray jpeg(int quality) const;

    // `image` as an opaque picture, transparent areas white.
    static QImage opaque(const QImage& image);
    // `image` encoded as JPEG; empty when it cannot be.
    static QByteArray encodeJpeg(const QImage& image, int quality);

private:
    QImage decode(QSize bound) const;

    QByteArray m_bytes;
    QImage m_image;      // a picture the program made
    QByteArray m_format; // as the reader found it from the content
    QSize m_size;
    bool m_jpeg = false;
};
