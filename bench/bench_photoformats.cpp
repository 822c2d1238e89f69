/*
 * Benchmarks choosing, showing and saving a card photo from a HEIC or a PNG in the card window,
 * each against decoding the same file alone with libheif or Qt. The pictures are made once per
 * process: grainyPhoto adds seeded noise to a synthetic photo, heic encodes it through libheif,
 * and folderWith places it beside a one-card archive. CardOnScreen drives the window by clicking
 * named buttons, while PickingDesktop answers its dialogs with the chosen path and records any
 * unexpected box in failed. Every benchmark checks failed after each round. The 48-megapixel case
 * also reports the process's peak resident memory.
 */
#include "archive/cardwindow.h"
#include "core/archivefile.h"
#include "core/cardphoto.h"
#include "core/photo.h"
#include "core/programfolder.h"
#include "ui/desktopservices.h"
#include "ui/imageview.h"

#include "disksync.h"
#include "peakmemory.h"
#include "ratio.h"
#include "synthetic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImageReader>

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace {

// Pictures chosen from a phone (HEIC) and from a website (PNG) for a card's photo.
constexpr QSize Phone12{4032, 3024};
constexpr QSize Phone48{8064, 6048};

// The card window with a desktop that picks `pick` in the open dialog and accepts the
// save's information box; any other box is a failure.
class PickingDesktop : public DesktopServices {
public:
    // failed only ever turns true; an information box, such as the save's, is answered with true
    // and leaves it unchanged.
    bool message(QWidget*, Message kind, const QString&) override
    {
        failed = failed || kind != Message::Information;
        return true;
    }
    // Returns pick without marking failure, so every click on btnCaricaFoto gets the same file;
    // saving, printing and opening count as failures.
    QString openFileName(QWidget*, const QString&, const QString&) override { return pick; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return failed = true, QString();
    }
    bool printDialog(QWidget*, QPrinter&) override { return failed = true, false; }
    void open(const QString&) override { failed = true; }

    QString pick;
    bool failed = false;
};

struct CardOnScreen {
    PickingDesktop desktop;
    // desktop is declared before window, so it is built before the window receives its address and
    // destroyed after the window.
    std::unique_ptr<::CardWindow> window;

    CardOnScreen(const QString& folder, const QString& pick)
        : window(std::make_unique<::CardWindow>(AppContext{&desktop, folder}))
    {
        // pick is set before the window is shown, ahead of any click that opens the dialog.
        desktop.pick = pick;
        window->show();
        QApplication::processEvents();
    }
    void click(const char* name) { window->findChild<QAbstractButton*>(QLatin1String(name))->click(); }
    ImageView* photo() const { return window->findChild<ImageView*>(QStringLiteral("imgFoto")); }
};

// A furniture photo with a camera sensor's grain, which HEVC, unlike flat colours, cannot
// squeeze to nothing.
QImage grainyPhoto(QSize size)
{
    QImage image = Synthetic::photo(size);
    // A fixed seed gives the same grain, and so the same encoded files, on every run.
    quint32 seed = 7;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // A linear congruential step; seed >> 28 keeps the top four bits, 0 to 15, so d runs
            // from -8 to 7.
            seed = seed * 1664525 + 1013904223;
            const int d = int(seed >> 28) - 8;
            const QRgb c = line[x];
            // The same offset goes to all three channels, clamped: a red of 250 with d = 7 gives
            // 257, stored as 255.
            line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
        }
    }
    return image;
}

// libheif's writer callback: heif_context_write passes on the QByteArray given as userdata, and
// each block is appended to it.
heif_error appendTo(heif_context*, const void* data, size_t size, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// `image` as a phone's HEIC, through libheif's own encoder.
QByteArray heic(const QImage& source)
{
    // RGB888 matches the interleaved 8-bit RGB plane created next, at three bytes a pixel.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    heif_image* picture = nullptr;
    heif_image_create(image.width(), image.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &picture);
    heif_image_add_plane(picture, heif_channel_interleaved, image.width(), image.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(picture, heif_channel_interleaved, &stride);
    // Copied row by row because the plane's stride may differ from the QImage's bytes per line;
    // each row moves width × 3 bytes.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, image.constScanLine(y), size_t(image.width()) * 3);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    QByteArray bytes;
    // If no HEVC encoder is found or the encode fails, bytes stays empty and the caller writes an
    // empty file.
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok) {
        heif_encoder_set_lossy_quality(encoder, 80);
        heif_encoder_set_parameter(encoder, "preset", "ultrafast");
        if (heif_context_encode_image(context, picture, encoder, nullptr, nullptr).code == heif_error_Ok) {
            heif_writer writer{1, appendTo};
            heif_context_write(context, &writer, &bytes);
        }
        heif_encoder_release(encoder);
    }
    heif_context_free(context);
    heif_image_release(picture);
    return bytes;
}

// A program folder with one card, and beside it the chosen picture `name`, made once.
QString folderWith(const QString& name, QSize size)
{
    const QString folder =
        Synthetic::scratchFolder(QStringLiteral("photoformats-") + QString(name).replace(u'.', u'-'));
    ArchiveFile(folder).append(Synthetic::card(0));
    QFile file(folder + name);
    // If the file cannot be opened, the folder is returned without the picture.
    if (file.open(QIODevice::WriteOnly)) {
        const QImage image = grainyPhoto(size);
        if (name.endsWith(u".heic"))
            file.write(heic(image));
        else
            image.save(&file, "png");
    }
    return folder;
}

QString heic12Folder()
{
    // Each of these folders is made on first call and kept for the rest of the process.
    static const QString folder = folderWith(QStringLiteral("IMG_0012.heic"), Phone12);
    return folder;
}

QString png12Folder()
{
    static const QString folder = folderWith(QStringLiteral("prodotto.png"), Phone12);
    return folder;
}

QString heic48Folder()
{
    static const QString folder = folderWith(QStringLiteral("IMG_0048.heic"), Phone48);
    return folder;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// libheif alone: the file's main picture decoded into 8-bit RGBA, as a viewer does.
QImage decodeHeic(const QByteArray& bytes)
{
    heif_context* context = heif_context_alloc();
    heif_image_handle* handle = nullptr;
    heif_image* decoded = nullptr;
    QImage image;
    // The without_copy call reads straight from bytes, which the caller keeps alive until the
    // context is freed below.
    if (heif_context_read_from_memory_without_copy(context, bytes.constData(), size_t(bytes.size()), nullptr).code ==
            heif_error_Ok &&
        heif_context_get_primary_image_handle(context, &handle).code == heif_error_Ok &&
        heif_decode_image(handle, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code ==
            heif_error_Ok) {
        int stride = 0;
        const uint8_t* pixels = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
        // The plane belongs to decoded, which is released just after, so the QImage wrapping it is
        // copied first; RGBX ignores the fourth byte.
        image = QImage(pixels, heif_image_get_primary_width(decoded), heif_image_get_primary_height(decoded), stride,
                       QImage::Format_RGBX8888)
                    .copy();
        heif_image_release(decoded);
    }
    // handle is released only when one was obtained; on any failure a null QImage is returned.
    if (handle)
        heif_image_handle_release(handle);
    heif_context_free(context);
    return image;
}

void decodeAlone(benchmark::State& state, const QString& path, QSize size)
{
    // The file is read once, outside the loop, so only decoding is timed.
    const QByteArray bytes = fileBytes(path);
    for (auto _ : state) {
        const QImage image = path.endsWith(u".heic") ? decodeHeic(bytes) : QImage::fromData(bytes, "png");
        benchmark::DoNotOptimize(image.constBits());
        if (image.size() != size) {
            state.SkipWithError("the picture did not decode");
            break;
        }
    }
}

// Choosing the picture in the card window until it is painted.
void showChosen(benchmark::State& state, const QString& folder, const QString& name, QSize size)
{
    CardOnScreen w(folder, folder + name);
    w.click("cmdPrimo");
    // The expected size on screen is the picture fitted within CardPhoto::ShownBound with its
    // proportions kept.
    const QSize shown = size.scaled(CardPhoto::ShownBound, Qt::KeepAspectRatio);
    for (auto _ : state) {
        // Each round opens the dialog anew, and PickingDesktop answers it with the same path, so
        // the picture is decoded and painted every round.
        w.click("btnCaricaFoto");
        w.photo()->repaint();
        if (w.photo()->image().size() != shown || w.desktop.failed) {
            state.SkipWithError("the chosen picture was not shown");
            break;
        }
    }
}

const Ratio::Pair showHeic{
    "PhotoFormats.ShowChosen12MPHeic",
    "choosing a 12-megapixel HEIC for a card, painted / libheif decoding that file alone",
    1.3,
    [](benchmark::State& state) { decodeAlone(state, heic12Folder() + QStringLiteral("IMG_0012.heic"), Phone12); },
    [](benchmark::State& state) { showChosen(state, heic12Folder(), QStringLiteral("IMG_0012.heic"), Phone12); },
};

const Ratio::Pair showPng{
    "PhotoFormats.ShowChosen12MPPng",
    "choosing a 12-megapixel PNG for a card, painted / Qt decoding that file alone",
    1.3,
    [](benchmark::State& state) { decodeAlone(state, png12Folder() + QStringLiteral("prodotto.png"), Phone12); },
    [](benchmark::State& state) { showChosen(state, png12Folder(), QStringLiteral("prodotto.png"), Phone12); },
};

// Saving the card with the HEIC just chosen (the choosing itself not timed): the record,
// then the photo decoded once more whole and encoded as JPEG. The disk's sync is another
// figure (CardWindow.SyncCost).
const Ratio::Pair storeHeic{
    "PhotoFormats.Store12MPHeic",
    "saving a card with a 12-megapixel HEIC chosen, unsynced / decoding it with libheif and encoding it as JPEG once",
    1.3,
    [](benchmark::State& state) {
        const QByteArray bytes = fileBytes(heic12Folder() + QStringLiteral("IMG_0012.heic"));
        for (auto _ : state) {
            const QByteArray jpeg = Photo::encodeJpeg(decodeHeic(bytes), 90);
            if (jpeg.isEmpty()) {
                state.SkipWithError("the picture did not encode");
                break;
            }
        }
    },
    [](benchmark::State& state) {
        const DiskSync::Skipped unsynced;
        const QString folder = heic12Folder();
        CardOnScreen w(folder, folder + QStringLiteral("IMG_0012.heic"));
        w.click("cmdPrimo");
        for (auto _ : state) {
            // Paused: choosing the picture, and removing the stored photo so the check below reads
            // the file this round's save writes, not the previous one.
            state.PauseTiming();
            w.click("btnCaricaFoto");
            QFile::remove(ProgramFolder::cardPhoto(folder, 1));
            state.ResumeTiming();
            w.click("cmdSalva");
            // QImageReader::size reads the dimensions without decoding; the stored photo must keep
            // the full 4032 × 3024.
            if (QImageReader(ProgramFolder::cardPhoto(folder, 1)).size() != Phone12 || w.desktop.failed) {
                state.SkipWithError("the photo was not stored at its full size");
                break;
            }
        }
    },
};

// A 48-megapixel HEIC, as the largest phone cameras take them, chosen and shown: the whole
// process stays within a gigabyte. It runs in a process of its own (scripts/bench).
const Ratio::Pair show48Heic{
    "PhotoFormats.ShowChosen48MPHeic",
    "choosing a 48-megapixel HEIC for a card, painted / libheif decoding that file alone",
    1.3,
    [](benchmark::State& state) { decodeAlone(state, heic48Folder() + QStringLiteral("IMG_0048.heic"), Phone48); },
    [](benchmark::State& state) {
        // The peak readings bracket the whole showChosen run; more than 1024 MB fails it.
        peakMegabytes(true);
        showChosen(state, heic48Folder(), QStringLiteral("IMG_0048.heic"), Phone48);
        const qint64 peak = peakMegabytes(false);
        state.counters["peak_MB"] = double(peak);
        if (peak > 1024)
            state.SkipWithError("more than 1 GB resident at the peak");
    },
};

} // namespace
