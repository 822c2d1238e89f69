/*
 * Runs the built executable as a child process with no display variables, to back up a data folder
 * to a ZIP and restore it. initTestCase fills the data folder once with an archive of two cards, a
 * catalogue file, a JPEG and one more file. Later tests share that folder and the output folder,
 * which is the child's working directory, so relative ZIP names land there. The round trip
 * compares per-file checksums, the failure table checks status, error text and that nothing
 * changed, and the last test expects a refusal while the folder is shared.
 */
#include "core/archivefile.h"
#include "core/backup/folderuse.h"

#include "folderchecksums.h"
#include "testfolder.h"
#include "testrecords.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

namespace {

// Outcome of one run. The defaults, status -1 and empty text, are what velmora returns when the
// child does not finish in time.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

} // namespace

// The backup and the restore as a nightly job or a technician runs them: the program
// itself, with no display.
class TestBackupCommand : public QObject {
    Q_OBJECT

private:
    // Data folder, passed to the child with --cartella.
    TestFolder m_data;
    // Working directory of the child, so relative ZIP names are created and read here.
    TestFolder m_out;
    // Given to the child as XDG_DATA_HOME, so the automatic copies kept by a restore go under this
    // temporary directory.
    QTemporaryDir m_userData;

    Run velmora(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Dropping the display and platform variables keeps the child off any screen.
        // VELMORA_CARTELLA is dropped so that only --cartella chooses the data folder.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VELMORA_CARTELLA"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_userData.path());
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_out.path());
        process.start(QStringLiteral(VELMORA_EXECUTABLE), arguments);
        // Two minutes. A longer run yields the default Run, whose status -1 fails every status
        // check.
        if (!process.waitForFinished(120000))
            return {};
        // A crash also reports -1, because exitCode is only meaningful after a normal exit.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    QStringList folderOption() const { return {QStringLiteral("--cartella"), m_data.path()}; }

private Q_SLOTS:
    void initTestCase()
    {
        TestRecords::writeArchive(m_data.path(), {TestRecords::cardNamed(QStringLiteral("Divano angolare")),
                                                  TestRecords::cardNamed(QStringLiteral("Poltrona"))});
        m_data.write(QStringLiteral("Primavera.cat"), QByteArray(5000, '\0'));
        QDir(m_data.path()).mkpath(QStringLiteral("Catalogo"));
        m_data.write(QStringLiteral("Catalogo/1.jpg"), TestImages::jpeg(TestImages::quarters(QSize(80, 60))));
        m_data.write(QStringLiteral("unins000.dll"), QByteArray(48, '\x22'));
    }

    void backupDeleteRestoreGivesTheSameFiles()
    {
        // Checksums keyed by file name inside the data folder. The keys drive the deletion below,
        // and equal maps after the restore mean the same names with the same bytes.
        const QMap<QString, QByteArray> before = folderChecksums(m_data.path());
        const Run backup =
            velmora(folderOption() + QStringList{QStringLiteral("--copia-di-sicurezza"), QStringLiteral("copia.zip")});
        QCOMPARE(backup.err, QString());
        QCOMPARE(backup.status, 0);
        QCOMPARE(backup.out, QStringLiteral("Copia di sicurezza completata\n"));

        // unzip, as a user would check it elsewhere.
        QProcess unzip;
        // -tq tests every entry quietly, so exit code 0 means the archive reads back with a
        // separate tool.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), m_out.file(QStringLiteral("copia.zip"))});
        QVERIFY2(unzip.waitForFinished(60000), "unzip did not run (scripts/setup --tests installs it)");
        QCOMPARE(unzip.exitCode(), 0);

        // Every backed-up file is deleted, so the restore must recreate all of them. A failed
        // remove means a checksum key did not name a real file.
        for (const QString& name : before.keys())
            QVERIFY(QFile::remove(m_data.file(name)));
        const Run restore =
            velmora(folderOption() + QStringList{QStringLiteral("--ripristina"), QStringLiteral("copia.zip")});
        QCOMPARE(restore.err, QString());
        QCOMPARE(restore.status, 0);
        QVERIFY(restore.out.startsWith(QStringLiteral("Ripristino completato.")));
        QCOMPARE(folderChecksums(m_data.path()), before);
        // The state before the restore, kept among the automatic copies.
        QDirIterator kept(m_userData.path() + QStringLiteral("/velmora/copie"), {QStringLiteral("*.zip")}, QDir::Files,
                          QDirIterator::Subdirectories);
        QVERIFY(kept.hasNext());
    }

    void failuresSayWhyAndChangeNothing_data()
    {
        // Each row holds the arguments that follow --cartella and the expected exit status. Status
        // 2 marks a command line that cannot be parsed, and 1 a failure the program explains.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        // Only the start of standard error is compared against this text.
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << QStringList{QStringLiteral("--copia-di-sicurezza")} << 2
                                 << "velmora: la riga di comando non è valida";
        QTest::newRow("both at once") << QStringList{QStringLiteral("--copia-di-sicurezza"), QStringLiteral("a.zip"),
                                                     QStringLiteral("--ripristina"), QStringLiteral("b.zip")}
                                      << 2 << "velmora: la riga di comando non è valida";
        // The test body creates cartella.zip as a directory, so the backup cannot be written
        // there.
        QTest::newRow("a folder where the ZIP goes")
            << QStringList{QStringLiteral("--copia-di-sicurezza"), QStringLiteral("cartella.zip")} << 1
            << "velmora: Attenzione: non è possibile scrivere la copia di sicurezza.";
        // testo.zip holds a line of plain text, not a backup.
        QTest::newRow("not a backup") << QStringList{QStringLiteral("--ripristina"), QStringLiteral("testo.zip")} << 1
                                      << "velmora: Attenzione: il file scelto non è una copia di sicurezza di Velmora.";
        QTest::newRow("a missing file") << QStringList{QStringLiteral("--ripristina"), QStringLiteral("manca.zip")} << 1
                                        << "velmora: Attenzione: non è possibile leggere il file scelto.";
    }

    void failuresSayWhyAndChangeNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Both entries are made before the listing below is taken, so they count as existing
        // content that must survive the run unchanged.
        QDir(m_out.path()).mkpath(QStringLiteral("cartella.zip"));
        m_out.write(QStringLiteral("testo.zip"), "non sono una copia");
        const QMap<QString, QByteArray> before = folderChecksums(m_data.path());
        const QStringList outBefore = QDir(m_out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const Run run = velmora(folderOption() + arguments);
        QCOMPARE(run.status, status);
        // The message is only a prefix, so the program may add detail after it.
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(folderChecksums(m_data.path()), before);
        // The output folder must list the same entries afterwards, so a failed backup leaves no
        // partial ZIP behind.
        QCOMPARE(QDir(m_out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), outBefore);
    }

    void restoreRefusedWhileAnotherWorkstationUsesTheFolder()
    {
        // A backup is taken first and a card is appended afterwards, so a restore that went ahead
        // would change the archive file's checksum.
        QVERIFY(velmora(folderOption() + QStringList{QStringLiteral("--copia-di-sicurezza"), QStringLiteral("c.zip")})
                    .status == 0);
        ArchiveFile(m_data.path()).append(TestRecords::cardNamed(QStringLiteral("Nuova")));
        const QMap<QString, QByteArray> before = folderChecksums(m_data.path());
        // other holds a share on the folder, as another workstation would, and stays in scope
        // while the restore runs.
        FolderUse other(m_data.path());
        QVERIFY(other.share());
        const Run run = velmora(folderOption() + QStringList{QStringLiteral("--ripristina"), QStringLiteral("c.zip")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("velmora: Attenzione: la cartella dei dati è in uso")),
                 qPrintable(run.err));
        // The folder still holds the appended card, untouched by the refused restore.
        QCOMPARE(folderChecksums(m_data.path()), before);
    }
};

QTEST_GUILESS_MAIN(TestBackupCommand)
#include "tst_backupcommand.moc"
