#include "core/archivefile.h"
#include "core/cataloguefile.h"

#include "ratio.h"
#include "synthetic.h"

namespace {

// What the card window does to show a card: open the archive, count, read one record,
// decode it, close.
void showLastCard(benchmark::State& state, int cards)
{
    const QString folder = Synthetic::sharedArchiveFolder(cards);
    const TSchedaArredo expected = Synthetic::card(cards - 1);
    for (auto _ : state) {
        ArchiveFile archive(folder);
        TSchedaArredo card = archive.read(archive.count());
        benchmark::DoNotOptimize(card);
        if (card != expected) {
            state.SkipWithError("the last card read back differs from the one written");
            break;
        }
    }
}

const Ratio::Pair lastCard{
    "Storage.ShowLastCard",
    "showing the last card of an archive of 100,000 cards / of 1,000 cards",
    1.5,
    [](benchmark::State& state) { showLastCard(state, 1'000); },
    [](benchmark::State& state) { showLastCard(state, 100'000); },
};

constexpr int scanCards = 100'000;

const Ratio::Pair decodeAll{
    "Storage.DecodeWholeArchive",
    "reading and decoding every card of 100,000 / reading the same file's bytes",
    1.7,
    [](benchmark::State& state) { Synthetic::readSharedArchive(state, scanCards); },
    [](benchmark::State& state) {
        const QString folder = Synthetic::sharedArchiveFolder(scanCards);
        qsizetype offers = 0;
        for (auto _ : state) {
            ArchiveFile archive(folder);
            const QByteArray all = archive.readAll();
            offers = 0;
            for (qsizetype at = 0; at + TSchedaArredo::Size <= all.size(); at += TSchedaArredo::Size) {
                const TSchedaArredo card = TSchedaArredo::decode(QByteArrayView(all).sliced(at, TSchedaArredo::Size));
                offers += card[TSchedaArredo::Offerta] == TSchedaArredo::OnOffer;
                benchmark::DoNotOptimize(card);
            }
        }
        if (offers == 0)
            state.SkipWithError("no card on offer decoded");
    },
};

// The page editor shows a page the same way: open the catalogue, read one page, close.
void showLastPage(benchmark::State& state, int pages)
{
    const QString path =
        Synthetic::scratchFolder(QStringLiteral("catalogue-%1").arg(pages)) + QStringLiteral("Camere.cat");
    Synthetic::writeCatalogue(path, pages);
    const TPaginaCatalogo expected = Synthetic::page(pages - 1);
    for (auto _ : state) {
        CatalogueFile catalogue(path);
        TPaginaCatalogo page = catalogue.read(catalogue.count());
        benchmark::DoNotOptimize(page);
        if (page != expected) {
            state.SkipWithError("the last page read back differs from the one written");
            break;
        }
    }
}

const Ratio::Pair lastPage{
    "Storage.ShowLastPage",
    "showing the last page of a catalogue of 1,000 pages / of 10 pages",
    1.5,
    [](benchmark::State& state) { showLastPage(state, 10); },
    [](benchmark::State& state) { showLastPage(state, 1'000); },
};

} // namespace
