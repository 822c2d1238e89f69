#include "core/fonts.h"
#include "printwindows/cardprintwindow.h"
#include "printwindows/pageprintwindow.h"
#include "printwindows/summarylistprint.h"
#include "report/pagerenderer.h"

#include "fakedesktopservices.h"
#include "openers.h"
#include "pdfprobe.h"
#include "printprobe.h"
#include "testfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <unistd.h>

namespace {

// A print system of the test's own: a private scheduler on a socket in a scratch folder,
// with one PDF-writing queue whose default paper is US Letter. Every print job ends as a
// PDF file in `outbox()`. Not available when the print system is missing or the test is not
// run as root (the scheduler runs the PDF backend as root).
class PrivateCups {
public:
    static constexpr const char* Ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

    ~PrivateCups() { stop(); }

    bool start()
    {
        const QStringList system{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")};
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), system);
        const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), system);
        if (geteuid() != 0 || cupsd.isEmpty() || lpadmin.isEmpty() ||
            !QFile::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf")) ||
            !QFile::exists(QString::fromLatin1(Ppd)) || !m_dir.isValid())
            return false;
        const QString root = m_dir.path();
        // The filters run as the print system's own user: they must reach the scratch folder.
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(root, open);
        for (const char* sub : {"spool", "cache", "state", "tmp", "log", "out"}) {
            QDir(root).mkpath(QString::fromLatin1(sub));
            QFile::setPermissions(m_dir.filePath(QString::fromLatin1(sub)), open);
        }
        // ...and write their temporary files.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("tmp")), open | QFile::WriteGroup | QFile::WriteOther);
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nSandboxing relaxed\n")
                  .arg(root));
        write(QStringLiteral("cupsd.conf"),
              QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nDefaultAuthType None\nLogLevel warn\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                  .arg(socket()));
        // The PDF backend reads a queue's own settings from the system's print folder.
        m_backendConf = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queue());
        QFile conf(m_backendConf);
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        conf.write(QStringLiteral("Out %1\nAnonDirName %1\nLog %2/log\nGrp root\n").arg(outbox(), root).toUtf8());
        conf.close();

        m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + "/cupsd.conf", QStringLiteral("-s"),
                              root + "/cups-files.conf"});
        if (!m_cupsd.waitForStarted(10000))
            return false;
        QElapsedTimer wait;
        wait.start();
        while (!QFile::exists(socket()) && wait.elapsed() < 10000)
            QThread::msleep(50);
        qputenv("CUPS_SERVER", socket().toUtf8());
        return run(lpadmin, {QStringLiteral("-p"), queue(), QStringLiteral("-E"), QStringLiteral("-v"),
                             QStringLiteral("cups-pdf:/") + queue(), QStringLiteral("-P"), QString::fromLatin1(Ppd),
                             // Cairo's PostScript keeps the text as text, which the PDF backend then keeps.
                             QStringLiteral("-o"), QStringLiteral("PageSize=Letter"), QStringLiteral("-o"),
                             QStringLiteral("pdftops-renderer-default=pdftocairo")});
    }

    void stop()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000))
                m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
        if (!m_backendConf.isEmpty())
            QFile::remove(m_backendConf);
    }

    QString queue() const { return QStringLiteral("velmora_prova_%1").arg(QCoreApplication::applicationPid()); }
    QString socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    QString outbox() const { return m_dir.filePath(QStringLiteral("out")); }

    void clearOutbox()
    {
        QDir out(outbox());
        for (const QString& name : out.entryList(QDir::Files))
            out.remove(name);
    }

    // The PDF of the job just sent, once the queue has finished it; empty after a minute.
    QString awaitJob()
    {
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 60000) {
            const bool pending =
                !runOutput(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue()}).trimmed().isEmpty();
            const QStringList pdfs = QDir(outbox()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            if (!pending && !pdfs.isEmpty())
                return QDir(outbox()).filePath(pdfs.first());
            QThread::msleep(200);
        }
        return {};
    }

    QString log() const
    {
        QFile file(m_dir.filePath(QStringLiteral("log/error_log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.contains("envp[") && !line.contains("argv["))
                lines.append(QString::fromUtf8(line));
        }
        return lines.mid(std::max<qsizetype>(0, lines.size() - 30)).join(u'\n');
    }

private:
    void write(const QString& name, const QString& text)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    static QByteArray runOutput(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        return process.readAllStandardOutput();
    }
    static bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_backendConf;
};

constexpr int Dpi = 50;
const QRectF Everything(0, 0, 1000, 1000);

// The ink box of a printed sheet, in millimetres of the sheet as the layout holds it: a sheet
// that came out turned is turned back, whichever way brings it closer to `expected`.
QRectF inkUpright(const QImage& sheet, const QRectF& expected)
{
    const QRectF upright = PrintProbe::ink(sheet, Dpi, Everything);
    if ((sheet.width() < sheet.height()) == (expected.width() < expected.height()))
        return upright;
    QRectF best;
    for (int angle : {90, 270}) {
        const QRectF turned = PrintProbe::ink(sheet.transformed(QTransform().rotate(angle)), Dpi, Everything);
        const auto distance = [&expected](const QRectF& r) {
            return qAbs(r.left() - expected.left()) + qAbs(r.top() - expected.top()) +
                   qAbs(r.right() - expected.right()) + qAbs(r.bottom() - expected.bottom());
        };
        if (best.isNull() || distance(turned) < distance(best))
            best = turned;
    }
    return best;
}

QStringList listLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Divano %1 in offerta").arg(i, 3, 10, QLatin1Char('0')).leftJustified(78) +
                     QStringLiteral("1.250,00 Note: riga%1").arg(i, 3, 10, QLatin1Char('0')));
    return lines;
}

} // namespace

// Prints each layout on a printer whose paper is US Letter when the print dialog returns: a
// real print queue of a private print system where one can run, otherwise a PDF printer.
// Every sheet must come out on A4 in its layout's orientation, with nothing cut.
class TestRealPrinter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Fonts::installSubstitutions();
        QImageReader::setAllocationLimit(1024);
        // Before any printer is made: the print system is looked up once per process.
        m_realQueue = m_cups.start();
        if (m_realQueue) {
            const QPrinterInfo info = QPrinterInfo::printerInfo(m_cups.queue());
            QVERIFY2(!info.isNull(), qPrintable(m_cups.log()));
            QCOMPARE(info.defaultPageSize().id(), QPageSize::Letter);
        } else {
            qWarning("No private print system: printing to a PDF printer set to US Letter instead");
        }
    }
    void cleanupTestCase() { m_cups.stop(); }
    void cleanup() { VERIFY_DESKTOP(m_fake); }

    void everyLayoutPrintsOnA4_data();
    void everyLayoutPrintsOnA4();

private:
    // The dialog's answer: the queue (or a PDF file) chosen, its default paper in place.
    void expectLetterPrinter(const QString& pdf)
    {
        const bool real = m_realQueue;
        const QString queue = m_cups.queue();
        m_fake.expectPrintDialog(true, [real, queue, pdf](QPrinter& printer) {
            if (real) {
                printer.setPrinterName(queue);
            } else {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
            }
            printer.setFullPage(false);
            printer.setPageOrientation(QPageLayout::Portrait);
            printer.setPageSize(QPageSize(QPageSize::Letter));
        });
    }

    PrivateCups m_cups;
    bool m_realQueue = false;
    FakeDesktopServices m_fake;
    TestFolder m_folder;
};

void TestRealPrinter::everyLayoutPrintsOnA4_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("sheets");
    // Words at the foot of the last sheet, and where they must be (mm from the top).
    QTest::addColumn<QStringList>("footWords");
    QTest::addColumn<double>("footTop");
    QTest::newRow("card") << "card" << false << 1 << QStringList{"Stampa", "eseguita"} << 280.0;
    QTest::newRow("catalogue page") << "page" << false << 1 << QStringList{"7"} << 280.0;
    QTest::newRow("offers list") << "list" << true << 2 << QStringList{"Stampa", "eseguita"} << 20.0;
}

void TestRealPrinter::everyLayoutPrintsOnA4()
{
    QFETCH(QString, layout);
    QFETCH(bool, landscape);
    QFETCH(int, sheets);
    QFETCH(QStringList, footWords);
    QFETCH(double, footTop);
    const AppContext context{&m_fake, m_folder.path()};
    QString pdf = m_folder.file(layout + QStringLiteral(".pdf"));
    m_cups.clearOutbox();
    expectLetterPrinter(pdf);

    QString title;
    QList<PreparedPage> prepared;
    if (layout == QLatin1String("card")) {
        CardOpener opener;
        opener.set(QStringLiteral("txtNome"), QStringLiteral("Divano Aurora"));
        opener.set(QStringLiteral("txtNote"), QStringLiteral("Consegna in offerta"));
        CardPrintWindow window(context, &opener, opener.card);
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
        prepared = window.repDocumento().preparedPages();
        title = QStringLiteral("Aurora");
    } else if (layout == QLatin1String("page")) {
        PageOpener editor;
        editor.page.catalogue = (QStringLiteral("Primavera"));
        editor.page.page = (QStringLiteral("7"));
        editor.set(QStringLiteral("txtNome_A"), QStringLiteral("Poltrona"));
        editor.set(QStringLiteral("txtUM_A"), QStringLiteral("Prezzo in offerta"));
        PagePrintWindow window(context, &editor, editor.page);
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
        prepared = window.repDocumento().preparedPages();
        title = QStringLiteral("Primavera");
    } else {
        QWidget owner;
        SummaryListPrint print(context, &owner);
        print.print({SummaryListPrint::OffersTitle, listLines(80)});
        prepared = print.repRiepilogo().preparedPages();
        title = QStringLiteral("Riepilogo");
    }
    if (m_realQueue) {
        pdf = m_cups.awaitJob();
        QVERIFY2(!pdf.isEmpty(), qPrintable(m_cups.log()));
    }
    if (qEnvironmentVariableIsSet("VELMORA_GRAB"))
        QFile::copy(pdf, qEnvironmentVariable("VELMORA_GRAB") + u'/' + layout + QStringLiteral("-stampante.pdf"));

    QCOMPARE(prepared.size(), sheets);
    const QList<QSizeF> sizes = PdfProbe::pageSizes(pdf);
    QCOMPARE(sizes.size(), sheets);
    for (int i = 0; i < sheets; ++i) {
        // A print queue turns a landscape job on upright paper; a PDF printer turns the paper.
        const QSizeF size = sizes[i];
        QVERIFY2(PdfProbe::isA4(size, landscape) || (m_realQueue && PdfProbe::isA4(size, !landscape)),
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        // Nothing cut or moved: what is drawn covers the area the preview shows, to a millimetre.
        const QRectF shown = PrintProbe::ink(PageRenderer::image(prepared[i], Dpi), Dpi, Everything);
        const QRectF printed = inkUpright(PdfProbe::raster(pdf, i, Dpi), shown);
        QVERIFY2(PrintProbe::same(printed, shown, 1.5),
                 qPrintable(QStringLiteral("sheet %1: printed %2,%3 %4x%5, shown %6,%7 %8x%9")
                                .arg(i + 1)
                                .arg(printed.left())
                                .arg(printed.top())
                                .arg(printed.width())
                                .arg(printed.height())
                                .arg(shown.left())
                                .arg(shown.top())
                                .arg(shown.width())
                                .arg(shown.height())));
    }
    // The text arrives as text, searchable as typed: no ligature stands for the "ff".
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    QCOMPARE(PdfProbe::word(words, title).page, 0);
    const PdfProbe::Word offer = PdfProbe::word(words, QStringLiteral("offerta"));
    QCOMPARE(offer.page, 0);
    for (const QString& text : footWords)
        QVERIFY2(PdfProbe::word(words, text, sheets - 1).page == sheets - 1, qPrintable(text));
    // Where the sheet came out upright, the words sit where the layout puts them.
    if (!PdfProbe::isA4(sizes.first(), landscape))
        return;
    const double sheetWidth = landscape ? 297 : 210;
    QVERIFY(offer.box.right() < sheetWidth - 10);
    for (const QString& text : footWords) {
        const PdfProbe::Word w = PdfProbe::word(words, text, sheets - 1);
        QVERIFY2(w.box.top() >= footTop && w.box.bottom() < (landscape ? 200 : 287), qPrintable(text));
        QVERIFY2(w.box.right() < sheetWidth - 10, qPrintable(text));
    }
}

QTEST_MAIN(TestRealPrinter)
#include "tst_realprinter.moc"
