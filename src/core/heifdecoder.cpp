#include "heifdecoder.h"

#include "core/codedsize.h"

#include <libheif/heif.h>
#include <libheif/heif_plugin.h>

#include <atomic>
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

// The size check before decoding. libheif hands each compressed stream of a picture (its
// tiles and its alpha plane too) to a decoder, which makes its frame buffers as the
// stream's own headers say, whatever the file's boxes announced. A first pass gives every
// stream to these gate decoders instead: each reads the size its stream declares and
// returns a blank frame of that size, or stops when it is larger than the picture allows.
// libheif's decoder plugins take no data of their caller, so the picture's size is handed
// over here; the program checks one picture at a time.
std::atomic<int> gateWidth{0};
std::atomic<int> gateHeight{0};
std::atomic<bool> gateRefused{false};

// A stream may code a little more than its picture: whole blocks of up to 64 pixels, and
// the picture turned. A tile or an alpha plane is no larger than the picture.
bool frameFits(QSize frame)
{
    const int margin = 64;
    const qint64 width = gateWidth;
    const qint64 height = gateHeight;
    const bool within = (frame.width() <= width + margin && frame.height() <= height + margin) ||
                        (frame.width() <= height + margin && frame.height() <= width + margin);
    const qint64 pixels = qint64(frame.width()) * frame.height();
    return within && pixels <= qMax(4 * width * height, qint64(1) << 20);
}

struct Gate {
    bool av1 = false;
    QByteArray stream;
};

heif_error gateError(heif_error_code code, heif_suberror_code subcode) { return {code, subcode, "size check"}; }

const char* gateName() { return "size check"; }

int gateHevc(heif_compression_format format) { return format == heif_compression_HEVC ? 10000 : 0; }
int gateAv1(heif_compression_format format) { return format == heif_compression_AV1 ? 10000 : 0; }

heif_error newHevcGate(void** decoder)
{
    *decoder = new Gate{false, {}};
    return gateError(heif_error_Ok, heif_suberror_Unspecified);
}

heif_error newAv1Gate(void** decoder)
{
    *decoder = new Gate{true, {}};
    return gateError(heif_error_Ok, heif_suberror_Unspecified);
}

void freeGate(void* decoder) { delete static_cast<Gate*>(decoder); }

heif_error pushToGate(void* decoder, const void* data, size_t size)
{
    static_cast<Gate*>(decoder)->stream.append(static_cast<const char*>(data), qsizetype(size));
    return gateError(heif_error_Ok, heif_suberror_Unspecified);
}

heif_error gateDecode(void* decoder, heif_image** out)
{
    const Gate* gate = static_cast<Gate*>(decoder);
    const std::optional<QSize> size = gate->av1 ? CodedSize::av1(gate->stream) : CodedSize::hevc(gate->stream);
    if (!size || size->isEmpty())
        return gateError(heif_error_Decoder_plugin_error, heif_suberror_Unspecified);
    if (!frameFits(*size)) {
        gateRefused = true;
        return gateError(heif_error_Memory_allocation_error, heif_suberror_Security_limit_exceeded);
    }
    heif_image* blank = nullptr;
    if (heif_image_create(size->width(), size->height(), heif_colorspace_YCbCr, heif_chroma_420, &blank).code !=
        heif_error_Ok)
        return gateError(heif_error_Memory_allocation_error, heif_suberror_Unspecified);
    const QSize chroma((size->width() + 1) / 2, (size->height() + 1) / 2);
    heif_image_add_plane(blank, heif_channel_Y, size->width(), size->height(), 8);
    heif_image_add_plane(blank, heif_channel_Cb, chroma.width(), chroma.height(), 8);
    heif_image_add_plane(blank, heif_channel_Cr, chroma.width(), chroma.height(), 8);
    *out = blank;
    return gateError(heif_error_Ok, heif_suberror_Unspecified);
}

heif_decoder_plugin gatePlugin(int (*supports)(heif_compression_format), heif_error (*make)(void**))
{
    heif_decoder_plugin plugin{};
    plugin.plugin_api_version = 3;
    plugin.get_plugin_name = gateName;
    plugin.does_support_format = supports;
    plugin.new_decoder = make;
    plugin.free_decoder = freeGate;
    plugin.push_data = pushToGate;
    plugin.decode_image = gateDecode;
    plugin.id_name = "velmora-size-check";
    return plugin;
}

const heif_decoder_plugin HevcGate = gatePlugin(gateHevc, newHevcGate);
const heif_decoder_plugin Av1Gate = gatePlugin(gateAv1, newAv1Gate);

// True when every stream of the picture in `bytes` declares frames that fit `picture`.
bool streamsFit(const QByteArray& bytes, QSize picture)
{
    heif_context* context = heif_context_alloc();
    if (!context)
        return false;
    heif_register_decoder(context, &HevcGate);
    heif_register_decoder(context, &Av1Gate);
    heif_context_set_maximum_image_size_limit(context, qMax(picture.width(), picture.height()) + 64);
    // Refused grids end the pass; the real decode below refuses them as well.
    gateWidth = picture.width();
    gateHeight = picture.height();
    gateRefused = false;
    heif_image_handle* handle = nullptr;
    if (heif_context_read_from_memory_without_copy(context, bytes.constData(), size_t(bytes.size()), nullptr).code ==
            heif_error_Ok &&
        heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok) {
        heif_decoding_options* options = heif_decoding_options_alloc();
        options->ignore_transformations = 1;
        heif_image* image = nullptr;
        // Only the gates' verdict and libheif's own size limits count: the blank frames
        // may not fit together as the real ones will.
        const heif_error error =
            heif_decode_image(handle, &image, heif_colorspace_undefined, heif_chroma_undefined, options);
        if (securityLimit(error))
            gateRefused = true;
        if (image)
            heif_image_release(image);
        heif_decoding_options_free(options);
        heif_image_handle_release(handle);
    }
    heif_context_free(context);
    return !gateRefused;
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

HeifDecoder::HeifDecoder(const QByteArray& bytes, bool streamsChecked)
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
    // What the compressed streams and a grid describe must fit the announced size too.
    if (!streamsChecked && !streamsFit(bytes, size)) {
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
    // A grid's canvas is made as the grid's own description says, whatever the file's
    // size box announced: libheif refuses one wider or taller than this.
    heif_context_set_maximum_image_size_limit(m_handle->context, qMax(m_size.width(), m_size.height()) + 64);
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
