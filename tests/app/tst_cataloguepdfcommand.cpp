/*
 * Runs the built executable headless with --pdf-catalogo, then checks the PDF it writes and the
 * errors it reports. initTestCase writes a three-page catalogue, a truncated fourth page, an empty
 * catalogue and a directory named like a PDF. Each run uses the output folder as its working
 * directory, and cleanup empties that folder after every test so its listing starts empty.
 * Successful runs are checked through PdfProbe. The failure table puts the real paths into
 * arguments and messages, then demands an exact error line and untouched folders.
 */
#include "pdfprobe.h"
#include "testcatalogue.h"
#include "testfolder.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Every file and folder under `folder`, with its size, so a run that must write nothing
// can be checked to have written nothing.
QStringList contents(const QString& folder)
{
    QStringList all;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // With folder ending in its separator, a 120-byte file Catalogo/x.jpg becomes
        // "Catalogo/x.jpg 120". Directories are listed too, with the size QFileInfo reports for
        // them.
        all << QStringLiteral("%1 %2").arg(it.filePath().mid(folder.size())).arg(it.fileInfo().size());
    }
    // Sorted, so two listings compare equal whatever order the iterator visits the entries in.
    all.sort();
    return all;
}

// Outcome of one run. The defaults are what velmora returns on a timeout.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

} // namespace

// The nightly job of a shop that publishes its catalogue: the program itself, started with
// "--pdf-catalogo", on a machine without a display.
class TestCataloguePdfCommand : public QObject {
    Q_OBJECT

private:
    // Data folder, read by every run; its path ends in a separator, which the failure messages
    // rely on.
    TestFolder m_data;
    // Working directory of the child and home of relative PDF names. cleanup empties it after
    // every test.
    TestFolder m_out;

    // The program with `arguments`, from the output folder, with no display and no Qt
    // platform set; `fileLimit` bytes, when given, is all a file of it may grow to.
    Run velmora(const QStringList& arguments, const QString& dataVariable = {}, rlim_t fileLimit = 0)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VELMORA_CARTELLA"})
            env.remove(QString::fromLatin1(name));
        // Set only when given, so a default run has no VELMORA_CARTELLA at all.
        if (!dataVariable.isEmpty())
            env.insert(QStringLiteral("VELMORA_CARTELLA"), dataVariable);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_out.path());
        if (fileLimit > 0) {
            // The modifier runs in the child between fork and exec, so only the child gets the
            // limit.
            process.setChildProcessModifier([fileLimit] {
                // With SIGXFSZ ignored, a write past the limit fails with an error instead of
                // killing the child, so the program can report the failure itself.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{};
                // Only the soft limit is lowered. The hard limit read back is kept, so setrlimit
                // needs no extra rights.
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = fileLimit;
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        process.start(QStringLiteral(VELMORA_EXECUTABLE), arguments);
        // Two minutes; on a timeout the default status -1 fails every status check.
        if (!process.waitForFinished(120000))
            return {};
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The success test expects three full pages of eight items each, with 24 pictures, from
        // this catalogue.
        TestCatalogue::write(m_data, QStringLiteral("Primavera"), 3);
        // A fourth page cut short by a copy that did not finish: no page.
        QFile file(m_data.file(QStringLiteral("Primavera.cat")));
        QVERIFY(file.open(QIODevice::Append));
        // The first 1200 bytes of an encoded page 4, appended after the complete pages.
        file.write(TestCatalogue::page(4).encode().left(1200));
        file.close();
        // A catalogue file that exists but holds no pages.
        m_data.write(QStringLiteral("Vuoto.cat"), QByteArray());
        // Writing a file inside Cartella.pdf makes it a directory, for the row that aims the PDF
        // at a folder.
        m_data.write(QStringLiteral("Cartella.pdf/segnaposto"), "x");
    }
    void cleanup()
    {
        // Files and directories are both removed, so the next test finds the output folder empty.
        for (const QString& name : QDir(m_out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QVERIFY(QFileInfo(m_out.file(name)).isDir() ? QDir(m_out.file(name)).removeRecursively()
                                                        : QFile::remove(m_out.file(name)));
    }

    void writesTheCatalogueWithItsIndex()
    {
        const QStringList before = contents(m_data.path());
        const Run run = velmora({QStringLiteral("--cartella"), m_data.path(), QStringLiteral("--pdf-catalogo"),
                                 QStringLiteral("Primavera"), QStringLiteral("Primavera.pdf")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QString());
        QCOMPARE(run.status, 0);
        const QString pdf = m_out.file(QStringLiteral("Primavera.pdf"));
        // Four PDF pages for three catalogue pages. The truncated page adds none of its items, as
        // checked below, and the text carries the index heading.
        QCOMPARE(PdfProbe::pageCount(pdf), 4);
        for (const QSizeF& size : PdfProbe::pageSizes(pdf))
            QVERIFY(PdfProbe::isA4(size, false));
        QCOMPARE(PdfProbe::info(pdf, QStringLiteral("Title")), QStringLiteral("Primavera"));
        QCOMPARE(PdfProbe::info(pdf, QStringLiteral("Creator")), QStringLiteral("Velmora"));
        const QString text = PdfProbe::text(pdf);
        for (int page = 1; page <= 3; ++page) {
            // All 8 slots of pages 1 to 3, 24 items in all, matching the 24 images counted below.
            for (int slot = 0; slot < 8; ++slot)
                QVERIFY(text.contains(TestCatalogue::item(page, slot)));
        }
        QVERIFY(!text.contains(TestCatalogue::item(4, 0)));
        QVERIFY(text.contains(QStringLiteral("Indice degli articoli")));
        QCOMPARE(PdfProbe::images(pdf).size(), 24);
        // Only read: no password store or anything else appears in the program folder.
        QCOMPARE(contents(m_data.path()), before);
        // The output folder holds exactly the PDF at its final size; no temporary file is left
        // beside it.
        QCOMPARE(contents(m_out.path()), QStringList{QStringLiteral("Primavera.pdf %1").arg(QFileInfo(pdf).size())});
    }

    void folderFromTheEnvironment()
    {
        // No --cartella here, so the data folder reaches the child only through VELMORA_CARTELLA.
        const Run run =
            velmora({QStringLiteral("--pdf-catalogo"), QStringLiteral("Primavera"), QStringLiteral("consegne.pdf")},
                    m_data.path());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(PdfProbe::pageCount(m_out.file(QStringLiteral("consegne.pdf"))), 4);
    }

    void helpShowsTheUsage()
    {
        // Both spellings must print the usage on standard output with status 0.
        for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const Run run = velmora({option});
            QCOMPARE(run.status, 0);
            QCOMPARE(run.err, QString());
            QVERIFY(run.out.startsWith(QStringLiteral("Uso: velmora [--cartella <cartella>]\n")));
            QVERIFY(run.out.contains(
                QStringLiteral("velmora [--cartella <cartella>] --pdf-catalogo <nome del catalogo> <file.pdf>")));
        }
    }

    // Every failure: one Italian line on standard error, a non-zero status, nothing written.
    void failuresWriteNothing_data()
    {
        QTest::addColumn<QStringList>("arguments"); // %1: the program folder
        QTest::addColumn<int>("status");
        // %1: the program folder, %2: the output folder (both with their separator), %3: the program folder
        QTest::addColumn<QString>("message");
        // Per-file size cap in bytes for the child; 0 leaves it unlimited.
        QTest::addColumn<int>("fileLimit");
        // The exact message for every status 2 row.
        const QString usage = QStringLiteral("velmora: la riga di comando non è valida; uso: velmora [--cartella "
                                             "<cartella>] --pdf-catalogo <nome del catalogo> <file.pdf>");
        QTest::newRow("missing catalogue")
            << QStringList{"--cartella", "%1", "--pdf-catalogo", "Autunno", "Autunno.pdf"} << 1
            << "velmora: il catalogo \"Autunno\" non esiste nella cartella dei dati %3" << 0;
        QTest::newRow("catalogue without pages")
            << QStringList{"--cartella", "%1", "--pdf-catalogo", "Vuoto", "Vuoto.pdf"} << 1
            << "velmora: il catalogo \"Vuoto\" non contiene nessuna pagina: nessun file è stato scritto" << 0;
        // A relative name climbing out of the data folder is refused by its text.
        QTest::newRow("name reaching outside the folder")
            << QStringList{"--cartella", "%1", "--pdf-catalogo", "../Primavera", "x.pdf"} << 1
            << "velmora: il nome del catalogo non è valido: \"../Primavera\"" << 0;
        // The data path ends in its separator, so this names an entry "manca" inside it, which
        // does not exist.
        QTest::newRow("missing program folder")
            << QStringList{"--cartella", "%1manca", "--pdf-catalogo", "Primavera", "x.pdf"} << 1
            << "velmora: la cartella dei dati indicata non esiste: %1manca" << 0;
        QTest::newRow("program folder is a file")
            << QStringList{"--cartella", "%1Primavera.cat", "--pdf-catalogo", "Primavera", "x.pdf"} << 1
            << "velmora: il percorso indicato come cartella dei dati è un file, non una cartella: %1Primavera.cat" << 0;
        // Relative to the working directory, so the message carries the output folder as %2.
        QTest::newRow("PDF in a missing folder")
            << QStringList{"--cartella", "%1", "--pdf-catalogo", "Primavera", "sito/catalogo.pdf"} << 1
            << "velmora: la cartella del file PDF non esiste: %2sito/catalogo.pdf" << 0;
        QTest::newRow("PDF where a folder stands")
            << QStringList{"--cartella", "%1", "--pdf-catalogo", "Primavera", "%1Cartella.pdf"} << 1
            << "velmora: il file PDF indicato è una cartella: %1Cartella.pdf" << 0;
        // The child may write at most 20000 bytes to a file, so writing the PDF fails partway. The
        // body still expects the output folder to be empty afterwards.
        QTest::newRow("full disk") << QStringList{"--cartella", "%1", "--pdf-catalogo", "Primavera", "Primavera.pdf"}
                                   << 1
                                   << "velmora: non è possibile scrivere il file PDF %2Primavera.pdf: verificare che "
                                      "la cartella permetta di scrivere e che il disco non sia pieno"
                                   << 20000;
        QTest::newRow("no PDF file") << QStringList{"--cartella", "%1", "--pdf-catalogo", "Primavera"} << 2 << usage
                                     << 0;
        // With the data folder from neither option nor environment, the extra PDF name alone must
        // fail the parse.
        QTest::newRow("two PDF files") << QStringList{"--pdf-catalogo", "Primavera", "a.pdf", "b.pdf"} << 2 << usage
                                       << 0;
        // The option comes last, with no catalogue name after it.
        QTest::newRow("no catalogue name") << QStringList{"a.pdf", "--pdf-catalogo"} << 2 << usage << 0;
        // A misspelt option is not taken for --cartella.
        QTest::newRow("unknown option") << QStringList{"--cartela", "%1", "--pdf-catalogo", "Primavera", "x.pdf"} << 2
                                        << usage << 0;
    }
    void failuresWriteNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, fileLimit);
        // Arguments only contain %1; relative PDF names resolve against the output folder.
        arguments.replaceInStrings(QStringLiteral("%1"), m_data.path());
        const QStringList before = contents(m_data.path());
        const Run run = velmora(arguments, {}, rlim_t(fileLimit));
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, QString());
        message.replace(QStringLiteral("%1"), m_data.path()).replace(QStringLiteral("%2"), m_out.path());
        // %3 is the data path without its trailing separator; for example, /tmp/abc/ becomes
        // /tmp/abc.
        message.replace(QStringLiteral("%3"), m_data.path().chopped(1));
        // Standard error must be exactly one line: the message and a newline.
        QCOMPARE(run.err, message + u'\n');
        QCOMPARE(contents(m_data.path()), before);
        // Nothing may appear in the output folder, not even a partial PDF.
        QCOMPARE(contents(m_out.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCataloguePdfCommand)
#include "tst_cataloguepdfcommand.moc"
