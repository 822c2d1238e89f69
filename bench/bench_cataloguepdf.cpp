#include "catalogue/slotphotos.h"
#include "core/cataloguesource.h"
#include "core/programfolder.h"
#include "core/slotphotostore.h"
#include "printing/cataloguepdf.h"
#include "printing/cataloguesheets.h"

#include "disksync.h"
#include "peakmemory.h"
#include "ratio.h"
#include "synthetic.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr auto Catalogue = "Soggiorni";

// A program folder with the catalogue of `pages` pages and every slot photo, written once
// per process.
QString catalogueFolder(int pages)
{
    static QMap<int, QString> folders;
    if (!folders.contains(pages)) {
        const QString folder = Synthetic::scratchFolder(QStringLiteral("cataloguepdf-%1").arg(pages));
        Synthetic::writeCatalogue(ProgramFolder::catalogueFile(folder, QLatin1String(Catalogue)), pages);
        Synthetic::writeSlotPhotos(folder, QLatin1String(Catalogue), 1, pages);
        folders.insert(pages, folder);
    }
    return folders.value(pages);
}

qint64 slotPhotoBytes(const QString& folder)
{
    qint64 bytes = 0;
    for (QDirIterator it(ProgramFolder::slotPhotoFolder(folder), QDir::Files); it.hasNext();)
        bytes += QFileInfo(it.next()).size();
    return bytes;
}

// Writes the whole catalogue of `pages` pages as a PDF; the file's size in bytes, or -1.
qint64 writePdf(const QString& folder, bool withIndex)
{
    const CatalogueSource source(folder, QLatin1String(Catalogue), SlotPhotos::placeholder());
    CatalogueSheets sheets(source, withIndex);
    const QString pdf = folder + QStringLiteral("catalogo.pdf");
    if (CataloguePdf::write(sheets, pdf).outcome != CataloguePdf::Outcome::Written)
        return -1;
    return QFileInfo(pdf).size();
}

// The PDF of a catalogue of `pages` pages, `times` times in each timed round; checks the
// file's size against the pictures it holds: each embedded once, at its stored size.
void pdfOfCatalogue(benchmark::State& state, int pages, int times)
{
    const QString folder = catalogueFolder(pages);
    const qint64 photos = slotPhotoBytes(folder);
    const DiskSync::Skipped unsynced;
    qint64 size = 0;
    for (auto _ : state) {
        for (int i = 0; i < times; ++i)
            size = writePdf(folder, false);
        if (size < 0) {
            state.SkipWithError("the PDF was not written");
            break;
        }
    }
    const double limit = 1.5 * double(photos) + 50.0 * 1024 * pages;
    state.counters["pdf_KB"] = double(size) / 1024;
    state.counters["limit_KB"] = limit / 1024;
    if (double(size) > limit)
        state.SkipWithError("the PDF is larger than 1.5 x its photos + 50 KB a page");
}

// The cost of a page does not grow with the catalogue: pages are laid out, drawn and let
// go one at a time.
const Ratio::Pair linear{
    "CataloguePdf.HundredPages",
    "PDF of a catalogue of 100 pages / 100 PDFs of a catalogue of 1 page (unsynced)",
    1.2,
    [](benchmark::State& state) { pdfOfCatalogue(state, 1, 100); },
    [](benchmark::State& state) { pdfOfCatalogue(state, 100, 1); },
};

// The pictures are the bulk of the work: decoding them is what cannot be saved.
const Ratio::Pair againstDecoding{
    "CataloguePdf.AgainstDecoding",
    "PDF of a catalogue of 100 pages / decoding its 800 slot photos (unsynced)",
    3.0,
    [](benchmark::State& state) {
        const QString folder = catalogueFolder(100);
        for (auto _ : state) {
            qint64 pixels = 0;
            for (int page = 1; page <= 100; ++page) {
                for (int slot = 0; slot < 8; ++slot)
                    pixels +=
                        SlotPhotoStore::read(ProgramFolder::slotPhoto(folder, QLatin1String(Catalogue), slot, page))
                            .sizeInBytes();
            }
            if (pixels == 0) {
                state.SkipWithError("no photo was decoded");
                break;
            }
        }
    },
    [](benchmark::State& state) { pdfOfCatalogue(state, 100, 1); },
};

// A thousand pages with their index in the memory of a few: the whole process is held to
// 300 MB at its peak, so this figure runs in a process of its own (scripts/bench).
const Ratio::Pair thousandPages{
    "CataloguePdf.ThousandPages",
    "PDF of a catalogue of 1,000 pages with its index, at most 300 MB resident / 10 PDFs of 100 pages (unsynced)",
    1.2,
    [](benchmark::State& state) { pdfOfCatalogue(state, 100, 10); },
    [](benchmark::State& state) {
        const QString folder = catalogueFolder(1000);
        const DiskSync::Skipped unsynced;
        peakMegabytes(true);
        for (auto _ : state) {
            if (writePdf(folder, true) < 0) {
                state.SkipWithError("the PDF was not written");
                break;
            }
        }
        const qint64 peak = peakMegabytes(false);
        state.counters["peak_MB"] = double(peak);
        if (peak > 300)
            state.SkipWithError("more than 300 MB resident at the peak");
    },
};

const bool once = [] {
    for (auto* b : {thousandPages.reference(), thousandPages.measured()})
        b->Iterations(1);
    return true;
}();

} // namespace
