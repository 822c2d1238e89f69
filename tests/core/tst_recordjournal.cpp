#include "core/archivefile.h"
#include "core/recordjournal.h"
#include "core/storageerror.h"

#include "filesizelimit.h"
#include "otherworkstation.h"
#include "testfolder.h"
#include "testrecords.h"

#include <QThread>
#include <QtTest>

namespace {

TSchedaArredo card(const QString& name) { return TestRecords::cardNamed(name); }

template <class Folder> QByteArray archiveBytes(const Folder& folder) { return folder.read(ArchiveFile::FileName); }

// The loops over every byte sync thousands of times: in memory where the machine offers it,
// so they take seconds, not minutes. What they check does not depend on the disk.
class MemoryFolder {
public:
    MemoryFolder()
        : m_dir((QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
                QStringLiteral("/velmora-XXXXXX"))
    {
    }
    QString path() const { return m_dir.path() + u'/'; }
    QString file(const QString& name) const { return path() + name; }
    QByteArray read(const QString& name) const
    {
        QFile file(this->file(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(this->file(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestRecordJournal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void overwriteCutAtEveryByteIsRolledBack();
    void journalCutAtEveryByteLeavesTheOldRecord();
    void fullDiskRefusesTheOverwrite();
    void killedWorkstationLeavesOneWholeRecord();
    void appendsNeedNoJournal();
};

// The state a cut overwrite leaves: the journal whole and synced, the new record written up
// to some byte. Opening the file puts the old record back, whatever that byte.
void TestRecordJournal::overwriteCutAtEveryByteIsRolledBack()
{
    MemoryFolder folder;
    TestRecords::writeArchive(folder.path(), {card(QStringLiteral("Primo")), card(QStringLiteral("Vecchio"))});
    const QByteArray before = archiveBytes(folder);
    const QByteArray fresh = card(QStringLiteral("Nuovo, tutto diverso")).encode();
    const QString path = folder.file(ArchiveFile::FileName);
    for (int cut = 0; cut <= TSchedaArredo::Size; ++cut) {
        QVERIFY(RecordJournal::write(path, TSchedaArredo::Size, before.mid(TSchedaArredo::Size)));
        QByteArray mixed = before;
        mixed.replace(TSchedaArredo::Size, cut, fresh.left(cut));
        folder.write(ArchiveFile::FileName, mixed);
        {
            ArchiveFile archive(folder.path());
            QCOMPARE(archive.read(2)[TSchedaArredo::Nome], QStringLiteral("Vecchio"));
        }
        QCOMPARE(archiveBytes(folder), before);
        QVERIFY(!QFile::exists(RecordJournal::pathFor(path)));
    }
}

// Cut while the journal itself was being written: the record was not touched yet, and the
// journal is only thrown away.
void TestRecordJournal::journalCutAtEveryByteLeavesTheOldRecord()
{
    MemoryFolder folder;
    TestRecords::writeArchive(folder.path(), {card(QStringLiteral("Vecchio"))});
    const QByteArray before = archiveBytes(folder);
    const QString path = folder.file(ArchiveFile::FileName);
    // A journal that claims another record at the same place, so a wrongly trusted cut
    // journal would show.
    QVERIFY(RecordJournal::write(path, 0, card(QStringLiteral("Sbagliato")).encode()));
    QFile journalFile(RecordJournal::pathFor(path));
    QVERIFY(journalFile.open(QIODevice::ReadOnly));
    const QByteArray journal = journalFile.readAll();
    journalFile.close();
    for (qsizetype cut = 0; cut < journal.size(); ++cut) {
        QFile partial(RecordJournal::pathFor(path));
        QVERIFY(partial.open(QIODevice::WriteOnly | QIODevice::Truncate));
        partial.write(journal.left(cut));
        partial.close();
        QCOMPARE(ArchiveFile(folder.path()).read(1)[TSchedaArredo::Nome], QStringLiteral("Vecchio"));
        QCOMPARE(archiveBytes(folder), before);
        QVERIFY(!QFile::exists(RecordJournal::pathFor(path)));
    }
}

void TestRecordJournal::fullDiskRefusesTheOverwrite()
{
    TestFolder folder;
    TestRecords::writeArchive(folder.path(), {card(QStringLiteral("Vecchio")), card(QStringLiteral("Altro"))});
    const QByteArray before = archiveBytes(folder);
    {
        // Room for the record in place, not for its journal.
        const FileSizeLimit full(TSchedaArredo::Size + 10);
        ArchiveFile archive(folder.path());
        QVERIFY_THROWS_EXCEPTION(StorageError, archive.overwrite(1, card(QStringLiteral("Nuovo"))));
    }
    QCOMPARE(archiveBytes(folder), before);
    QVERIFY(!QFile::exists(RecordJournal::pathFor(folder.file(ArchiveFile::FileName))));
}

void TestRecordJournal::killedWorkstationLeavesOneWholeRecord()
{
    TestFolder folder;
    TestRecords::writeArchive(folder.path(), {card(QStringLiteral("Primo")), card(QStringLiteral("Fermo"))});
    const QByteArray second = archiveBytes(folder).mid(TSchedaArredo::Size);
    for (int round = 0; round < 6; ++round) {
        OtherWorkstation other(
            {QStringLiteral("overwrite-cards"), folder.path(), QStringLiteral("1"), QStringLiteral("1000000")});
        QVERIFY(other.started());
        QVERIFY(other.says("started"));
        QThread::msleep(20 + 37 * round);
        other.kill();
        ArchiveFile archive(folder.path());
        const QString name = archive.read(1)[TSchedaArredo::Nome];
        QVERIFY2(name == u"Primo" || name == u"Secondo", qPrintable(name));
        QCOMPARE(archive.read(1), card(name));
        QCOMPARE(archiveBytes(folder).mid(TSchedaArredo::Size), second);
        QVERIFY(!QFile::exists(RecordJournal::pathFor(folder.file(ArchiveFile::FileName))));
    }
}

void TestRecordJournal::appendsNeedNoJournal()
{
    TestFolder folder;
    TestRecords::writeArchive(folder.path(), {card(QStringLiteral("Primo"))});
    // An incomplete tail, as a cut append leaves: not a record, and written over by the next.
    folder.write(ArchiveFile::FileName, archiveBytes(folder) + QByteArray(100, 'x'));
    ArchiveFile archive(folder.path());
    QCOMPARE(archive.count(), 1);
    QCOMPARE(archive.append(card(QStringLiteral("Secondo"))), 2);
    QCOMPARE(archive.read(2)[TSchedaArredo::Nome], QStringLiteral("Secondo"));
    QVERIFY(!QFile::exists(RecordJournal::pathFor(folder.file(ArchiveFile::FileName))));
}

WORKSTATION_TEST_MAIN(TestRecordJournal, QCoreApplication)
#include "tst_recordjournal.moc"
