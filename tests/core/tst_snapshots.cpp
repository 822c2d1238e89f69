/*
 * Tests daily snapshots of the program folder, taken into a separate copies folder with one
 * subfolder per day named yyyy-MM-dd. A file unchanged since the previous snapshot is a hard link
 * to it, and a changed one is a new file. A snapshot is restored through BackupRestore like a
 * backup. A damaged snapshot is refused, leaving the program folder as it was. Pruning keeps a
 * fixed set of days, and a failed snapshot leaves nothing.
 */
#include "core/archivefile.h"
#include "core/backup/backuprestore.h"
#include "core/backup/snapshots.h"

#include "filesizelimit.h"
#include "folderchecksums.h"
#include "testfolder.h"
#include "testrecords.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

const QString Version = QStringLiteral("1.0");
const QDate Monday(2026, 12, 7);

ino_t inode(const QString& path)
{
    struct stat info {};
    // Returns the inode number of path, or 0 when stat fails; two paths with the same inode are
    // links to one file.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

class TestSnapshots : public QObject {
    Q_OBJECT

private:
    TestFolder m_folder;
    QTemporaryDir m_copies;

    Snapshots::Result take(const QDate& day)
    {
        return Snapshots::takeDaily({m_folder.path(), m_copies.path(), Version, day});
    }
    QString snapshot(const QDate& day, const QString& name = {}) const
    {
        // Gives the path inside a day's folder for a name relative to the snapshot; with no name,
        // the folder itself.
        return m_copies.filePath(day.toString(QStringLiteral("yyyy-MM-dd"))) +
               (name.isEmpty() ? QString() : u'/' + name);
    }

private Q_SLOTS:
    void init()
    {
        // Both folders are members, made once for every test function, so each test empties the
        // copies and writes again a one-card archive and a 100000-byte photo.
        QDir(m_copies.path()).removeRecursively();
        QDir().mkpath(m_copies.path());
        QFile::remove(m_folder.file(ArchiveFile::FileName));
        TestRecords::writeArchive(m_folder.path(), {TestRecords::cardNamed(QStringLiteral("Tavolo"))});
        m_folder.write(QStringLiteral("Catalogo/1.jpg"), QByteArray(100000, 'j'));
    }

    void unchangedFilesAreLinkedChangedOnesCopied()
    {
        QCOMPARE(take(Monday), Snapshots::Result::Taken);
        // A snapshot holds the photo, the archive and a manifest file.
        QCOMPARE(folderChecksums(snapshot(Monday)).keys(),
                 (QStringList{QStringLiteral("Catalogo/1.jpg"), ArchiveFile::FileName,
                              QStringLiteral("velmora-copia.json")}));
        QCOMPARE(take(Monday), Snapshots::Result::AlreadyTaken);

        ArchiveFile(m_folder.path()).append(TestRecords::cardNamed(QStringLiteral("Sedia")));
        const QDate tuesday = Monday.addDays(1);
        QCOMPARE(take(tuesday), Snapshots::Result::Taken);
        // The photo did not change between Monday and Tuesday, so both snapshots share one inode;
        // the archive grew, so Tuesday's is a separate file.
        QCOMPARE(inode(snapshot(tuesday, QStringLiteral("Catalogo/1.jpg"))),
                 inode(snapshot(Monday, QStringLiteral("Catalogo/1.jpg"))));
        QVERIFY(inode(snapshot(tuesday, ArchiveFile::FileName)) != inode(snapshot(Monday, ArchiveFile::FileName)));
        QCOMPARE(ArchiveFile(snapshot(tuesday) + u'/').count(), 2);
        QCOMPARE(ArchiveFile(snapshot(Monday) + u'/').count(), 1);
        // Nothing of the program folder itself is linked: a later change there never reaches a snapshot.
        QVERIFY(inode(snapshot(tuesday, ArchiveFile::FileName)) != inode(m_folder.file(ArchiveFile::FileName)));
    }

    void snapshotIsRestoredLikeABackup()
    {
        QCOMPARE(take(Monday), Snapshots::Result::Taken);
        const QMap<QString, QByteArray> before = folderChecksums(m_folder.path());
        ArchiveFile(m_folder.path()).append(TestRecords::cardNamed(QStringLiteral("Sedia")));
        QVERIFY(QFile::remove(m_folder.file(QStringLiteral("Catalogo/1.jpg"))));
        QTemporaryDir kept;
        // Restoring Monday's snapshot must undo both the added card and the deleted photo. The
        // fourth field names a zip in a temporary folder.
        const BackupOutcome restored = BackupRestore::restore(
            {m_folder.path(), snapshot(Monday), Version, kept.filePath(QStringLiteral("prima.zip")), {}, {}, nullptr});
        QVERIFY2(restored, qPrintable(restored.detail));
        QCOMPARE(folderChecksums(m_folder.path()), before);
    }

    void damagedSnapshotIsRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("problem");
        QTest::newRow("a missing file") << "missing" << int(BackupProblem::Incomplete);
        QTest::newRow("a changed byte") << "changed" << int(BackupProblem::Damaged);
        QTest::newRow("a file turned into a link") << "link" << int(BackupProblem::UnsafeName);
        QTest::newRow("no manifest") << "manifest" << int(BackupProblem::NotABackup);
    }

    void damagedSnapshotIsRefused()
    {
        QFETCH(QString, damage);
        QFETCH(int, problem);
        QCOMPARE(take(Monday), Snapshots::Result::Taken);
        const QString photo = snapshot(Monday, QStringLiteral("Catalogo/1.jpg"));
        if (damage == u"missing") {
            QVERIFY(QFile::remove(photo));
        } else if (damage == u"changed") {
            QFile file(photo);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(500));
            QCOMPARE(file.write("x"), 1);
        } else if (damage == u"link") {
            QVERIFY(QFile::remove(photo));
            // The link points at a file with the same contents, yet the restore still refuses it
            // as an unsafe name.
            QVERIFY(QFile::link(m_folder.file(QStringLiteral("Catalogo/1.jpg")), photo));
        } else {
            QVERIFY(QFile::remove(snapshot(Monday, QStringLiteral("velmora-copia.json"))));
        }
        ArchiveFile(m_folder.path()).append(TestRecords::cardNamed(QStringLiteral("Sedia")));
        // The checksums are taken after the extra card is added, so a refused restore must leave
        // that card in place.
        const QMap<QString, QByteArray> before = folderChecksums(m_folder.path());
        const BackupOutcome outcome =
            BackupRestore::restore({m_folder.path(), snapshot(Monday), Version, {}, {}, {}, nullptr});
        QCOMPARE(int(outcome.problem), problem);
        QCOMPARE(folderChecksums(m_folder.path()), before);
    }

    void onlySevenDailyAndFourWeeklyAreKept()
    {
        // Sixty days of snapshots, as a folder used every day for two months leaves them.
        const QDate last(2026, 12, 13); // a Sunday
        // Only empty dated folders are made: prune needs no contents.
        for (int i = 0; i < 60; ++i)
            QVERIFY(QDir().mkpath(snapshot(last.addDays(-i))));
        Snapshots::prune(m_copies.path());
        QStringList kept = QDir(m_copies.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // The seven newest days are kept, plus the four Sundays before them.
        QCOMPARE(kept, (QStringList{"2026-11-15", "2026-11-22", "2026-11-29", "2026-12-06", "2026-12-07", "2026-12-08",
                                    "2026-12-09", "2026-12-10", "2026-12-11", "2026-12-12", "2026-12-13"}));
    }

    void aFailedSnapshotLeavesNothing()
    {
        // A 3 MiB photo cannot be copied under a 1 MiB file size limit, so the snapshot fails
        // partway.
        m_folder.write(QStringLiteral("Catalogo/2.jpg"), QByteArray(3 << 20, 'k'));
        {
            const FileSizeLimit full(1 << 20);
            QCOMPARE(take(Monday), Snapshots::Result::Failed);
        }
        // No day folder may remain, not even a hidden or partial one.
        QCOMPARE(QDir(m_copies.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // The extra photo is removed by hand because m_folder outlives this test and init does not
        // remove it.
        QVERIFY(QFile::remove(m_folder.file(QStringLiteral("Catalogo/2.jpg"))));
    }
};

QTEST_GUILESS_MAIN(TestSnapshots)
#include "tst_snapshots.moc"
