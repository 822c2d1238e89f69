#include "heifdecoder.h"

#include <libheif/heif.h>

#include <climits>

namespace {

// libheif keeps its decoders registered between uses; registering them once is enough.
void initialiseLibheif()
{
    static const bool done = [] {
        heif_init(nullptr);
        return true;
    }();
    Q_UNUSED(done);
}

bool securityLimit(const heif_error& error) { return error.subcode == heif_suberror_Security_limit_exceeded; }

// Transparent areas over white, in place: the picture becomes opaque without a second copy
// of its pixels.
void overWhite(uchar* pixels, int width, int height, int stride, bool premultiplied)
{
    for (int y = 0; y < height; ++y) {
        uchar* p = pixels + qsizetype(y) * stride;
        for (int x = 0; x < width; ++x, p += 4) {
            const int alpha = p[3];
            if (alpha == 255)
                continue;
            for (int c = 0; c < 3; ++c) {
                const int colour = premultiplied ? p[c] : (p[c] * alpha + 127) / 255;
                p[c] = uchar(qMin(255, colour + 255 - alpha));
            }
            p[3] = 255;
        }
    }
}

} // namespace

struct HeifDecoder::Handle {
    ~Handle()
    {
        if (image)
            heif_image_handle_release(image);
        if (context)
            heif_context_free(context);
    }
    heif_context* context = nullptr;
    heif_image_handle* image = nullptr;
};

bool HeifDecoder::recognises(QByteArrayView data)
{
    if (data.size() < 12)
        return false;
    initialiseLibheif();
    const int length = int(qMin<qsizetype>(data.size(), INT_MAX));
    return heif_check_filetype(reinterpret_cast<const uint8_t*>(data.data()), length) == heif_filetype_yes_supported;
}

HeifDecoder::HeifDecoder(const QByteArray& bytes)
    : m_bytes(bytes)
    , m_handle(std::make_unique<Handle>())
{
    if (!recognises(bytes))
        return;
    m_handle->context = heif_context_alloc();
    if (!m_handle->context)
        return;
    heif_error error = heif_context_read_from_memory_without_copy(m_handle->context, m_bytes.constData(),
                                                                  size_t(m_bytes.size()), nullptr);
    if (error.code != heif_error_Ok) {
        m_status = securityLimit(error) ? Status::TooLarge : Status::Unreadable;
        return;
    }
    error = heif_context_get_primary_image_handle(m_handle->context, &m_handle->image);
    if (error.code != heif_error_Ok) {
        m_status = securityLimit(error) ? Status::TooLarge : Status::Unreadable;
        return;
    }
    // The size after the file's own turn, as it is decoded.
    const QSize size(heif_image_handle_get_width(m_handle->image), heif_image_handle_get_height(m_handle->image));
    if (size.isEmpty())
        return;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > MaxPixels || pixels > PixelsPerByte * m_bytes.size()) {
        m_status = Status::TooLarge;
        return;
    }
    m_size = size;
    m_alpha = heif_image_handle_has_alpha_channel(m_handle->image);
    m_status = Status::Ok;
}

HeifDecoder::~HeifDecoder() = default;

QImage HeifDecoder::read(QSize bound) const
{
    if (m_status != Status::Ok)
        return {};
    heif_decoding_options* options = heif_decoding_options_alloc();
    // Eight bits a channel are what the screen and the JPEG file hold; libheif brings a
    // picture of ten or twelve bits down to them with its true colours.
    options->convert_hdr_to_8bit = 1;
    heif_image* decoded = nullptr;
    const heif_error error =
        heif_decode_image(m_handle->image, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, options);
    heif_decoding_options_free(options);
    if (error.code != heif_error_Ok || !decoded)
        return {};

    int stride = 0;
    uchar* pixels = heif_image_get_plane(decoded, heif_channel_interleaved, &stride);
    const int width = heif_image_get_primary_width(decoded);
    const int height = heif_image_get_primary_height(decoded);
    if (!pixels || width <= 0 || height <= 0 || stride < 4 * width) {
        heif_image_release(decoded);
        return {};
    }
    if (m_alpha)
        overWhite(pixels, width, height, stride, heif_image_handle_is_premultiplied_alpha(m_handle->image));
    // The decoded pixels are handed over, not copied: the picture releases them itself.
    const QImage whole(
        pixels, width, height, stride, QImage::Format_RGBX8888,
        [](void* image) { heif_image_release(static_cast<heif_image*>(image)); }, decoded);
    if (bound.isEmpty() || (width <= bound.width() && height <= bound.height()))
        return whole;
    const QSize target = whole.size().scaled(bound, Qt::KeepAspectRatio).expandedTo({1, 1});
    return whole.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
