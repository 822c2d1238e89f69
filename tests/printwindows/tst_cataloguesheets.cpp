#include "core/fonts.h"
#include "printing/cataloguepdf.h"
#include "printing/cataloguesheets.h"
#include "printwindows/printersheets.h"

#include "filesizelimit.h"
#include "pdfprobe.h"
#include "testcatalogue.h"
#include "testfolder.h"

#include <QDir>
#include <QPrinter>
#include <QtTest>

#include <set>

namespace {

const QImage Placeholder = TestImages::quarters({156, 104}, Qt::gray, Qt::gray, Qt::gray, Qt::gray);

// The lines of each page as a viewer lays them out, blanks between words made single.
QList<QStringList> pageLines(const QString& pdf)
{
    QList<QStringList> pages;
    for (const QString& page : PdfProbe::text(pdf).split(u'\f')) {
        QStringList lines;
        for (const QString& line : page.split(u'\n')) {
            if (!line.simplified().isEmpty())
                lines << line.simplified();
        }
        pages << lines;
    }
    return pages;
}

} // namespace

// A whole catalogue as one run of A4 sheets, written as one PDF or sent to a printer: every
// page as the page print lays it out, then the index.
class TestCatalogueSheets : public QObject {
    Q_OBJECT

private:
    TestFolder m_folder;

    // Every name in `folder`, hidden ones included: a stopped or failed PDF leaves nothing.
    static QStringList names(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        Fonts::installSubstitutions();
        TestCatalogue::write(m_folder, QStringLiteral("Primavera"), 3);
        TestCatalogue::write(m_folder, QStringLiteral("Lunga"), 10, false);
    }

    void pdfOfEveryPageWithItsIndex()
    {
        const CatalogueSource source(m_folder.path(), QStringLiteral("Primavera"), Placeholder);
        CatalogueSheets sheets(source, true);
        QCOMPARE(sheets.sheetCount(), 4);
        TestFolder out;
        const QString pdf = out.file(QStringLiteral("Primavera.pdf"));
        QVERIFY(CataloguePdf::write(sheets, pdf).outcome == CataloguePdf::Outcome::Written);

        QCOMPARE(PdfProbe::pageCount(pdf), 4);
        for (const QSizeF& size : PdfProbe::pageSizes(pdf))
            QVERIFY(PdfProbe::isA4(size, false));
        QCOMPARE(PdfProbe::info(pdf, QStringLiteral("Title")), QStringLiteral("Primavera"));
        QCOMPARE(PdfProbe::info(pdf, QStringLiteral("Creator")), QStringLiteral("Velmora"));
        QVERIFY(PdfProbe::fontsEmbedded(pdf));

        // A viewer's search finds every name, code and price on its own page.
        const QList<QStringList> lines = pageLines(pdf);
        for (int page = 1; page <= 3; ++page) {
            const QString text = lines[page - 1].join(u' ');
            const TPaginaCatalogo content = TestCatalogue::page(page);
            for (int slot = 0; slot < 8; ++slot) {
                const TRiquadro& r = content.riquadri[slot];
                QVERIFY2(text.contains(r[TRiquadro::Nome]), qPrintable(r[TRiquadro::Nome]));
                QVERIFY(text.contains(r[TRiquadro::Codice]));
                QVERIFY(text.contains(r[TRiquadro::Prezzo]));
            }
            QVERIFY(text.startsWith(QStringLiteral("Primavera ")));
            QVERIFY(text.endsWith(QStringLiteral(" %1").arg(page))); // the page number at the foot
        }

        // One picture a slot, each its own photo, at its stored size.
        const QList<PdfProbe::Image> images = PdfProbe::images(pdf);
        QCOMPARE(images.size(), 24);
        std::set<int> objects;
        for (const PdfProbe::Image& image : images) {
            QVERIFY(image.page < 3);
            QCOMPARE(image.size, QSize(312, 208));
            objects.insert(image.object);
        }
        QCOMPARE(objects.size(), size_t(24));

        // The index: every name once a page, alphabetically, its page on its line.
        const QStringList index = lines[3];
        QCOMPARE(index.size(), 2 + 24);
        QCOMPARE(index.mid(0, 6), (QStringList{"Primavera", "Indice degli articoli", "Armadio Faggio 1 1",
                                               "Armadio Faggio 2 2", "Armadio Faggio 3 3", "Comò Garda 1 1"}));
        QCOMPARE(index.last(), QStringLiteral("Tavolo Ciliegio 3 3"));
        // Page numbers line up at the right of the sheet.
        const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
        for (const PdfProbe::Word& w : words) {
            if (w.page == 3 && w.box.left() > 150)
                QVERIFY(w.box.right() > 195.5 && w.box.right() < 197.5);
        }
    }

    void indexRunsOverAsManySheetsAsItNeeds()
    {
        const CatalogueSource source(m_folder.path(), QStringLiteral("Lunga"), Placeholder);
        CatalogueSheets sheets(source, true);
        QCOMPARE(sheets.pageCount(), 10);
        QVERIFY(sheets.indexSheets() >= 2);
        TestFolder out;
        const QString pdf = out.file(QStringLiteral("Lunga.pdf"));
        QVERIFY(CataloguePdf::write(sheets, pdf).outcome == CataloguePdf::Outcome::Written);
        QCOMPARE(PdfProbe::pageCount(pdf), sheets.sheetCount());

        // Each of the 80 lines once, in order, none lost or cut between the sheets; the
        // catalogue's name and the heading on the first sheet of the index only.
        const QList<QStringList> lines = pageLines(pdf);
        QStringList index;
        for (int sheet = 10; sheet < sheets.sheetCount(); ++sheet)
            index += lines[sheet];
        QStringList expected{QStringLiteral("Lunga"), QStringLiteral("Indice degli articoli")};
        for (const CatalogueIndex::Entry& e : source.index().entries())
            expected << QStringLiteral("%1 %2").arg(e.name).arg(e.page);
        QCOMPARE(expected.size(), 82);
        QCOMPARE(index, expected);
        // The slots without photo files show the placeholder, embedded once for them all.
        std::set<int> objects;
        for (const PdfProbe::Image& image : PdfProbe::images(pdf))
            objects.insert(image.object);
        QCOMPARE(objects.size(), size_t(1));
    }

    void withoutIndexOnlyThePages()
    {
        const CatalogueSource source(m_folder.path(), QStringLiteral("Primavera"), Placeholder);
        CatalogueSheets sheets(source, false);
        QCOMPARE(sheets.sheetCount(), 3);
        TestFolder out;
        const QString pdf = out.file(QStringLiteral("senza indice.pdf"));
        QVERIFY(CataloguePdf::write(sheets, pdf).outcome == CataloguePdf::Outcome::Written);
        QCOMPARE(PdfProbe::pageCount(pdf), 3);
        QVERIFY(!PdfProbe::text(pdf).contains(QStringLiteral("Indice degli articoli")));
    }

    // Through a printer whose paper is another: the sheets chosen in the print dialog, each A4.
    void printerTakesTheChosenSheetsOnA4()
    {
        const CatalogueSource source(m_folder.path(), QStringLiteral("Primavera"), Placeholder);
        CatalogueSheets sheets(source, true);
        TestFolder out;
        const QString pdf = out.file(QStringLiteral("stampa.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20)));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(3, 4);
        PrinterSheets device(printer);
        QVERIFY(sheets.printOn(device, device.range()));
        QCOMPARE(PdfProbe::pageCount(pdf), 2);
        for (const QSizeF& size : PdfProbe::pageSizes(pdf))
            QVERIFY(PdfProbe::isA4(size, false));
        const QList<QStringList> lines = pageLines(pdf);
        QVERIFY(lines[0].contains(TestCatalogue::item(3, 4)));
        QCOMPARE(lines[0].last(), QStringLiteral("3"));
        QCOMPARE(lines[1].at(1), QStringLiteral("Indice degli articoli"));
    }

    // Stopped at the second sheet: the older file stays as it was, and nothing else is left.
    void stopLeavesNoFile()
    {
        const CatalogueSource source(m_folder.path(), QStringLiteral("Primavera"), Placeholder);
        CatalogueSheets sheets(source, true);
        TestFolder out;
        out.write(QStringLiteral("Primavera.pdf"), "the older file");
        QList<int> told;
        const CataloguePdf::Result result =
            CataloguePdf::write(sheets, out.file(QStringLiteral("Primavera.pdf")), [&](int done, int total) {
                told << done;
                return !(total == 4 && done == 2);
            });
        QVERIFY(result.outcome == CataloguePdf::Outcome::Stopped);
        QCOMPARE(told, (QList<int>{0, 1, 2}));
        QCOMPARE(names(out.path()), QStringList{QStringLiteral("Primavera.pdf")});
        QCOMPARE(out.read(QStringLiteral("Primavera.pdf")), QByteArray("the older file"));
    }

    void failuresLeaveNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("folder missing") << "Consegne/Primavera.pdf" << false;
        QTest::newRow("a folder stands there") << "Cartella.pdf" << false;
        QTest::newRow("inside a file") << "Primavera.pdf/x.pdf" << false;
        QTest::newRow("full disk") << "Primavera.pdf" << true;
    }
    void failuresLeaveNoFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, fullDisk);
        const CatalogueSource source(m_folder.path(), QStringLiteral("Primavera"), Placeholder);
        CatalogueSheets sheets(source, true);
        TestFolder out;
        QVERIFY(QDir().mkpath(out.file(QStringLiteral("Cartella.pdf"))));
        out.write(QStringLiteral("Primavera.pdf"), "the older file");
        CataloguePdf::Result result;
        {
            std::optional<FileSizeLimit> full;
            if (fullDisk)
                full.emplace(20000);
            result = CataloguePdf::write(sheets, out.file(name));
        }
        QVERIFY(result.outcome == CataloguePdf::Outcome::Failed);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(names(out.path()), (QStringList{QStringLiteral("Cartella.pdf"), QStringLiteral("Primavera.pdf")}));
        QCOMPARE(out.read(QStringLiteral("Primavera.pdf")), QByteArray("the older file"));
        QVERIFY(names(out.file(QStringLiteral("Cartella.pdf"))).isEmpty());
    }
};

QTEST_MAIN(TestCatalogueSheets)
#include "tst_cataloguesheets.moc"
