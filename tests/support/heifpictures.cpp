/*
 * Encodes a QImage in memory as HEIC or AVIF through libheif and can attach an orientation in the
 * encoding options, an Exif block, or both. encode() copies the image row by row into a libheif
 * plane, encodes it, then streams the result into a QByteArray through the appendTo callback.
 * claiming() rewrites the width and height stored in an already encoded file's ispe box.
 */
#include "heifpictures.h"

#include <libheif/heif.h>

#include <cstring>

namespace HeifPictures {

namespace {

heif_error appendTo(heif_context*, const void* data, size_t size, void* userdata)
{
    // userdata is the QByteArray handed to heif_context_write, so each chunk libheif writes is
    // appended in order.
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// A big-endian TIFF header with one directory holding the orientation mark alone.
QByteArray exifBlock(int orientation)
{
    const char block[] = {'E', 'x', 'i', 'f',  0,    0, 'M', 'M', 0, 42, 0, 0, 0,
                          8,   0,   1,   0x01, 0x12, 0, 3,   0,   0, 0,  1, 0, char(orientation),
                          0,   0,   0,   0,    0,    0};
    // sizeof covers exactly the listed bytes, since a brace-initialised char array has no added
    // terminator.
    return QByteArray(block, sizeof block);
}

} // namespace

QByteArray encode(const QImage& source, const Options& options)
{
    heif_init(nullptr);
    const bool alpha = source.hasAlphaChannel();
    // Converting to RGBA8888 or RGB888 gives plain interleaved 8-bit rows that match the chroma
    // chosen below.
    const QImage image = source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    heif_image* picture = nullptr;
    if (heif_image_create(image.width(), image.height(), heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &picture)
            .code != heif_error_Ok)
        return {};
    heif_image_add_plane(picture, heif_channel_interleaved, image.width(), image.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(picture, heif_channel_interleaved, &stride);
    // Only width x 3 or 4 bytes of each row are image data. A 5-pixel RGB row copies 15 bytes into
    // a plane row that is stride bytes wide.
    const qsizetype rowBytes = qsizetype(image.width()) * (alpha ? 4 : 3);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, image.constScanLine(y), size_t(rowBytes));

    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    QByteArray bytes;
    const heif_compression_format format = options.codec == Codec::Heic ? heif_compression_HEVC : heif_compression_AV1;
    // With no encoder for the format, nothing is written and the result is empty.
    if (heif_context_get_encoder_for_format(context, format, &encoder).code == heif_error_Ok) {
        if (options.lossless)
            heif_encoder_set_lossless(encoder, 1);
        else
            heif_encoder_set_lossy_quality(encoder, 90);
        heif_encoding_options* encoding = heif_encoding_options_alloc();
        encoding->image_orientation = heif_orientation(options.orientation);
        heif_image_handle* handle = nullptr;
        if (heif_context_encode_image(context, picture, encoder, encoding, &handle).code == heif_error_Ok) {
            // Exif can be attached only after encoding, since it needs the image handle; an
            // orientation of 0 adds no block.
            if (options.exifOrientation) {
                const QByteArray exif = exifBlock(options.exifOrientation);
                heif_context_add_exif_metadata(context, handle, exif.constData(), int(exif.size()));
            }
            heif_writer writer{1, appendTo};
            // A failed write clears any partial bytes, so callers see failure as an empty array.
            if (heif_context_write(context, &writer, &bytes).code != heif_error_Ok)
                bytes.clear();
            heif_image_handle_release(handle);
        }
        heif_encoding_options_free(encoding);
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    heif_image_release(picture);
    return bytes;
}

// Takes the bytes by value, so the caller's copy is unchanged. Only the first ispe found is
// rewritten.
QByteArray claiming(QByteArray heif, quint32 width, quint32 height)
{
    // 'ispe': size, type, version and flags, then width and height, big-endian.
    const qsizetype at = heif.indexOf("ispe");
    // at + 16 bytes must exist, covering the last height byte at at + 15; otherwise the result is
    // empty.
    if (at < 0 || at + 16 > heif.size())
        return {};
    for (int i = 0; i < 4; ++i) {
        // Writes most significant byte first: width 70000 (0x00011170) becomes 00 01 11 70.
        heif[at + 8 + i] = char(width >> (24 - 8 * i));
        heif[at + 12 + i] = char(height >> (24 - 8 * i));
    }
    return heif;
}

} // namespace HeifPictures
