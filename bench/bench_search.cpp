#include "archive/searchwindow.h"
#include "core/archivefile.h"
#include "core/archivescan.h"
#include "core/exportgridmodel.h"
#include "core/spreadsheetexport.h"
#include "ui/desktopservices.h"
#include "ui/quietdesktopservices.h"
#include "ui/workprogress.h"

#include "ratio.h"
#include "synthetic.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

namespace {

constexpr int Cards = 100'000;

// The reference of every figure here: reading the archive file's bytes.
void readArchiveBytes(benchmark::State& state) { Synthetic::readSharedArchive(state, Cards); }

qint64 residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    }
    return -1;
}

// A user's search in the window: criteria typed, Cerca, the sorted list shown.
void searchInWindow(benchmark::State& state, const QList<std::pair<const char*, const char*>>& criteria,
                    int expectedAtLeast, int expectedAtMost)
{
    const QString folder = Synthetic::sharedArchiveFolder(Cards);
    QuietDesktopServices desktop;
    qint64 resident = 0;
    for (auto _ : state) {
        SearchWindow window(AppContext{&desktop, folder}, nullptr);
        window.setOpener(CardOpener::cardWindow());
        window.show();
        for (const auto& [edit, text] : criteria)
            window.findChild<QLineEdit*>(QLatin1String(edit))->setText(QString::fromUtf8(text));
        window.findChild<QAbstractButton*>(QStringLiteral("btnCerca"))->click();
        auto* list = window.findChild<QListView*>(QStringLiteral("lstRecords"));
        benchmark::DoNotOptimize(window.grab()); // the shown part of the list, painted
        const int rows = list->model()->rowCount();
        if (rows < expectedAtLeast || rows > expectedAtMost || !list->isVisible()) {
            state.SkipWithError("the search listed an unexpected number of cards");
            break;
        }
        resident = std::max(resident, residentMegabytes());
    }
    state.counters["rss_MB"] = double(resident);
    if (resident > 200)
        state.SkipWithError("more than 200 MB resident with the list shown");
}

const Ratio::Pair twoCriteria{
    "Archive.SearchTwoCriteria",
    "searching 100,000 cards by name and producer in the window / reading the archive's bytes",
    0.3,
    readArchiveBytes,
    [](benchmark::State& state) {
        searchInWindow(state, {{"txtNome", "DIVANO"}, {"txtProduttore", "rossi"}}, 100, Cards / 10);
    },
};

const Ratio::Pair noCriterion{
    "Archive.SearchAll",
    "listing, sorting and showing all 100,000 cards in the search window / reading the archive's bytes",
    1.5,
    readArchiveBytes,
    [](benchmark::State& state) { searchInWindow(state, {}, Cards, Cards); },
};

// The offers of the whole archive, read once without progress and once with the progress a
// window shows: the strip, its updates and the event loop let run between blocks.
void offersScan(benchmark::State& state, bool withProgress)
{
    const QString folder = Synthetic::sharedArchiveFolder(Cards);
    QWidget window;
    window.resize(800, 600);
    window.show();
    for (auto _ : state) {
        QStringList lines;
        if (withProgress) {
            WorkProgress work(&window, ArchiveScan::CardsReadFormat, ArchiveScan::ProgressFromCards);
            ArchiveScan::offers(folder, lines, work.callback());
        } else {
            ArchiveScan::offers(folder, lines);
        }
        if (lines.size() < Cards / 10) {
            state.SkipWithError("the scan found too few cards on offer");
            break;
        }
        benchmark::DoNotOptimize(lines.constData());
    }
}

const Ratio::Pair offersProgress{
    "Archive.OffersProgress",
    "the offers of 100,000 cards with the window's progress shown / without",
    1.5, // the strip and its first painting are a fixed cost of a few tens of milliseconds
    [](benchmark::State& state) { offersScan(state, false); },
    [](benchmark::State& state) { offersScan(state, true); },
};

// The export of the whole archive: the grid filled from the file, then the spreadsheet file
// written from the grid.
const Ratio::Pair exportAll{
    "Archive.ExportAll",
    "filling the export grid with 100,000 cards and writing the spreadsheet file / reading the archive's bytes",
    4.0,
    readArchiveBytes,
    [](benchmark::State& state) {
        const QString folder = Synthetic::sharedArchiveFolder(Cards);
        const QString target = Synthetic::scratchFolder(QStringLiteral("export")) + QStringLiteral("Archivio.xls");
        for (auto _ : state) {
            ExportGridModel grid;
            grid.load(folder);
            if (grid.rowCount() != Cards || !SpreadsheetExport::write(target, grid)) {
                state.SkipWithError("the export did not write every card");
                break;
            }
        }
    },
};

} // namespace
