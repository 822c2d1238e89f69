/*
 * Builds picture files in memory for tests and returns each whole file as bytes, without writing
 * to disk. encode() picks a route by format name: HEIC and AVIF go to HeifPictures, GIF to gif(),
 * JPEG and BMP are made opaque first, and any other name goes straight to QImageWriter. GIF and
 * the animated WebP container are put together byte by byte, a CMYK JPEG goes through libjpeg
 * directly, and pngClaiming edits an existing PNG's header so that its stated size differs from
 * its pixels.
 */
#include "picturefiles.h"

#include "heifpictures.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdio>
#include <jpeglib.h>

namespace PictureFiles {

namespace {

// The write's success is not checked; the caller gets whatever bytes reached the buffer. Quality
// 95 matters only for formats that use it.
QByteArray written(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.write(image);
    return bytes;
}

// Least significant byte first: 0x1234 gives bytes 34 12. Only the low 16 bits are kept.
void little16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Three bytes, least significant first; a value above 0xFFFFFF loses its top byte.
void little24(QByteArray& out, int value)
{
    little16(out, value & 0xFFFF);
    out.append(char((value >> 16) & 0xFF));
}

void little32(QByteArray& out, quint32 value)
{
    little16(out, int(value & 0xFFFF));
    little16(out, int(value >> 16));
}

// A RIFF chunk: four-byte name, payload length, payload, then one zero pad byte when the length is
// odd, which the stated length leaves out. A 5-byte payload takes 4 + 4 + 5 + 1 = 14 bytes.
QByteArray chunk(const char* name, const QByteArray& payload)
{
    QByteArray out(name, 4);
    little32(out, quint32(payload.size()));
    out += payload;
    if (payload.size() % 2)
        out.append('\0');
    return out;
}

} // namespace

// Names are matched exactly, so "HEIC" in capitals goes the QImageWriter route.
QByteArray encode(const QImage& image, const QByteArray& format)
{
    if (format == "heic")
        return HeifPictures::encode(image, {HeifPictures::Codec::Heic});
    if (format == "avif")
        return HeifPictures::encode(image, {HeifPictures::Codec::Avif});
    if (format == "gif")
        return gif({image});
    // RGB32 drops any alpha before JPEG or BMP is written.
    if (format == "jpeg" || format == "bmp")
        return written(image.convertToFormat(QImage::Format_RGB32), format.constData());
    return written(image, format.constData());
}

// One palette is shared by all frames, and every frame is read at the first frame's size, so
// frames must not be smaller. Pixels with alpha below 128 become index 255, the transparent entry;
// others take their colour's palette index.
QByteArray gif(const QList<QImage>& frames)
{
    // A palette of the frames' colours; the last entry is transparent.
    QList<QRgb> palette;
    // The first frame fixes the canvas, so frames must not be empty.
    const QSize size = frames.constFirst().size();
    for (const QImage& frame : frames) {
        const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Alpha is forced to 255 before comparing, so pixels of one RGB at different
                // opaque alphas share an entry. The palette holds at most 255 colours, in order of
                // first appearance.
                const QRgb c = argb.pixel(x, y) | 0xFF000000;
                if (qAlpha(argb.pixel(x, y)) >= 128 && !palette.contains(c) && palette.size() < 255)
                    palette << c;
            }
        }
    }
    QByteArray out("GIF89a");
    little16(out, size.width());
    little16(out, size.height());
    out.append(char(0xF7)); // global palette of 256 entries
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < 256; ++i) {
        // Unused entries, index 255 among them, are black.
        const QRgb c = i < palette.size() ? palette[i] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // The application extension block is written only when there are several frames; one frame
    // stays a still GIF.
    if (frames.size() > 1) {
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    }
    for (const QImage& frame : frames) {
        const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
        out.append("\x21\xF9\x04\x05\x0A\x00\xFF\x00", 8); // transparent index 255, 1/10 s
        // Image descriptor: separator, left and top 0, the full canvas size, and no local palette.
        out.append(',');
        little16(out, 0);
        little16(out, 0);
        little16(out, size.width());
        little16(out, size.height());
        out.append('\0');
        // Uncompressed LZW: every index a literal 9-bit code, a clear code before the
        // dictionary would grow past 9 bits.
        out.append(char(8));
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        // Packs 9-bit codes least significant bit first and moves out whole bytes. put(256) on an
        // empty buffer makes bits 0x100 with count 9, emits 0x00, and leaves bits 1 with count 1.
        const auto put = [&](int code) {
            bits |= quint32(code) << count;
            count += 9;
            while (count >= 8) {
                data.append(char(bits & 0xFF));
                bits >>= 8;
                count -= 8;
            }
        };
        int sinceClear = 0;
        put(256);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // After a clear the first code adds no entry and each later one adds one, so 254
                // literals grow the dictionary by 253 entries, from 258 to 510, which still fit in
                // 9-bit codes.
                if (sinceClear == 254) {
                    put(256);
                    sinceClear = 0;
                }
                const QRgb c = argb.pixel(x, y);
                // Opaque pixels are looked up with alpha forced to 255, matching how the palette
                // was built.
                put(qAlpha(c) < 128 ? 255 : int(palette.indexOf(c | 0xFF000000)));
                ++sinceClear;
            }
        }
        // End code 257, then any bits left over, fewer than 8, go out as a last byte.
        put(257);
        if (count > 0)
            data.append(char(bits & 0xFF));
        // Sub-blocks of at most 255 bytes, each led by its length: 600 bytes become 255, 255 and
        // 90, and a zero-length block then ends the frame.
        for (qsizetype i = 0; i < data.size(); i += 255) {
            const QByteArray block = data.mid(i, 255);
            out.append(char(block.size()));
            out += block;
        }
        out.append('\0');
    }
    out.append(';');
    return out;
}

// Assembles an animated WebP: a VP8X header, an ANIM block, then one ANMF per frame at the origin
// with the first frame's size and duration 100, all in one RIFF container. The list must not be
// empty.
QByteArray animatedWebp(const QList<QImage>& frames)
{
    const QSize size = frames.constFirst().size();
    QByteArray vp8x;
    vp8x.append(char(0x12)); // animation and alpha
    vp8x.append(QByteArray(3, '\0'));
    // Canvas sizes are stored minus one: a width of 64 is written as 63.
    little24(vp8x, size.width() - 1);
    little24(vp8x, size.height() - 1);
    QByteArray body = chunk("VP8X", vp8x);
    QByteArray anim;
    little32(anim, 0xFFFFFFFF); // background
    little16(anim, 0);          // loop for ever
    body += chunk("ANIM", anim);
    for (const QImage& frame : frames) {
        // A single-picture WebP's bitstream chunk, after its 12-byte RIFF header.
        const QByteArray single = written(frame.convertToFormat(QImage::Format_ARGB32), "webp");
        QByteArray anmf;
        little24(anmf, 0);
        little24(anmf, 0);
        little24(anmf, size.width() - 1);
        little24(anmf, size.height() - 1);
        little24(anmf, 100);
        anmf.append('\0');
        anmf += single.mid(12);
        body += chunk("ANMF", anmf);
    }
    QByteArray out("RIFF");
    // The RIFF size counts "WEBP" and the chunks, not the first 8 bytes.
    little32(out, quint32(body.size() + 4));
    out += "WEBP";
    out += body;
    return out;
}

// Encodes with four CMYK components through libjpeg. Errors go to libjpeg's standard handler,
// which exits the process instead of returning. jpeg_mem_dest allocates the output, which is
// copied and then freed here.
QByteArray cmykJpeg(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // in_color_space must be set before jpeg_set_defaults; jpeg_set_colorspace then keeps four
    // components in the file.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_CMYK);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    QByteArray row(rgb.width() * 4, '\0');
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* in = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const int r = in[3 * x], g = in[3 * x + 1], b = in[3 * x + 2];
            // r 200, g 100, b 50 gives k 55 and scale 200, so c 0, m 127 and ye 191 before
            // inversion.
            const int k = 255 - qMax(r, qMax(g, b));
            const int scale = 255 - k;
            // Pure black has scale 0; the guard avoids dividing by zero and gives c, m and ye of 0
            // with k 255.
            const int c = scale ? (255 - r - k) * 255 / scale : 0;
            const int m = scale ? (255 - g - k) * 255 / scale : 0;
            const int ye = scale ? (255 - b - k) * 255 / scale : 0;
            // Adobe writes each ink inverted.
            row[4 * x] = char(255 - c);
            row[4 * x + 1] = char(255 - m);
            row[4 * x + 2] = char(255 - ye);
            row[4 * x + 3] = char(255 - k);
        }
        // One row per call, reusing the same row buffer.
        JSAMPROW rows[] = {reinterpret_cast<JSAMPLE*>(row.data())};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(length));
    free(buffer);
    return bytes;
}

// Rewrites the header's width and height and recomputes that chunk's CRC. IHDR must be the first
// chunk after the 8-byte signature: width at bytes 16 to 19, height at 20 to 23, CRC at 29 to 32,
// all big-endian.
QByteArray pngClaiming(QByteArray png, quint32 width, quint32 height)
{
    // The header chunk: length, "IHDR", width, height, ..., then its CRC-32 over type and data.
    for (int i = 0; i < 4; ++i) {
        // Big-endian: i 0 takes the top byte, so width 0x00010000 is written as 00 01 00 00.
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    quint32 crc = 0xFFFFFFFF;
    // CRC-32 over the 17 bytes from offset 12, the 4-byte type and 13 data bytes, bit by bit. 0 -
    // (crc & 1) is all ones when the low bit is set and 0 otherwise, so it decides whether the
    // polynomial is folded in.
    for (int i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= quint8(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    crc ^= 0xFFFFFFFF;
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

// Converted to RGBA64 so that the PNG gets 16 bits per channel.
QByteArray png16(const QImage& image) { return written(image.convertToFormat(QImage::Format_RGBA64), "png"); }

} // namespace PictureFiles
