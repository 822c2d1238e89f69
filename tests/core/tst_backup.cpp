/*
 * Tests the backup and restore of a program folder, where BackupMaker writes a ZIP with a manifest
 * and BackupRestore writes it back into the folder. Each test fills a fresh TestFolder with cards,
 * a catalogue, photos and documents, then backs it up into a separate temporary folder. It
 * compares folderChecksums maps before and after. Local helpers write ZIPs directly with
 * libarchive so restore can be fed malformed, foreign or misleading archives, and read compression
 * methods straight from the central directory. Every refusal is checked through
 * BackupOutcome.problem and must leave the folder's files and subfolders exactly as they were.
 */
#include "core/archivefile.h"
#include "core/backup/backupmaker.h"
#include "core/backup/backupmanifest.h"
#include "core/backup/backuprestore.h"
#include "core/backup/folderuse.h"
#include "core/backup/zipreader.h"
#include "core/cataloguefile.h"

#include "filesizelimit.h"
#include "folderchecksums.h"
#include "otherworkstation.h"
#include "testfolder.h"
#include "testrecords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QtEndian>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

// Lets BackupProblem be a QTest data column, read back with QFETCH in
// badBackupsAreRefusedAndNothingChanges.
Q_DECLARE_METATYPE(BackupProblem)

namespace {

// Given to both maker and restore and written into hand-made manifests; a manifest saying "99.0"
// instead must be refused as NewerVersion.
const QString Version = QStringLiteral("1.0");

// A program folder as a seller's looks: cards, a catalogue, photos, a document with an
// accented name, the password store.
void fill(const TestFolder& folder)
{
    // Two cards, so that after a restore reading record 2 must give back the second, accented
    // name.
    TestRecords::writeArchive(folder.path(), {TestRecords::cardNamed(QStringLiteral("Armadio noce")),
                                              TestRecords::cardNamed(QStringLiteral("Comò laccato"))});
    CatalogueFile(folder.file(QStringLiteral("Primavera.cat"))).append(TPaginaCatalogo());
    QDir(folder.path()).mkpath(QStringLiteral("Catalogo"));
    QDir(folder.path()).mkpath(QStringLiteral("Documenti_Allegati"));
    // The photo and the PDF are the entries picturesStoredRecordsCompressed expects stored without
    // compression (method 0).
    folder.write(QStringLiteral("Catalogo/1.jpg"), TestImages::jpeg(TestImages::quarters(QSize(64, 48))));
    // The accented file name checks that non-ASCII names survive the ZIP both ways.
    folder.write(QStringLiteral("Documenti_Allegati/Scheda tecnica più.pdf"),
                 QByteArray("%PDF-1.4 ") + QByteArray(5000, 'x'));
    folder.write(QStringLiteral("unins000.dll"), QByteArray(300, '\x11'));
}

// One entry for writeZip; type defaults to a regular file, and for AE_IFLNK the bytes hold the
// link target instead of contents.
struct ZipEntry {
    QString name;
    QByteArray bytes;
    mode_t type = AE_IFREG;
};

// A ZIP as any tool could write it, hostile ones included.
void writeZip(const QString& path, const QList<ZipEntry>& entries)
{
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    // Names are written as UTF-8, which is also how methods() decodes them with fromUtf8.
    archive_write_set_format_option(zip, "zip", "hdrcharset", "UTF-8");
    // A failing QVERIFY here only returns from writeZip, but the failure is still recorded against
    // the running test.
    QVERIFY(archive_write_open_filename(zip, QFile::encodeName(path).constData()) == ARCHIVE_OK);
    for (const ZipEntry& item : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, item.name.toUtf8().constData());
        archive_entry_set_filetype(entry, item.type);
        archive_entry_set_perm(entry, 0644);
        // A link gets its target and no size, so no data follows its header.
        if (item.type == AE_IFLNK)
            archive_entry_set_symlink(entry, item.bytes.constData());
        else
            archive_entry_set_size(entry, item.bytes.size());
        archive_write_header(zip, entry);
        // Only regular files carry a body; a link entry is header only.
        if (item.type == AE_IFREG)
            archive_write_data(zip, item.bytes.constData(), size_t(item.bytes.size()));
        archive_entry_free(entry);
    }
    archive_write_free(zip);
}

// Builds manifest bytes listing each entry's name, byte size and hex SHA-256, so a test can list
// entries that differ from what the ZIP actually stores.
QByteArray manifestOf(const QList<ZipEntry>& entries, const QString& version = Version)
{
    BackupManifest manifest;
    manifest.program = QStringLiteral("Velmora");
    manifest.version = version;
    manifest.date = QDateTime::currentDateTimeUtc();
    for (const ZipEntry& entry : entries)
        manifest.files.append({entry.name, entry.bytes.size(),
                               QCryptographicHash::hash(entry.bytes, QCryptographicHash::Sha256).toHex()});
    return manifest.encode();
}

// Each entry's compression method, from the ZIP's central directory.
QMap<QString, int> methods(const QByteArray& zip)
{
    QMap<QString, int> found;
    // Each central directory header starts with "PK\x01\x02"; as little-endian fields, the method
    // sits at offset 10, the name length at 28, and the name starts after the 46-byte fixed part.
    // Method 0 is stored, 8 is deflate. The search resumes at at + 4 so the same signature is not
    // found again.
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4)) {
        const int method = qFromLittleEndian<quint16>(zip.constData() + at + 10);
        const int nameLength = qFromLittleEndian<quint16>(zip.constData() + at + 28);
        found.insert(QString::fromUtf8(zip.mid(at + 46, nameLength)), method);
    }
    return found;
}

BackupOutcome backUp(const QString& folder, const QString& zip, const BackupProgress& progress = {})
{
    return BackupMaker::make({folder, zip, Version, {}, progress});
}

// keepAs is where restore first keeps a copy of the current state; the trailing nullptr is the
// slot where restoreRefusedWhileTheFolderIsInUse passes its own FolderUse.
BackupOutcome restoreFrom(const QString& folder, const QString& zip, const QString& keepAs = {})
{
    return BackupRestore::restore({folder, zip, Version, keepAs, {}, {}, nullptr});
}

} // namespace

class TestBackup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backupThenRestoreGivesIdenticalFiles();
    void picturesStoredRecordsCompressed();
    void manifestListsEveryFile();
    void failedBackupLeavesNoFile_data();
    void failedBackupLeavesNoFile();
    void backupWaitsForAnotherWorkstationsSave();
    void badBackupsAreRefusedAndNothingChanges_data();
    void badBackupsAreRefusedAndNothingChanges();
    void restoreKeepsTheCurrentStateFirst();
    void restoreOnAFullDiskChangesNothing();
    void restoreRefusedWhileTheFolderIsInUse();
    void restoreRemovesFilesTheBackupDoesNotHave();
};

void TestBackup::backupThenRestoreGivesIdenticalFiles()
{
    TestFolder folder;
    fill(folder);
    const QMap<QString, QByteArray> before = folderChecksums(folder.path());
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(QStringLiteral("copia.zip"));
    const BackupOutcome made = backUp(folder.path(), zip);
    QVERIFY2(made, qPrintable(made.detail));

    // With the folder wiped and recreated empty, restore must rebuild every subfolder and file
    // from the ZIP alone.
    QVERIFY(QDir(folder.path()).removeRecursively());
    QVERIFY(QDir().mkpath(folder.path()));
    const BackupOutcome restored = restoreFrom(folder.path(), zip);
    QVERIFY2(restored, qPrintable(restored.detail));
    QCOMPARE(folderChecksums(folder.path()), before);
    // Besides equal bytes, the records must still read as cards.
    QCOMPARE(ArchiveFile(folder.path()).read(2)[TSchedaArredo::Nome], QStringLiteral("Comò laccato"));
}

void TestBackup::picturesStoredRecordsCompressed()
{
    TestFolder folder;
    fill(folder);
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(QStringLiteral("copia.zip"));
    QVERIFY(backUp(folder.path(), zip));
    QFile file(zip);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QMap<QString, int> found = methods(file.readAll());
    // The -1 default tells a missing entry apart from any real method number.
    QCOMPARE(found.value(QStringLiteral("Catalogo/1.jpg"), -1), 0);
    QCOMPARE(found.value(QStringLiteral("Documenti_Allegati/Scheda tecnica più.pdf"), -1), 0);
    QCOMPARE(found.value(ArchiveFile::FileName, -1), 8);
    QCOMPARE(found.value(QStringLiteral("Primavera.cat"), -1), 8);
}

void TestBackup::manifestListsEveryFile()
{
    TestFolder folder;
    fill(folder);
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(QStringLiteral("copia.zip"));
    QVERIFY(backUp(folder.path(), zip));
    QFile file(zip);
    QVERIFY(file.open(QIODevice::ReadOnly));
    ZipReader reader(file.handle());
    std::optional<BackupManifest> manifest;
    while (const std::optional<ZipReader::Entry> entry = reader.next()) {
        if (entry->name == BackupManifest::FileName)
            manifest = BackupManifest::decode(reader.read(1 << 20));
    }
    QVERIFY(manifest);
    QCOMPARE(manifest->version, Version);
    QMap<QString, QByteArray> listed;
    for (const BackupManifest::File& entry : manifest->files) {
        listed.insert(entry.name, entry.sha256);
        // Each listed size must match the file on disk.
        QCOMPARE(entry.size, QFileInfo(folder.file(entry.name)).size());
    }
    // Names and checksums must equal the folder's own map, so the manifest lists no file too few
    // or too many; the manifest itself, not being in the folder, is not listed.
    QCOMPARE(listed, folderChecksums(folder.path()));
}

void TestBackup::failedBackupLeavesNoFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("stopped by the user") << "stop";
    QTest::newRow("full disk") << "full";
    QTest::newRow("a folder where the ZIP goes") << "folder";
}

void TestBackup::failedBackupLeavesNoFile()
{
    QFETCH(QString, how);
    TestFolder folder;
    fill(folder);
    // A 3 << 20 = 3,145,728-byte photo makes the backup larger than the 1 MiB limit below and long
    // enough for more than one progress report.
    folder.write(QStringLiteral("Catalogo/2.jpg"), QByteArray(3 << 20, 'j'));
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(QStringLiteral("copia.zip"));
    BackupOutcome outcome;
    if (how == u"stop") {
        int calls = 0;
        // The first call makes calls 1 and returns true, the second makes it 2 and returns false,
        // so the backup is stopped at its second report.
        outcome = backUp(folder.path(), zip, [&calls](qint64, qint64) { return ++calls < 2; });
        QCOMPARE(outcome.problem, BackupProblem::Stopped);
    } else if (how == u"full") {
        // The limit object lives to the end of this branch only; 1 << 20 is 1,048,576 bytes, below
        // the 3 MiB photo alone.
        const FileSizeLimit full(1 << 20);
        outcome = backUp(folder.path(), zip);
        QCOMPARE(outcome.problem, BackupProblem::CannotWrite);
    } else {
        // A directory stands where the ZIP should go; the rmdir below succeeds only if it is still
        // empty, so the backup must have put nothing inside it.
        QVERIFY(QDir().mkpath(zip));
        outcome = backUp(folder.path(), zip);
        QCOMPARE(outcome.problem, BackupProblem::CannotWrite);
        QVERIFY(QFileInfo(zip).isDir());
        QVERIFY(QDir().rmdir(zip));
    }
    // No file, hidden ones included, may remain beside where the ZIP would be: neither the ZIP nor
    // any partial or temporary file.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestBackup::backupWaitsForAnotherWorkstationsSave()
{
    TestFolder folder;
    fill(folder);
    // A 200 ms lock wait makes the Busy case return quickly; the usual 5000 ms is set back at the
    // end.
    RecordFile::setLockWait(std::chrono::milliseconds(200));
    // The other workstation holds the archive file locked, as during a save.
    OtherWorkstation other({QStringLiteral("hold"), folder.file(ArchiveFile::FileName)});
    QVERIFY(other.started());
    QVERIFY(other.locked());
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(QStringLiteral("copia.zip"));
    // While the lock is held the backup must give Busy and leave no ZIP.
    QCOMPARE(backUp(folder.path(), zip).problem, BackupProblem::Busy);
    QVERIFY(!QFile::exists(zip));
    other.kill();
    // Once the other side is killed its lock is gone and the same backup succeeds.
    QVERIFY(backUp(folder.path(), zip));
    RecordFile::setLockWait(std::chrono::milliseconds(5000));
}

void TestBackup::badBackupsAreRefusedAndNothingChanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<BackupProblem>("problem");
    QTest::newRow("not a ZIP") << "text" << BackupProblem::NotABackup;
    QTest::newRow("a ZIP that is not a backup") << "plain zip" << BackupProblem::NotABackup;
    QTest::newRow("manifest of another program") << "foreign manifest" << BackupProblem::NotABackup;
    QTest::newRow("cut short") << "cut" << BackupProblem::NotABackup;
    QTest::newRow("a changed byte") << "changed byte" << BackupProblem::Damaged;
    QTest::newRow("a wrong checksum") << "wrong checksum" << BackupProblem::Damaged;
    QTest::newRow("a zip bomb") << "bomb" << BackupProblem::Damaged;
    QTest::newRow("a name with ..") << "dotdot" << BackupProblem::UnsafeName;
    QTest::newRow("an absolute name") << "absolute" << BackupProblem::UnsafeName;
    QTest::newRow("a link") << "link" << BackupProblem::UnsafeName;
    QTest::newRow("a file the manifest does not list") << "unlisted" << BackupProblem::UnsafeName;
    QTest::newRow("a listed file missing") << "missing" << BackupProblem::Incomplete;
    QTest::newRow("made by a newer version") << "newer" << BackupProblem::NewerVersion;
    QTest::newRow("larger than the free space") << "huge" << BackupProblem::NoSpace;
}

// For each kind a bad ZIP is written at the same path, then restored with a keep-as path; the
// expected problem must come back and the folder must stay unchanged.
void TestBackup::badBackupsAreRefusedAndNothingChanges()
{
    QFETCH(QString, kind);
    QFETCH(BackupProblem, problem);
    TestFolder folder;
    fill(folder);
    const QMap<QString, QByteArray> before = folderChecksums(folder.path());
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(QStringLiteral("copia.zip"));
    // A record-sized block of 'c' under the archive file's name; its content need not be a valid
    // card for these checks.
    const ZipEntry card{ArchiveFile::FileName, QByteArray(TSchedaArredo::Size, 'c')};
    // Writes the stored entries plus a manifest built from the listed ones; the two lists differ
    // on purpose in several cases.
    const auto backupOf = [&](const QList<ZipEntry>& listed, const QList<ZipEntry>& stored, const QString& version) {
        QList<ZipEntry> entries = stored;
        entries.append({BackupManifest::FileName, manifestOf(listed, version)});
        writeZip(zip, entries);
    };
    if (kind == u"text") {
        QFile text(zip);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("questa non è una copia");
    } else if (kind == u"plain zip") {
        writeZip(zip, {card});
    } else if (kind == u"foreign manifest") {
        // The manifest carries only a program field with another name.
        writeZip(zip, {card, {BackupManifest::FileName, QByteArray("{\"program\":\"Altro\"}")}});
    } else if (kind == u"cut" || kind == u"changed byte") {
        QVERIFY(backUp(folder.path(), zip));
        QFile file(zip);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        if (kind == u"cut") {
            // Halving the ZIP cuts off the central directory kept at its end.
            bytes.truncate(bytes.size() / 2);
        } else {
            // A byte inside the stored photo's data.
            const qsizetype at = bytes.indexOf("\xff\xd8\xff");
            QVERIFY(at > 0);
            // Flips bit 0x40 of a byte 100 bytes after the JPEG start marker; the photo is stored
            // uncompressed, so the ZIP still opens but that entry's checksum no longer matches,
            // giving Damaged.
            bytes[at + 100] = char(bytes[at + 100] ^ 0x40);
        }
        // Emptying the file before writing replaces its contents in place.
        file.resize(0);
        file.write(bytes);
    } else if (kind == u"wrong checksum") {
        ZipEntry changed = card;
        // The stored card has one byte changed while the manifest keeps the original's checksum.
        changed.bytes[10] = 'x';
        backupOf({card}, {changed}, Version);
    } else if (kind == u"bomb") {
        // Listed as a few bytes, inflating to 64 MB of zeros.
        const ZipEntry big{ArchiveFile::FileName, QByteArray(64 << 20, '\0')};
        // The manifest lists 10 bytes while the stored entry is 64 << 20 = 67,108,864 bytes of
        // zeros, which deflate to a small entry.
        backupOf({{ArchiveFile::FileName, QByteArray(10, '\0')}}, {big}, Version);
    } else if (kind == u"dotdot" || kind == u"absolute") {
        // Names that point outside the folder, with a manifest listing nothing.
        const ZipEntry outside{kind == u"dotdot" ? QStringLiteral("../fuori.txt") : QStringLiteral("/tmp/fuori.txt"),
                               "x"};
        writeZip(zip, {outside, {BackupManifest::FileName, manifestOf({})}});
    } else if (kind == u"link") {
        // A link named like a real photo, pointing outside the folder.
        writeZip(zip, {{QStringLiteral("Catalogo/1.jpg"), "/etc/passwd", AE_IFLNK},
                       {BackupManifest::FileName, manifestOf({})}});
    } else if (kind == u"unlisted") {
        // The card is stored but the manifest lists nothing.
        backupOf({}, {card}, Version);
    } else if (kind == u"missing") {
        // The manifest lists the card and a photo, but only the card is stored.
        backupOf({card, {QStringLiteral("Catalogo/1.jpg"), "jpeg"}}, {card}, Version);
    } else if (kind == u"newer") {
        backupOf({card}, {card}, QStringLiteral("99.0"));
    } else if (kind == u"huge") {
        BackupManifest manifest;
        manifest.program = QStringLiteral("Velmora");
        manifest.version = Version;
        manifest.date = QDateTime::currentDateTimeUtc();
        // 1 << 52 = 4,503,599,627,370,496 bytes, far above any free space, so restore must refuse
        // with NoSpace.
        manifest.files.append({ArchiveFile::FileName, qint64(1) << 52, QByteArray(64, 'a')});
        writeZip(zip, {card, {BackupManifest::FileName, manifest.encode()}});
    }
    const QString keepAs = elsewhere.filePath(QStringLiteral("prima.zip"));
    const BackupOutcome outcome = restoreFrom(folder.path(), zip, keepAs);
    QCOMPARE(outcome.problem, problem);
    // Both the files and the set of subfolders must be as before, with no folder left behind from
    // a partial restore.
    QCOMPARE(folderChecksums(folder.path()), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("Catalogo"), QStringLiteral("Documenti_Allegati")}));
    // Nothing named fuori.txt may appear in the temporary folder.
    QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("fuori.txt"))));
}

void TestBackup::restoreKeepsTheCurrentStateFirst()
{
    TestFolder folder;
    fill(folder);
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(QStringLiteral("copia.zip"));
    QVERIFY(backUp(folder.path(), zip));
    // A third card makes the current state differ from the backup.
    ArchiveFile(folder.path()).append(TestRecords::cardNamed(QStringLiteral("Sedia nuova")));
    const QMap<QString, QByteArray> current = folderChecksums(folder.path());

    // The kept copy goes into a subfolder that does not exist yet.
    const QString keepAs = elsewhere.filePath(QStringLiteral("copie/prima.zip"));
    QVERIFY(restoreFrom(folder.path(), zip, keepAs));
    // Two cards means the backup's state came back.
    QCOMPARE(ArchiveFile(folder.path()).count(), 2);
    // The state before the restore comes back whole from the copy kept first.
    QVERIFY(restoreFrom(folder.path(), keepAs));
    QCOMPARE(folderChecksums(folder.path()), current);
}

void TestBackup::restoreOnAFullDiskChangesNothing()
{
    TestFolder source;
    fill(source);
    // A 2 << 20 = 2,097,152-byte photo makes the backup larger than the 1 MiB limit below.
    source.write(QStringLiteral("Catalogo/2.jpg"), QByteArray(2 << 20, 'j'));
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(QStringLiteral("copia.zip"));
    QVERIFY(backUp(source.path(), zip));

    TestFolder folder;
    fill(folder);
    const QMap<QString, QByteArray> before = folderChecksums(folder.path());
    {
        // The limit holds only inside this block, so the checks after it run without it.
        const FileSizeLimit full(1 << 20);
        QCOMPARE(restoreFrom(folder.path(), zip).problem, BackupProblem::CannotWrite);
    }
    QCOMPARE(folderChecksums(folder.path()), before);
    // Still exactly the two subfolders fill() made.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

void TestBackup::restoreRefusedWhileTheFolderIsInUse()
{
    TestFolder folder;
    fill(folder);
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(QStringLiteral("copia.zip"));
    QVERIFY(backUp(folder.path(), zip));
    ArchiveFile(folder.path()).append(TestRecords::cardNamed(QStringLiteral("Sedia nuova")));
    {
        // Another use shares the folder, so a restore with no use of its own is refused and the
        // three cards stay.
        FolderUse other(folder.path());
        QVERIFY(other.share());
        QCOMPARE(restoreFrom(folder.path(), zip).problem, BackupProblem::InUse);
        QCOMPARE(ArchiveFile(folder.path()).count(), 3);
        // This program's own use becomes the sole one for its restore, and is shared again after.
        FolderUse mine(folder.path());
        QVERIFY(mine.share());
        QCOMPARE(BackupRestore::restore({folder.path(), zip, Version, {}, {}, {}, &mine}).problem,
                 BackupProblem::InUse);
    }
    // Both earlier uses are released here, so this one is the only use and the restore goes ahead.
    FolderUse mine(folder.path());
    QVERIFY(mine.share());
    QVERIFY(BackupRestore::restore({folder.path(), zip, Version, {}, {}, {}, &mine}));
    QCOMPARE(ArchiveFile(folder.path()).count(), 2);
    // A second use can still share afterwards, so restore did not leave the folder held by this
    // program alone.
    FolderUse other(folder.path());
    QVERIFY(other.share());
}

void TestBackup::restoreRemovesFilesTheBackupDoesNotHave()
{
    TestFolder folder;
    fill(folder);
    QTemporaryDir elsewhere;
    const QString zip = elsewhere.filePath(QStringLiteral("copia.zip"));
    QVERIFY(backUp(folder.path(), zip));
    const QMap<QString, QByteArray> before = folderChecksums(folder.path());
    // A catalogue and a photo added after the backup must be removed by restore for the checksums
    // to match again.
    CatalogueFile(folder.file(QStringLiteral("Estate.cat"))).append(TPaginaCatalogo());
    folder.write(QStringLiteral("Catalogo/9.jpg"), "nuova");
    QVERIFY(restoreFrom(folder.path(), zip));
    QCOMPARE(folderChecksums(folder.path()), before);
}

WORKSTATION_TEST_MAIN(TestBackup, QCoreApplication)
#include "tst_backup.moc"
