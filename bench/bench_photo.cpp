/*
 * Times how Photo refuses pictures whose headers claim more than their bytes hold, against
 * decoding and scaling one small JPEG of the card's box size. The measured side also reports how
 * far the memory peak rose while refusing them.
 */
#include "core/photo.h"

#include "peakmemory.h"
#include "ratio.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

namespace {

const QSize Box(567, 378);

// Small files whose headers promise far more than they hold (the test data's hostile pictures).
QList<QByteArray> hostilePictures()
{
    QList<QByteArray> pictures;
    const QDir dir(QStringLiteral(VELMORA_TEST_DATA "/bad-pictures"));
    // Every file in the folder is read; one that will not open is left out silently.
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            pictures << file.readAll();
    }
    return pictures;
}

QByteArray photoOfTheBox()
{
    QImage image(Box, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return bytes;
}

const Ratio::Pair refuseHostile{
    "Photo.RefuseHostilePictures",
    "choosing each of the six hostile pictures (refused) / showing one photo of the card's box",
    1.0,
    [](benchmark::State& state) {
        const QByteArray jpeg = photoOfTheBox();
        for (auto _ : state) {
            if (Photo::fromBytes(jpeg).scaled(Box).size() != Box) {
                state.SkipWithError("the photo did not show");
                break;
            }
        }
    },
    [](benchmark::State& state) {
        const QList<QByteArray> pictures = hostilePictures();
        peakMegabytes(true);
        const qint64 before = peakMegabytes(false);
        for (auto _ : state) {
            for (const QByteArray& bytes : pictures) {
                const Photo photo = Photo::fromBytes(bytes);
                // A picture counts as refused only when its scaled form is null and its JPEG is
                // empty; fewer than six files loaded also stops the run.
                if (pictures.size() < 6 || !photo.scaled(Box).isNull() || !photo.jpeg(90).isEmpty()) {
                    state.SkipWithError("a hostile picture was not refused");
                    // return rather than break leaves the lambda, so a failed run records no peak
                    // growth.
                    return;
                }
            }
        }
        // The reading after the loop minus the one taken before it; more than 100 MB fails the
        // run.
        const qint64 growth = peakMegabytes(false) - before;
        state.counters["peak_growth_MB"] = double(growth);
        if (growth > 100)
            state.SkipWithError("refusing took more than 100 MB");
    },
};

} // namespace
