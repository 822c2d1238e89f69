/*
 * Tests how archive and catalogue files are shared between workstations through record locks. A
 * second `RecordFile` opened on the same file, or an `OtherWorkstation` process, holds a shared or
 * exclusive lock or appends records. Then an `ArchiveFile` or `CatalogueFile` step must throw
 * `StorageBusy`, go on once the lock is gone, or find every record whole. `init` shortens the lock
 * wait for every test and `cleanup` puts back 5000 ms. The last two tests check
 * `overwriteIfUnchanged`, which writes only when the stored record still equals the one the user
 * was shown.
 */
#include "core/archivefile.h"
#include "core/cataloguefile.h"
#include "core/storageerror.h"

#include "otherworkstation.h"
#include "testfolder.h"
#include "testrecords.h"

#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

using TestRecords::cardNamed;

// The three encoded cards back to back. The file is written from them and compared with them again
// after each step, so any partial write a refused step left would show.
QByteArray threeCards()
{
    return cardNamed(QStringLiteral("Armadio")).encode() + cardNamed(QStringLiteral("Comò")).encode() +
           cardNamed(QStringLiteral("Letto")).encode();
}

// One step of a user operation on an archive of three cards.
enum class Step { Count, Read, ReadAll, Overwrite, Append };

// Return values are thrown away: the tests only care whether the step throws. Read and Overwrite
// use record 2, and Append adds after the last record.
void runStep(Step step, ArchiveFile& archive)
{
    switch (step) {
    case Step::Count:
        archive.count();
        break;
    case Step::Read:
        archive.read(2);
        break;
    case Step::ReadAll:
        archive.readAll();
        break;
    case Step::Overwrite:
        archive.overwrite(2, cardNamed(QStringLiteral("Cassettiera")));
        break;
    case Step::Append:
        archive.append(cardNamed(QStringLiteral("Cassettiera")));
        break;
    }
}

} // namespace

// Registers `Step` with the meta-type system so a `QTest` data column can hold it.
Q_DECLARE_METATYPE(Step)

// The archive and catalogue files shared by several workstations: every step under a
// record lock, appends that never collide, locks that die with their process.
class TestRecordLocks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void stepsWaitForOtherWorkstationsLock_data();
    void stepsWaitForOtherWorkstationsLock();
    void waitingStepGoesOnOnceTheLockIsReleased();
    void concurrentAppendsLoseNothing_data();
    void concurrentAppendsLoseNothing();
    void killedWorkstationLeavesTheFileUsable();
    void overwriteOnlyWhatWasShown();
    void overwriteOfAPageOnlyWhatWasShown();
};

// Every test starts with a 200 ms lock wait, so the rows that expect `StorageBusy` give up quickly
// instead of waiting the full 5000 ms.
void TestRecordLocks::init() { RecordFile::setLockWait(200ms); }

void TestRecordLocks::cleanup() { RecordFile::setLockWait(5000ms); }

void TestRecordLocks::stepsWaitForOtherWorkstationsLock_data()
{
    QTest::addColumn<bool>("otherWrites");
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("busy");

    // Each step gets two rows. With an exclusive lock held elsewhere, every step is busy. With a
    // shared lock held elsewhere, only overwrite and append are busy; for example, "reading
    // elsewhere: read all" must run without throwing.
    const std::pair<const char*, Step> steps[] = {{"count", Step::Count},
                                                  {"read", Step::Read},
                                                  {"read all", Step::ReadAll},
                                                  {"overwrite", Step::Overwrite},
                                                  {"append", Step::Append}};
    for (const auto& [name, step] : steps) {
        // A writer excludes everybody; readers exclude only writers.
        QTest::addRow("writing elsewhere: %s", name) << true << step << true;
        const bool writes = step == Step::Overwrite || step == Step::Append;
        QTest::addRow("reading elsewhere: %s", name) << false << step << writes;
    }
}

// The other workstation is a second opening of the file: its locks exclude this one's
// exactly as another process's would.
void TestRecordLocks::stepsWaitForOtherWorkstationsLock()
{
    QFETCH(bool, otherWrites);
    QFETCH(Step, step);
    QFETCH(bool, busy);

    TestFolder dir;
    dir.write(ArchiveFile::FileName, threeCards());
    RecordFile other(dir.file(ArchiveFile::FileName), TSchedaArredo::Size);
    // The lock lives until the end of the test function, so it is held throughout `runStep`.
    const RecordFile::Lock otherLock =
        other.lock(otherWrites ? RecordFile::Access::Exclusive : RecordFile::Access::Shared);

    ArchiveFile archive(dir.path());
    if (busy)
        QVERIFY_THROWS_EXCEPTION(StorageBusy, runStep(step, archive));
    else
        runStep(step, archive);
    // Every row that runs without throwing is a read, so in all rows the file must still be
    // exactly the three cards.
    QCOMPARE(dir.read(ArchiveFile::FileName), threeCards());
}

void TestRecordLocks::waitingStepGoesOnOnceTheLockIsReleased()
{
    RecordFile::setLockWait(5000ms);
    TestFolder dir;
    dir.write(ArchiveFile::FileName, threeCards());
    // Both objects are on the heap so the thread can drop the lock through `reset` while the main
    // thread blocks in `append`. The 300 ms sleep is well inside the 5000 ms wait set above.
    auto other = std::make_unique<RecordFile>(dir.file(ArchiveFile::FileName), TSchedaArredo::Size);
    auto otherLock = std::make_unique<RecordFile::Lock>(other->lock(RecordFile::Access::Exclusive));
    std::thread release([&] {
        std::this_thread::sleep_for(300ms);
        otherLock.reset();
    });
    ArchiveFile archive(dir.path());
    // `append` returns the new record's number; record numbers start at 1, so three existing cards
    // give 4.
    QCOMPARE(archive.append(cardNamed(QStringLiteral("Cassettiera"))), 4);
    // The thread must be joined before `release` is destroyed; a joinable `std::thread` that is
    // destroyed ends the program.
    release.join();
    QCOMPARE(archive.read(4)[TSchedaArredo::Nome], QStringLiteral("Cassettiera"));
}

void TestRecordLocks::concurrentAppendsLoseNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    QTest::newRow("archive cards") << QStringLiteral("append-cards") << QString();
    QTest::newRow("catalogue pages") << QStringLiteral("append-pages") << QStringLiteral("Soggiorni.cat");
}

// Two workstations append 1,000 records each at the same moment: 2,000 whole records,
// every one of them present once, each workstation's in the order it wrote them.
void TestRecordLocks::concurrentAppendsLoseNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    RecordFile::setLockWait(5000ms);
    constexpr int perWorkstation = 1000;
    TestFolder dir;
    const QString target = dir.file(file);
    {
        OtherWorkstation first({command, target, QStringLiteral("A"), QString::number(perWorkstation)});
        OtherWorkstation second({command, target, QStringLiteral("B"), QString::number(perWorkstation)});
        QVERIFY(first.started());
        QVERIFY(second.started());
        // Both processes are started and ready before either gets `go`, so their appends overlap.
        first.go();
        second.go();
        QVERIFY(first.finished());
        QVERIFY(second.finished());
    }

    const bool cards = file.isEmpty();
    const QString path = cards ? dir.file(ArchiveFile::FileName) : target;
    const int size = cards ? TSchedaArredo::Size : TPaginaCatalogo::Size;
    // The exact size proves that no append was lost, doubled or left cut short.
    QCOMPARE(QFileInfo(path).size(), qint64(2 * perWorkstation) * size);
    RecordFile records(path, size);
    const QByteArray all = records.readAll();
    QSet<QString> names;
    int next[2] = {0, 0};
    // Each record must encode exactly as a freshly built card or page with its name, so no record
    // mixes bytes from two writers. Names run "A 0", "A 1" and so on for each workstation. For
    // example, "B 3" is accepted only when `next[1]` is 3, which means B's records 0 to 2 came
    // earlier.
    for (qsizetype at = 0; at < all.size(); at += size) {
        const QByteArrayView record = QByteArrayView(all).sliced(at, size);
        const QString name = cards ? TSchedaArredo::decode(record)[TSchedaArredo::Nome]
                                   : TPaginaCatalogo::decode(record).riquadri[0][TRiquadro::Nome];
        // The page is built on every pass but used only in the catalogue case.
        TPaginaCatalogo page;
        page.riquadri[0][TRiquadro::Nome] = name;
        QVERIFY2(record == (cards ? cardNamed(name).encode() : page.encode()), qPrintable(name));
        // Any name not starting with A is counted as B's; the next comparison rejects names that
        // fit neither.
        const int workstation = name.startsWith(u'A') ? 0 : 1;
        QCOMPARE(name, QStringLiteral("%1 %2").arg(QChar(u'A' + workstation)).arg(next[workstation]));
        ++next[workstation];
        names.insert(name);
    }
    QCOMPARE(names.size(), 2 * perWorkstation);
}

// A workstation that dies while it holds the lock (crash, power, network) takes its lock
// with it: the next step goes through at once.
void TestRecordLocks::killedWorkstationLeavesTheFileUsable()
{
    TestFolder dir;
    dir.write(ArchiveFile::FileName, threeCards());
    // `locked` waits until the child reports that it holds the lock.
    OtherWorkstation holder({QStringLiteral("hold"), dir.file(ArchiveFile::FileName)});
    QVERIFY(holder.started());
    QVERIFY(holder.locked());
    {
        ArchiveFile archive(dir.path());
        QVERIFY_THROWS_EXCEPTION(StorageBusy, archive.append(cardNamed(QStringLiteral("Cassettiera"))));
    }
    holder.kill();
    // A zero wait means the append must succeed at once, which proves the lock ended with the
    // killed process.
    RecordFile::setLockWait(0ms);
    ArchiveFile archive(dir.path());
    QCOMPARE(archive.append(cardNamed(QStringLiteral("Cassettiera"))), 4);
    QCOMPARE(archive.count(), 4);
}

void TestRecordLocks::overwriteOnlyWhatWasShown()
{
    TestFolder dir;
    // Bytes after a field's text mean nothing: other versions of the program leave
    // leftovers there, which are no change of the card.
    QByteArray second = cardNamed(QStringLiteral("Comò")).encode();
    // "Comò" fills bytes 1 to 4 of the name field, so byte 11 lies in its zero padding.
    second[1 + 10] = 'x';
    dir.write(ArchiveFile::FileName, cardNamed(QStringLiteral("Armadio")).encode() + second);
    const TSchedaArredo shown = cardNamed(QStringLiteral("Comò"));

    ArchiveFile archive(dir.path());
    // The stored card matches `shown` despite the leftover byte, so the write happens and the
    // result is empty.
    QVERIFY(!archive.overwriteIfUnchanged(2, cardNamed(QStringLiteral("Comò antico")), shown));
    QCOMPARE(archive.read(2)[TSchedaArredo::Nome], QStringLiteral("Comò antico"));

    // Another workstation saved it meanwhile: nothing written, their card comes back.
    const QByteArray before = dir.read(ArchiveFile::FileName);
    // The stored card is now "Comò antico", no longer `shown`, so nothing is written and the
    // stored card is returned.
    const std::optional<TSchedaArredo> theirs =
        archive.overwriteIfUnchanged(2, cardNamed(QStringLiteral("Comò moderno")), shown);
    QVERIFY(theirs);
    QCOMPARE((*theirs)[TSchedaArredo::Nome], QStringLiteral("Comò antico"));
    QCOMPARE(dir.read(ArchiveFile::FileName), before);
    // The file holds two cards, so record 3 does not exist and the call throws.
    QVERIFY_THROWS_EXCEPTION(StorageError, archive.overwriteIfUnchanged(3, shown, shown));
}

void TestRecordLocks::overwriteOfAPageOnlyWhatWasShown()
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("Soggiorni.cat"));
    TPaginaCatalogo shown;
    shown.riquadri[0][TRiquadro::Nome] = QStringLiteral("Divano");
    TPaginaCatalogo mine = shown;
    mine.riquadri[3][TRiquadro::Prezzo] = QStringLiteral("€ 120,00");
    TPaginaCatalogo theirs = shown;
    theirs.riquadri[7][TRiquadro::Codice] = QStringLiteral("DV-01");
    CatalogueFile catalogue(path);
    catalogue.append(theirs);
    // The whole page is compared: "theirs" differs from `shown` only in slot 7, yet "mine" is
    // refused rather than merged with it.
    QVERIFY(catalogue.overwriteIfUnchanged(1, mine, shown) == theirs);
    QVERIFY(catalogue.read(1) == theirs);
    // With the page actually stored given as `shown`, the write goes through and the result is
    // empty.
    QVERIFY(!catalogue.overwriteIfUnchanged(1, mine, theirs));
    QVERIFY(catalogue.read(1) == mine);
}

WORKSTATION_TEST_MAIN(TestRecordLocks, QCoreApplication)
#include "tst_recordlocks.moc"
