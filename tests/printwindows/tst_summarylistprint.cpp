/*
 * Tests how SummaryListPrint lays out and prints a fixed-width summary list on A4 landscape
 * sheets. print() goes through the fake print dialog into a PDF. prepare(), given a timestamp,
 * only lays the list out, and PageRenderer then writes the prepared pages to a PDF or renders them
 * to an image. The checks read both the engine's prepared pages, whose items are found by name
 * (lines "txtRiepilogo", title "txtTitolo", stamp "txtPagina"), and the words PdfProbe finds in
 * the resulting PDF. The fixture's window is the parent of every SummaryListPrint, and the PDFs go
 * into the fixture's folder.
 */
#include "core/fonts.h"
#include "printwindows/summarylistprint.h"
#include "report/pagerenderer.h"

#include "fakedesktopservices.h"
#include "pdfprobe.h"
#include "printprobe.h"
#include "testfolder.h"

#include <QPrinter>
#include <QtTest>

namespace {

// Summary lines as the lists show them: fixed-width columns, then the note.
QStringList summaryLines(int count, const QString& tag = QStringLiteral("Divano"))
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("%1%2%3%4 Note: riga%5")
                         .arg(QStringLiteral("%1 %2").arg(tag).arg(i, 3, 10, QLatin1Char('0')), -26)
                         .arg(QStringLiteral("Soggiorno"), -26)
                         .arg(QStringLiteral("Mobilificio Rossi"), -26)
                         .arg(QStringLiteral("1.250,00"), 12)
                         .arg(i, 3, 10, QLatin1Char('0')));
    return lines;
}

} // namespace

class TestSummaryListPrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Fonts::installSubstitutions(); }
    void cleanup() { VERIFY_DESKTOP(m_fake); }

    void sheetsAndStampPlacement_data();
    void sheetsAndStampPlacement();
    void columnsStayAligned();
    void longLinesAreCutAndBracketsPrint();
    void printingAgainPrintsOnlyTheNewList();
    void cancelledDialogPrintsNothing();

private:
    FakeDesktopServices m_fake;
    TestFolder m_folder;
    QWidget m_window;
};

// The rows show 53 lines on the first sheet and 56 on each later one: 51 to 53 lines fit on the
// first sheet but push the stamp onto a second, and 200 lines split as 53 + 56 + 56 + 35 over four
// sheets.
void TestSummaryListPrint::sheetsAndStampPlacement_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("onFirstSheet");
    QTest::newRow("empty list") << 0 << 1 << 0;
    QTest::newRow("50 lines") << 50 << 1 << 50;
    QTest::newRow("51 lines") << 51 << 2 << 51;
    QTest::newRow("53 lines") << 53 << 2 << 53;
    QTest::newRow("54 lines") << 54 << 2 << 53;
    QTest::newRow("200 lines") << 200 << 4 << 53;
}

void TestSummaryListPrint::sheetsAndStampPlacement()
{
    QFETCH(int, lines);
    QFETCH(int, sheets);
    QFETCH(int, onFirstSheet);
    const QString pdf = m_folder.file(QStringLiteral("riepilogo%1.pdf").arg(lines));
    SummaryListPrint print({&m_fake, m_folder.path()}, &m_window);
    m_fake.expectPrintDialog(true, [pdf](QPrinter& printer) {
        // The printer reaches the dialog already in landscape.
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    print.print({SummaryListPrint::OffersTitle, summaryLines(lines)});

    // What the engine laid out.
    const QList<PreparedPage>& pages = print.repRiepilogo().preparedPages();
    QCOMPARE(pages.size(), sheets);
    QCOMPARE(PrintProbe::texts(pages.first(), QStringLiteral("txtRiepilogo")).size(), onFirstSheet);
    QCOMPARE(PrintProbe::texts(pages.first(), QStringLiteral("txtTitolo")),
             QStringList{"Riepilogo beni di arredo in offerta"});
    // The title appears only on the first sheet.
    for (int i = 1; i < sheets; ++i)
        QVERIFY(pages[i].itemsOf(QStringLiteral("txtTitolo")).isEmpty());
    const QList<PreparedItem> stamp = pages.last().itemsOf(QStringLiteral("txtPagina"));
    QCOMPARE(stamp.size(), 2); // the slate-grey bar, then its text
    QCOMPARE(stamp.first().fill, QColor(0x70, 0x80, 0x90));
    QVERIFY(stamp.last().text.startsWith(QStringLiteral("Stampa eseguita in data ")));
    QCOMPARE(stamp.last().font.color, QColor(Qt::white));
    // The stamp bar (2 mm into the footer) follows the last line and 10 units of space; when
    // the lines fill the first sheet, it opens the second after what is left of those 10 units.
    const double pitch = SummaryListPrint::LinePitch;
    const qsizetype linesOnLast = pages.last().itemsOf(QStringLiteral("txtRiepilogo")).size();
    // Only a single sheet adds the 8 mm title band; for 200 lines the last sheet holds 35 lines,
    // so the top is fromMm(10) + 35 × pitch + 10 + fromMm(2).
    double expectedTop = Units::fromMm(10 + (sheets == 1 ? 8 : 0)) + linesOnLast * pitch + 10 + Units::fromMm(2);
    if (sheets == 2 && linesOnLast == 0)
        expectedTop = Units::fromMm(12) + std::max(0.0, Units::fromMm(8) + lines * pitch + 10 - Units::fromMm(190));
    QVERIFY2(qAbs(stamp.first().rect.top() - expectedTop) < 0.01,
             qPrintable(QStringLiteral("%1 vs %2").arg(stamp.first().rect.top()).arg(expectedTop)));
    for (const PreparedPage& page : pages)
        QCOMPARE(page.size.toSize(), QSize(1123, 794)); // A4 landscape

    // What reached the PDF.
    QCOMPARE(PdfProbe::pageCount(pdf), sheets);
    // Rasters are saved only for the 54-line row, and only when VELMORA_GRAB names a folder.
    if (qEnvironmentVariableIsSet("VELMORA_GRAB") && lines == 54) {
        for (int i = 0; i < sheets; ++i)
            PdfProbe::raster(pdf, i, 90)
                .save(qEnvironmentVariable("VELMORA_GRAB") + QStringLiteral("/riepilogo%1.png").arg(i));
    }
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    QCOMPARE(PdfProbe::word(words, QStringLiteral("Riepilogo")).page, 0);
    QCOMPARE(PdfProbe::word(words, QStringLiteral("eseguita")).page, sheets - 1);
    if (lines > 0) {
        const QString last = QStringLiteral("riga%1").arg(lines, 3, 10, QLatin1Char('0'));
        // 54 lines or more put the last line on sheet 1 + (lines − 54) / 56: for 200 that is 1 +
        // 146/56 = 3, the fourth sheet.
        QCOMPARE(PdfProbe::word(words, last).page, lines > 53 ? 1 + (lines - 54) / 56 : 0);
    }
}

void TestSummaryListPrint::columnsStayAligned()
{
    SummaryListPrint print({&m_fake, m_folder.path()}, &m_window);
    QStringList lines = summaryLines(3);
    // The name grows by one character and the character after it (the space before the number) is
    // removed, so the line keeps its length and "Soggiorno" still starts at character 26.
    lines[1].replace(0, 6, QStringLiteral("Lampada")); // a wider name, same column width
    lines[1].remove(7, 1);
    // prepare lays the list out without a print dialog.
    print.prepare({SummaryListPrint::SearchTitle, lines}, QDateTime::currentDateTime());
    const QString pdf = m_folder.file(QStringLiteral("colonne.pdf"));
    QVERIFY(PageRenderer::writePdf(print.repRiepilogo().preparedPages(), pdf));
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    QList<double> soggiorno;
    for (const PdfProbe::Word& w : words) {
        if (w.text == QStringLiteral("Soggiorno"))
            soggiorno.append(w.box.left());
    }
    QCOMPARE(soggiorno.size(), 3);
    QVERIFY(qAbs(soggiorno[0] - soggiorno[1]) < 0.05 && qAbs(soggiorno[0] - soggiorno[2]) < 0.05);
    // 26 characters of Courier New 8 pt after the memo's left edge (13 mm on the sheet).
    QVERIFY(qAbs(soggiorno[0] - (13 + 26 * 0.6 * 8 * 25.4 / 72)) < 0.2);
}

void TestSummaryListPrint::longLinesAreCutAndBracketsPrint()
{
    SummaryListPrint print({&m_fake, m_folder.path()}, &m_window);
    // 250 W's run far past the width of the sheet.
    const QString line = QStringLiteral("[Cod. 12] ") + QString(250, u'W');
    print.prepare({SummaryListPrint::SearchTitle, {line, QStringLiteral("seconda")}}, QDateTime::currentDateTime());
    const PreparedPage& page = print.repRiepilogo().preparedPages().first();
    // The prepared item keeps the whole line: it is cut only when drawn.
    QCOMPARE(PrintProbe::texts(page, QStringLiteral("txtRiepilogo")), (QStringList{line, "seconda"}));

    // Cut at the memo's right edge (286 mm on the sheet), never wrapped onto the next line.
    const QImage sheet = PageRenderer::image(page, 300);
    // The first line starts below the 10 mm margin and the 8 mm title band.
    const double top = 10 + 8;
    // The first line's ink must end within the last millimetre before the 286 mm edge.
    const QRectF first = PrintProbe::ink(sheet, 300, QRectF(11, top, 285, 3.39));
    QVERIFY2(first.right() <= 286.05 && first.right() > 285.0, qPrintable(QString::number(first.right())));
    const QRectF second = PrintProbe::ink(sheet, 300, QRectF(11, top + 3.39, 285, 3.39));
    // The band of the second line holds only "seconda", so none of the first line wrapped into it.
    QVERIFY(second.right() < 40); // only "seconda"

    const QString pdf = m_folder.file(QStringLiteral("parentesi.pdf"));
    QVERIFY(PageRenderer::writePdf(print.repRiepilogo().preparedPages(), pdf));
    // The brackets and the start of the cut line reach the PDF as text.
    QVERIFY(PdfProbe::text(pdf).contains(QStringLiteral("[Cod. 12] WWW")));
}

void TestSummaryListPrint::printingAgainPrintsOnlyTheNewList()
{
    SummaryListPrint print({&m_fake, m_folder.path()}, &m_window);
    print.prepare({SummaryListPrint::SearchTitle, summaryLines(60, QStringLiteral("Prima"))},
                  QDateTime::currentDateTime());
    // A second prepare on the same object must replace the 60-line list, not add to it.
    print.prepare({SummaryListPrint::SearchTitle, summaryLines(2, QStringLiteral("Dopo"))},
                  QDateTime::currentDateTime());
    const QList<PreparedPage>& pages = print.repRiepilogo().preparedPages();
    QCOMPARE(pages.size(), 1);
    const QStringList printed = PrintProbe::texts(pages.first(), QStringLiteral("txtRiepilogo"));
    QCOMPARE(printed, summaryLines(2, QStringLiteral("Dopo")));
    // The memo's height is reset to two line pitches of 12.822, and the master band to that plus
    // 10.
    QCOMPARE(print.repRiepilogo().find<TMemoView>(QStringLiteral("txtRiepilogo"))->height, 2 * 12.822);
    QCOMPARE(print.repRiepilogo().find<TMasterData>(QStringLiteral("masterdata"))->height, 2 * 12.822 + 10);
}

void TestSummaryListPrint::cancelledDialogPrintsNothing()
{
    const QString pdf = m_folder.file(QStringLiteral("annullata.pdf"));
    SummaryListPrint print({&m_fake, m_folder.path()}, &m_window);
    // The dialog is cancelled after a PDF destination has been set, so the missing file shows that
    // print() wrote nothing.
    m_fake.expectPrintDialog(false, [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    print.print({SummaryListPrint::SearchTitle, summaryLines(5)});
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(TestSummaryListPrint)
#include "tst_summarylistprint.moc"
