#include "core/archivefile.h"
#include "core/recordfile.h"

#include "disksync.h"
#include "ratio.h"
#include "synthetic.h"

#include <QFile>

#include <vector>

namespace {

constexpr int appendedCards = 1'000;

std::vector<QByteArray> encodedCards()
{
    std::vector<QByteArray> records;
    records.reserve(appendedCards);
    for (int i = 0; i < appendedCards; ++i)
        records.push_back(Synthetic::card(i).encode());
    return records;
}

// Appends 1,000 cards to an empty archive, one opening of the file per card as the card
// window saves them, with `appendOne` doing one card's open, append and close. Writes are
// not synced on either side: the figure is the cost of the locking alone.
template <class AppendOne> void appendCards(benchmark::State& state, const QString& name, AppendOne appendOne)
{
    const QString path = Synthetic::scratchFolder(name) + ArchiveFile::FileName;
    const std::vector<QByteArray> records = encodedCards();
    const DiskSync::Skipped unsynced;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        for (const QByteArray& record : records)
            appendOne(path, record);
    }
    if (QFile(path).size() != qint64(appendedCards) * TSchedaArredo::Size)
        state.SkipWithError("the archive does not hold the appended cards");
}

const Ratio::Pair lockedAppends{
    "Storage.AppendWithLocks",
    "appending 1,000 cards with record locks / the same appends without locks",
    1.3,
    [](benchmark::State& state) {
        // What RecordFile::append does, step for step, without the lock.
        appendCards(state, QStringLiteral("append-unlocked"), [](const QString& path, const QByteArray& record) {
            QFile file(path);
            if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
                return;
            const qint64 index = file.size() / TSchedaArredo::Size;
            file.seek(index * TSchedaArredo::Size);
            file.write(record);
            file.flush();
        });
    },
    [](benchmark::State& state) {
        appendCards(state, QStringLiteral("append-locked"), [](const QString& path, const QByteArray& record) {
            RecordFile(path, TSchedaArredo::Size).append(record);
        });
    },
};

// A thousand appends take milliseconds, and the file system's own work on a growing file
// varies from one run to the next: enough iterations and repetitions that the fastest of
// each side is an undisturbed one.
const bool lockedAppendsSettings = [] {
    for (benchmark::internal::Benchmark* side : {lockedAppends.reference(), lockedAppends.measured()})
        side->Iterations(40)->Repetitions(9);
    return true;
}();

} // namespace
