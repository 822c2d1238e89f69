#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <memory>

// HEIF pictures (HEIC as phones take them, AVIF as websites serve them), read through
// libheif. The file's own boxes say how its picture is turned and mirrored, and libheif
// applies them; the EXIF orientation such a file also carries describes that same turn
// and is never applied a second time. When a decoder is made, the file's boxes are read
// and what its compressed streams declare is checked against them, without decoding a
// pixel: a picture is decoded by read() only when its header promised a picture the
// program can afford, and its streams keep that promise.
class HeifDecoder {
public:
    enum class Status {
        Ok,
        Unreadable, // not a HEIF picture, or one libheif cannot read
        TooLarge,   // decoding it would take more memory than the program can spend
    };

    // The most pixels a picture decoded whole may have: room for the largest phone
    // cameras, while the decoded picture and its working copies stay well under a
    // gigabyte.
    static constexpr qint64 MaxPixels = 100'000'000;
    // The most pixels a file may claim for each of its bytes. A phone's photo holds a few
    // pixels a byte, a flat drawing a few hundred; a file that claims more is a
    // decompression bomb.
    static constexpr qint64 PixelsPerByte = 1000;

    // True when `data` begins as a HEIF file whose pictures libheif can decode.
    static bool recognises(QByteArrayView data);

    // `streamsChecked`: the same bytes passed the check of their streams already, as a
    // photo read before.
    explicit HeifDecoder(const QByteArray& bytes, bool streamsChecked = false);
    ~HeifDecoder();
    HeifDecoder(const HeifDecoder&) = delete;
    HeifDecoder& operator=(const HeifDecoder&) = delete;

    Status status() const { return m_status; }
    // The upright size of the file's main picture; empty unless the status is Ok.
    QSize size() const { return m_size; }
    bool hasAlpha() const { return m_alpha; }

    // The main picture, upright, opaque (transparent areas white), fitted into `bound`
    // with its proportions kept and never enlarged; the whole picture for an empty bound.
    // Null when it cannot be decoded.
    QImage read(QSize bound = {}) const;

private:
    struct Handle;

    QByteArray m_bytes; // libheif reads the file's bytes in place
    std::unique_ptr<Handle> m_handle;
    Status m_status = Status::Unreadable;
    QSize m_size;
    bool m_alpha = false;
};
