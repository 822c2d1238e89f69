#include "catalogue/pageeditor.h"
#include "core/recordmessages.h"
#include "core/slotphotostore.h"
#include "ui/desktopservices.h"
#include "ui/imageview.h"

#include "disksync.h"
#include "ratio.h"
#include "synthetic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <memory>

namespace {

// The page editor must never wait for a person here. The save's information box is
// answered; any other box or dialog is a failure.
class SaveDesktop : public DesktopServices {
public:
    bool message(QWidget*, Message kind, const QString& text) override
    {
        if (kind != Message::Information || (text != RecordMessages::Overwritten && text != RecordMessages::Appended))
            failed = true;
        return true;
    }
    QString openFileName(QWidget*, const QString&, const QString&) override { return failed = true, QString(); }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return failed = true, QString();
    }
    bool printDialog(QWidget*, QPrinter&) override { return failed = true, false; }
    void open(const QString&) override { failed = true; }

    bool failed = false;
};

constexpr auto Catalogue = "Soggiorni";

struct Editor {
    SaveDesktop desktop;
    std::unique_ptr<PageEditor> window;

    explicit Editor(const QString& folder)
        : window(std::make_unique<PageEditor>(AppContext{&desktop, folder}))
    {
        window->openCatalogue(folder + QLatin1String(Catalogue) + QStringLiteral(".cat"), QLatin1String(Catalogue));
        window->show();
        QApplication::processEvents();
    }
    void click(const char* name) { window->findChild<QAbstractButton*>(QLatin1String(name))->click(); }
    QString position() const { return window->findChild<QLabel*>(QStringLiteral("lblPosizione"))->text(); }
};

// Showing the last page of a catalogue of `pages` pages: the file, the forty texts and the
// eight slot photos of that page.
void showLastPage(benchmark::State& state, int pages)
{
    const QString folder = Synthetic::scratchFolder(QStringLiteral("editor-nav-%1").arg(pages));
    Synthetic::writeCatalogue(folder + QLatin1String(Catalogue) + QStringLiteral(".cat"), pages);
    Synthetic::writeSlotPhotos(folder, QLatin1String(Catalogue), pages, pages);
    Editor e(folder);
    const QString last = QString::number(pages);
    const QString name = Synthetic::page(pages - 1).riquadri[7][TRiquadro::Nome];
    for (auto _ : state) {
        e.click("cmdNuovo");
        e.click("cmdUltimo");
        if (e.position() != last || e.window->edit(7, PageEditor::Nome)->text() != name ||
            e.window->photo(7)->image().size() != SlotPhotoStore::StoredSize || e.desktop.failed) {
            state.SkipWithError("the last page was not shown with its photos");
            break;
        }
    }
}

const Ratio::Pair lastPage{
    "CatalogueEditor.ShowLastPage",
    "showing the last page, texts and photos, of a catalogue of 10,000 pages / of 10 pages",
    1.5,
    [](benchmark::State& state) { showLastPage(state, 10); },
    [](benchmark::State& state) { showLastPage(state, 10'000); },
};

// Eight camera photos, as users choose them for the slots of a page.
const std::array<QImage, 8>& cameraPhotos()
{
    static const std::array<QImage, 8> photos = [] {
        std::array<QImage, 8> p;
        for (int slot = 0; slot < 8; ++slot)
            p[slot] = Synthetic::photo(Synthetic::CameraPhoto, Synthetic::DefaultSeed + slot);
        return p;
    }();
    return photos;
}

void encodeEightPhotos(benchmark::State& state)
{
    const auto& photos = cameraPhotos();
    for (auto _ : state) {
        qsizetype bytes = 0;
        for (const QImage& photo : photos)
            bytes += SlotPhotoStore::storedForm(photo).size();
        benchmark::DoNotOptimize(bytes);
        if (bytes == 0) {
            state.SkipWithError("no photo was encoded");
            break;
        }
    }
}

void savePageWithPhotos(benchmark::State& state)
{
    const QString folder = Synthetic::scratchFolder(QStringLiteral("editor-save"));
    Editor e(folder);
    const TRiquadro texts = Synthetic::page(0).riquadri[0];
    const TRiquadro::Field order[] = {TRiquadro::Nome, TRiquadro::UM, TRiquadro::Caratteristiche, TRiquadro::Codice,
                                      TRiquadro::Prezzo};
    for (int edit = 0; edit < PageEditor::EditCount; ++edit)
        e.window->edit(0, PageEditor::Edit(edit))->setText(texts[order[edit]]);
    const auto& photos = cameraPhotos();
    for (auto _ : state) {
        // Freshly chosen pictures every time, as a person's next page brings.
        state.PauseTiming();
        for (int slot = 0; slot < 8; ++slot)
            e.window->photo(slot)->setImage(photos[slot].copy());
        state.ResumeTiming();
        e.click("cmdSalva");
        if (e.position() != u"1" || e.window->photo(0)->image().size() != SlotPhotoStore::StoredSize ||
            e.desktop.failed) {
            state.SkipWithError("the page was not saved with its photos");
            break;
        }
    }
}

// The save's own work: syncing held off, so the figure is the program's, not the disk's.
const Ratio::Pair savePage{
    "CatalogueEditor.SavePage",
    "saving a page with 8 camera photos (page, 8 slot photos, refresh), unsynced / stretching and encoding the 8 "
    "photos",
    1.5,
    encodeEightPhotos,
    [](benchmark::State& state) {
        const DiskSync::Skipped unsynced;
        savePageWithPhotos(state);
    },
};

// The same save as the program makes it, synced to the disk before it reports success,
// against the same reference: the time the syncing adds, shown beside the figure above.
const Ratio::Pair savePageSynced{
    "CatalogueEditor.SavePageSynced",
    "the same save, synced to the disk / stretching and encoding the 8 photos (wall time)",
    Ratio::ShownOnly,
    encodeEightPhotos,
    savePageWithPhotos,
    Ratio::Clock::Real,
};

} // namespace
