/*
 * Benchmarks pairing the program's storage work with a plain reference. A ZIP backup and a daily
 * snapshot of a large photo folder are each set against cp -r of that folder. A card overwrite
 * through ArchiveFile is set against a raw locked write at the same spot, both unsynced and
 * synced. photoFolder builds the shared folder once per process, and each Ratio::Pair binds a
 * measured lambda to its reference. A namespace-scope initializer then limits the two folder pairs
 * to one iteration each.
 */
#include "core/archivefile.h"
#include "core/backup/backupmaker.h"
#include "core/backup/snapshots.h"
#include "core/recordfile.h"

#include "disksync.h"
#include "ratio.h"
#include "synthetic.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The folder of a shop with many photos: 2 GB (VELMORA_BENCH_BACKUP_MB to change it) of
// camera JPEGs in Catalogo/ and Foto_Arredi/, and an archive of 1,000 cards. Written once.
QString photoFolder()
{
    // Built on first call only: a function-local static's initializer runs once per process, so
    // every benchmark calling photoFolder shares the same folder.
    static const QString folder = [] {
        const QString path = Synthetic::scratchFolder(QStringLiteral("backup-photos"));
        // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so only
        // a positive value replaces the 2048 MB default.
        const qint64 megabytes = qEnvironmentVariableIntValue("VELMORA_BENCH_BACKUP_MB") > 0
                                     ? qEnvironmentVariableIntValue("VELMORA_BENCH_BACKUP_MB")
                                     : 2048;
        Synthetic::writeArchive(path, 1'000);
        // A few real camera photos, repeated: their bytes are what a ZIP stores as they are.
        QList<QByteArray> photos;
        // Each of the four seeds is written to the same temporary file, read back into memory and
        // removed, leaving only the bytes to repeat.
        for (quint32 seed = 1; seed <= 4; ++seed) {
            const QString one = path + QStringLiteral("seed.jpg");
            Synthetic::writeJpeg(one, Synthetic::CameraPhoto, seed, 92);
            QFile file(one);
            file.open(QIODevice::ReadOnly);
            photos.append(file.readAll());
            file.remove();
        }
        qint64 written = 0;
        // megabytes << 20 turns megabytes into bytes: 2048 << 20 is 2,147,483,648, held in qint64.
        // The test comes before each file, so the total can pass the target by up to one photo.
        for (int i = 0; written < megabytes << 20; ++i) {
            // Even i goes to Catalogo/ and odd i to Foto_Arredi/, while the bytes cycle through
            // the four seeds: i = 5 writes Foto_Arredi/Camere_Foto_A_5.jpg with the second photo.
            QFile file(path + (i % 2 ? QStringLiteral("Foto_Arredi/Camere_Foto_A_%1.jpg")
                                     : QStringLiteral("Catalogo/Camera_%1.jpg"))
                                  .arg(i));
            QDir().mkpath(QFileInfo(file).path());
            file.open(QIODevice::WriteOnly);
            file.write(photos[i % photos.size()]);
            written += photos[i % photos.size()].size();
        }
        return path;
    }();
    return folder;
}

void copyWithCp(benchmark::State& state)
{
    const QString folder = photoFolder();
    const QString target = Synthetic::scratchFolder(QStringLiteral("backup-cp"));
    for (auto _ : state) {
        state.PauseTiming();
        // Removed with timing paused so each timed cp starts with no copia; with copia present, cp
        // -r would put the folder inside it instead of recreating it.
        QDir(target + QStringLiteral("copia")).removeRecursively();
        state.ResumeTiming();
        // QProcess::execute returns cp's exit code, or a negative value when cp cannot start or
        // crashes; anything but 0 ends the run.
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), folder, target + QStringLiteral("copia")}) !=
            0) {
            state.SkipWithError("cp -r failed");
            break;
        }
    }
}

const Ratio::Pair zipBackup{
    "Backup.ZipOfPhotoFolder",
    "ZIP backup of a 2 GB folder of JPEG photos, read back and checked / cp -r of the same folder (unsynced)",
    1.3,
    copyWithCp,
    [](benchmark::State& state) {
        const QString folder = photoFolder();
        const QString zip = Synthetic::scratchFolder(QStringLiteral("backup-zip")) + QStringLiteral("copia.zip");
        const DiskSync::Skipped unsynced;
        for (auto _ : state) {
            // Every round writes to the same zip path under the Skipped guard held for the whole
            // loop; a false result from make stops the run.
            if (!BackupMaker::make({folder, zip, QStringLiteral("1.0"), {}, {}})) {
                state.SkipWithError("the backup failed");
                break;
            }
        }
    },
    Ratio::Clock::Real,
};

const Ratio::Pair unchangedSnapshot{
    "Backup.SnapshotOfUnchangedFolder",
    "the daily snapshot of an unchanged 2 GB folder / cp -r of the same folder",
    0.05,
    copyWithCp,
    [](benchmark::State& state) {
        const QString folder = photoFolder();
        const QString copies = Synthetic::scratchFolder(QStringLiteral("backup-snapshots"));
        const QDate first(2026, 12, 1);
        {
            const DiskSync::Skipped unsynced;
            Snapshots::takeDaily({folder, copies, QStringLiteral("1.0"), first});
        }
        for (auto _ : state) {
            state.PauseTiming();
            // Paused removal of the next day's snapshot, so every round takes that day's snapshot
            // afresh rather than meeting the one left by the previous round; only Result::Taken
            // counts as success.
            QDir(copies + QStringLiteral("2026-12-02")).removeRecursively();
            state.ResumeTiming();
            if (Snapshots::takeDaily({folder, copies, QStringLiteral("1.0"), first.addDays(1)}) !=
                Snapshots::Result::Taken) {
                state.SkipWithError("the snapshot failed");
                break;
            }
        }
    },
    Ratio::Clock::Real,
};

// A card overwritten in place without a journal, as the program did before: open the
// archive, lock it, read the card shown, write the new one over it, sync, unlock, close.
void overwriteInPlace(benchmark::State& state, bool synced)
{
    const QString folder =
        Synthetic::scratchFolder(synced ? QStringLiteral("overwrite-raw-synced") : QStringLiteral("overwrite-raw"));
    const QString path = Synthetic::writeArchive(folder, 1'000);
    const QByteArray records[2] = {Synthetic::card(1).encode(), Synthetic::card(2).encode()};
    // The guard lives in the optional only when synced is false, and lasts until the function
    // returns.
    std::optional<DiskSync::Skipped> unsynced;
    if (!synced)
        unsynced.emplace();
    int turn = 0;
    // Byte offset of the record 499 records in; overwriteJournalled passes 500 to
    // ArchiveFile::overwrite.
    const qint64 at = qint64(499) * TSchedaArredo::Size;
    for (auto _ : state) {
        QFile file(path);
        // Unbuffered sends each read and write straight to the descriptor, so the fdatasync below
        // covers bytes QFile would otherwise still hold.
        bool ok = file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        // Zero-initialised: l_whence SEEK_SET, l_start 0 and l_len 0 cover the whole file, and
        // open file description locks need l_pid 0. F_OFD_SETLK does not wait, so a lock held
        // elsewhere fails the round.
        struct flock whole {};
        whole.l_type = F_WRLCK;
        ok = ok && ::fcntl(file.handle(), F_OFD_SETLK, &whole) == 0;
        ok = ok && file.seek(at) && file.read(TSchedaArredo::Size).size() == TSchedaArredo::Size;
        // (++turn) % 2 alternates: the first round writes records[1], the second records[0], so
        // every write changes the bytes.
        const QByteArray& record = records[++turn % 2];
        ok = ok && file.seek(at) && file.write(record) == record.size() && ::fdatasync(file.handle()) == 0;
        // The unlock is issued whatever ok became, before the check.
        whole.l_type = F_UNLCK;
        ::fcntl(file.handle(), F_OFD_SETLK, &whole);
        if (!ok) {
            state.SkipWithError("the overwrite failed");
            break;
        }
    }
}

void overwriteJournalled(benchmark::State& state, bool synced)
{
    const QString folder = Synthetic::scratchFolder(synced ? QStringLiteral("overwrite-journal-synced")
                                                           : QStringLiteral("overwrite-journal"));
    Synthetic::writeArchive(folder, 1'000);
    const TSchedaArredo cards[2] = {Synthetic::card(1), Synthetic::card(2)};
    std::optional<DiskSync::Skipped> unsynced;
    if (!synced)
        unsynced.emplace();
    int turn = 0;
    // A fresh ArchiveFile every round, as the in-place side reopens its file every round; the two
    // cards alternate in the same way.
    for (auto _ : state)
        ArchiveFile(folder).overwrite(500, cards[++turn % 2]);
}

const Ratio::Pair journalCost{
    "Storage.OverwriteWithJournal",
    "overwriting a card with its rollback journal / the same overwrite in place (both unsynced)",
    2.0,
    [](benchmark::State& state) { overwriteInPlace(state, false); },
    [](benchmark::State& state) { overwriteJournalled(state, false); },
};

const Ratio::Pair journalCostSynced{
    "Storage.OverwriteWithJournalSynced",
    "the same, both synced to the disk as the program saves",
    Ratio::ShownOnly,
    [](benchmark::State& state) { overwriteInPlace(state, true); },
    [](benchmark::State& state) { overwriteJournalled(state, true); },
    Ratio::Clock::Real,
};

// Runs during static initialisation, after zipBackup and unchangedSnapshot, which are defined
// earlier in this file. Each side of those two pairs runs one iteration reported in milliseconds,
// since one round copies or reads the whole folder.
const bool configured = [] {
    for (const Ratio::Pair* pair : {&zipBackup, &unchangedSnapshot}) {
        pair->reference()->Iterations(1)->Unit(benchmark::kMillisecond);
        pair->measured()->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
