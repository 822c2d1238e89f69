// Feeds the photo reader any bytes, as a picture chosen from disk would. What a user relies
// on must hold whatever the bytes: the picture shown fits its box, the photo stored reads
// back at the size the header promised, and the memory each takes is bounded by the file's
// size (the run's -malloc_limit_mb and -rss_limit_mb say how far).
#include "core/photo.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        qCritical("%s", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Photo photo = Photo::fromBytes(bytes);
    if (photo.isNull())
        return 0;
    const QSize box(567, 378);
    const QImage fitted = photo.scaled(box);
    require(fitted.isNull() || (fitted.width() <= box.width() && fitted.height() <= box.height()),
            "the picture shown is larger than its box");
    const QByteArray stored = photo.jpeg(90);
    if (!stored.isEmpty())
        require(Photo::fromBytes(stored).size() == photo.size(), "the stored photo is not the size promised");
    return 0;
}
