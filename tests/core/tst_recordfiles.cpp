/*
 * Checks ArchiveFile and CatalogueFile on disk: creating the archive, appending and overwriting
 * single records, ignoring a partial record at the end, refusing what cannot be opened, failing on
 * a short write, syncing every write and reading by number. A card record takes 3486 bytes and a
 * page 5000, so record n starts at (n - 1) times that size. Records are numbered from 1, append
 * returns the new number, and errors arrive as StorageError exceptions. Inner scopes open and
 * close the file objects so each opening stands for one operation of a window.
 */
#include "core/archivefile.h"
#include "core/cataloguefile.h"
#include "core/storageerror.h"

#include "filesizelimit.h"
#include "testfolder.h"
#include "testrecords.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <QFileInfo>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TestRecords::cardNamed;

// The data syncs the record files asked for: the file and its size at that moment. The
// test executable's own fdatasync stands in for the C library's and passes every call on.
struct Sync {
    QString file;
    qint64 size;
};
// Every fdatasync in the process appends here, so a test clears it before the calls it counts.
QList<Sync> g_syncs;

} // namespace

// C linkage lets this definition take the place of the library's fdatasync in this executable;
// real is looked up once through RTLD_NEXT, which finds the next definition after this one.
extern "C" int fdatasync(int fd)
{
    static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    struct stat status {};
    ::fstat(fd, &status);
    // The /proc/self/fd link gives the synced file's full path, which the test later reduces to a
    // file name; the size is taken at the moment of the sync.
    g_syncs.append({QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget(), qint64(status.st_size)});
    return real(fd);
}

// The archive and catalogue files as the windows use them: one operation, one opening.
class TestRecordFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingArchiveIsCreatedEmpty();
    void appendAndOverwriteTouchOnlyTheirRecord();
    void incompleteTailIsIgnoredAndOverwritten();
    void unopenableArchiveFailsWithoutReplacingIt();
    void shortWriteIsAFailure();
    void everyRecordWriteIsSynced();
    void cataloguePagesByNumber();
    void readPastTheEndFails();
};

void TestRecordFiles::missingArchiveIsCreatedEmpty()
{
    TestFolder dir;
    {
        ArchiveFile archive(dir.path());
        // Opening in a folder with no archive creates an empty file, which remains once the object
        // is gone.
        QCOMPARE(archive.count(), 0);
    }
    QVERIFY(QFile::exists(dir.file(ArchiveFile::FileName)));
    QCOMPARE(QFileInfo(dir.file(ArchiveFile::FileName)).size(), 0);
}

void TestRecordFiles::appendAndOverwriteTouchOnlyTheirRecord()
{
    TestFolder dir;
    {
        ArchiveFile archive(dir.path());
        // Each append returns its record's number, 1 to 4 here.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(archive.append(cardNamed(QStringLiteral("Card %1").arg(i))), i);
    }
    const QByteArray before = dir.read(ArchiveFile::FileName);
    QCOMPARE(before.size(), 4 * 3486);

    {
        ArchiveFile archive(dir.path());
        QCOMPARE(archive.append(cardNamed(QStringLiteral("Card 5"))), 5);
    }
    QByteArray after = dir.read(ArchiveFile::FileName);
    // 17430 is five records of 3486; the first four, 13944 bytes, are byte for byte as before and
    // the fifth is exactly the encoded card.
    QCOMPARE(after.size(), 17430);
    QCOMPARE(after.left(13944), before);
    QCOMPARE(after.mid(13944), cardNamed(QStringLiteral("Card 5")).encode());

    {
        ArchiveFile archive(dir.path());
        archive.overwrite(2, cardNamed(QStringLiteral("Second")));
        QCOMPARE(archive.read(2)[TSchedaArredo::Nome], QStringLiteral("Second"));
    }
    const QByteArray overwritten = dir.read(ArchiveFile::FileName);
    QCOMPARE(overwritten.size(), 17430);
    // Record 2 spans bytes 3486 to 6972, and only those change: the first record and everything
    // from 6972 on match the file before the overwrite.
    QCOMPARE(overwritten.left(3486), after.left(3486));
    QCOMPARE(overwritten.mid(3486, 3486), cardNamed(QStringLiteral("Second")).encode());
    QCOMPARE(overwritten.mid(6972), after.mid(6972));
}

void TestRecordFiles::incompleteTailIsIgnoredAndOverwritten()
{
    TestFolder dir;
    QByteArray bytes = cardNamed(QStringLiteral("One")).encode() + cardNamed(QStringLiteral("Two")).encode();
    // 28 stray bytes after two whole records count for nothing: count is 2 and readAll returns
    // 6972 bytes.
    bytes.append(QByteArray(28, 'T'));
    dir.write(ArchiveFile::FileName, bytes);
    ArchiveFile archive(dir.path());
    QCOMPARE(archive.count(), 2);
    QCOMPARE(archive.readAll().size(), 6972);
    // The third record is written at 6972 over the stray bytes, so the file grows to 10458,
    // exactly three records, not 6972 + 28 + 3486.
    QCOMPARE(archive.append(cardNamed(QStringLiteral("Three"))), 3);
    QCOMPARE(archive.count(), 3);
    QCOMPARE(QFileInfo(dir.file(ArchiveFile::FileName)).size(), 10458);
    QCOMPARE(archive.read(3)[TSchedaArredo::Nome], QStringLiteral("Three"));
}

// Something that exists under the archive's name but cannot be opened is an access
// failure; it is never replaced by a new empty archive.
void TestRecordFiles::unopenableArchiveFailsWithoutReplacingIt()
{
    TestFolder dir;
    // A folder with content sits under the archive's name; opening must throw and leave the file
    // inside it as it was.
    QVERIFY(QDir().mkpath(dir.file(ArchiveFile::FileName)));
    dir.write(ArchiveFile::FileName + QStringLiteral("/keep"), "data");
    QVERIFY_THROWS_EXCEPTION(StorageError, ArchiveFile archive(dir.path()));
    QCOMPARE(dir.read(ArchiveFile::FileName + QStringLiteral("/keep")), QByteArray("data"));

    TestFolder file;
    file.write(QStringLiteral("notafolder"), "x");
    // The folder path runs through a regular file, so the archive cannot be made there and opening
    // throws.
    QVERIFY_THROWS_EXCEPTION(StorageError, ArchiveFile archive(file.file(QStringLiteral("notafolder/"))));
}

void TestRecordFiles::shortWriteIsAFailure()
{
    TestFolder dir;
    {
        ArchiveFile archive(dir.path());
        archive.append(cardNamed(QStringLiteral("One")));
    }
    {
        // The limit of 3486 + 1000 = 4486 bytes falls inside the second record, which would end at
        // 6972, so its write cannot complete and append throws.
        FileSizeLimit limit(3486 + 1000);
        ArchiveFile archive(dir.path());
        QVERIFY_THROWS_EXCEPTION(StorageError, archive.append(cardNamed(QStringLiteral("Two"))));
    }
    ArchiveFile archive(dir.path());
    // Reopened without the limit, the archive still counts one record and reads it intact.
    QCOMPARE(archive.count(), 1);
    QCOMPARE(archive.read(1)[TSchedaArredo::Nome], QStringLiteral("One"));
}

void TestRecordFiles::everyRecordWriteIsSynced()
{
    TestFolder dir;
    const QString cataloguePath = dir.file(QStringLiteral("Soggiorni.cat"));
    g_syncs.clear();
    {
        ArchiveFile archive(dir.path());
        archive.append(cardNamed(QStringLiteral("One")));
        archive.append(cardNamed(QStringLiteral("Two")));
        archive.overwrite(1, cardNamed(QStringLiteral("Uno")));
        QCOMPARE(archive.read(2)[TSchedaArredo::Nome], QStringLiteral("Two"));
    }
    {
        CatalogueFile catalogue(cataloguePath);
        catalogue.append(TPaginaCatalogo());
        catalogue.overwrite(1, TPaginaCatalogo());
    }
    // One sync after each write, once the record is in the file; an overwrite syncs its
    // journal (the old record, its place and a checksum) first. Reading syncs nothing.
    const QString archiveJournal = QStringLiteral(".velmora-giornale-Catalogo_Camere.pro");
    const QString catalogueJournal = QStringLiteral(".velmora-giornale-Soggiorni.cat");
    const QList<std::pair<QString, qint64>> expected = {{QStringLiteral("Catalogo_Camere.pro"), 3486},
                                                        {QStringLiteral("Catalogo_Camere.pro"), 6972},
                                                        {archiveJournal, 24 + 3486 + 32},
                                                        {QStringLiteral("Catalogo_Camere.pro"), 6972},
                                                        {QStringLiteral("Soggiorni.cat"), 5000},
                                                        {catalogueJournal, 24 + 5000 + 32},
                                                        {QStringLiteral("Soggiorni.cat"), 5000}};
    // The list is checked in order and by size, so a sync asked for before its record or journal
    // was fully written would show a smaller length and fail.
    QCOMPARE(g_syncs.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(QFileInfo(g_syncs[i].file).fileName(), expected[i].first);
        QCOMPARE(g_syncs[i].size, expected[i].second);
    }
    // The journals are gone once each overwrite has finished.
    QVERIFY(!QFile::exists(dir.file(archiveJournal)));
    QVERIFY(!QFile::exists(dir.file(catalogueJournal)));
}

void TestRecordFiles::cataloguePagesByNumber()
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("Soggiorni.cat"));
    TPaginaCatalogo page;
    page.riquadri[0][TRiquadro::Nome] = QStringLiteral("Divano");
    page.riquadri[7][TRiquadro::Prezzo] = QStringLiteral("€ 990,00");
    {
        CatalogueFile catalogue(path);
        QCOMPARE(catalogue.count(), 0);
        // Seven empty pages come first so the test page lands at number 8, starting at 7 × 5000 =
        // 35000.
        for (int k = 1; k <= 7; ++k)
            QCOMPARE(catalogue.append(TPaginaCatalogo()), k);
        QCOMPARE(catalogue.append(page), 8);
    }
    const QByteArray bytes = dir.read(QStringLiteral("Soggiorni.cat"));
    // Eight pages of 5000 bytes each make 40000.
    QCOMPARE(bytes.size(), 40000);
    QCOMPARE(bytes.mid(35000), page.encode());
    QCOMPARE(quint8(bytes[35000 + 41]), quint8(6));
    CatalogueFile catalogue(path);
    // Page 8 reads back equal to the page written, down to the price in the last slot, index 7.
    QVERIFY(catalogue.read(8) == page);
    QCOMPARE(catalogue.read(8).riquadri[7][TRiquadro::Prezzo], QStringLiteral("€ 990,00"));
}

void TestRecordFiles::readPastTheEndFails()
{
    TestFolder dir;
    ArchiveFile archive(dir.path());
    archive.append(cardNamed(QStringLiteral("One")));
    // Record numbers run from 1 to the count, so both 0 and 2 throw for a one-record archive, and
    // overwrite past the end throws instead of appending.
    QVERIFY_THROWS_EXCEPTION(StorageError, archive.read(2));
    QVERIFY_THROWS_EXCEPTION(StorageError, archive.read(0));
    QVERIFY_THROWS_EXCEPTION(StorageError, archive.overwrite(2, cardNamed(QStringLiteral("x"))));
}

QTEST_GUILESS_MAIN(TestRecordFiles)
#include "tst_recordfiles.moc"
