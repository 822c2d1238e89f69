/*
 * Qt Test cases that build the sample report, change one object, prepare it and check the prepared
 * pages, the rendered sheets or a written PDF. Each case starts from a fresh sampleReport(), so no
 * case depends on another's edits. Layout is checked by reading item positions and clips from
 * PreparedPage. Output is checked either by scanning rendered images for ink with PrintProbe or by
 * reading a PDF back with PdfProbe. initTestCase must run first, because the font substitutions it
 * installs decide which faces every later measurement uses.
 */
#include "core/fonts.h"
#include "report/finetext.h"
#include "report/pagerenderer.h"
#include "report/report.h"

#include "pdfprobe.h"
#include "printprobe.h"
#include "samplereport.h"
#include "testfolder.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QImageReader>
#include <QPdfWriter>
#include <QtTest>

namespace {

using namespace SampleReport;

// Gathers the text of every prepared item of the named object on one sheet, in the order itemsOf
// gives them, so a case can compare a memo's printed lines as one list.
QStringList textsOf(const PreparedPage& page, const QString& object)
{
    QStringList texts;
    for (const PreparedItem& item : page.itemsOf(object))
        texts.append(item.text);
    return texts;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Installed once before any case, so every font lookup below, including the QFontInfo
        // checks, resolves through the same substitutions.
        Fonts::installSubstitutions();
        QImageReader::setAllocationLimit(1024); // whole sheets read back at 600 dpi
    }

    void findObjectIgnoresCase_data();
    void findObjectIgnoresCase();
    void fontsLandOnMetricCompatibleFaces_data();
    void fontsLandOnMetricCompatibleFaces();
    void preparingAgainReplacesThePages();
    void masterBandSplitsBetweenLines();
    void lineTallerThanAPageStillEnds();
    void textIsCutAtTheMemoEdge_data();
    void textIsCutAtTheMemoEdge();
    void wordWrapBreaksBetweenWords();
    void textIsNeverEvaluated();
    void picturesFitKeepingProportions_data();
    void picturesFitKeepingProportions();
    void largePicturesAreReducedForPrinting();
    void laterObjectsCoverEarlierOnes();
    void everyDevicePlacesTextAlike();
    void printedWordsAreSearchable_data();
    void printedWordsAreSearchable();
    void printsOnAnyPagedDevice();
};

// The lookup must ignore case for page objects and bands alike, and must also reach objects nested
// inside a band; a name that differs by a letter must find nothing.
void TestReport::findObjectIgnoresCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("as designed") << "txtNome"
                                 << "txtNome";
    QTest::newRow("lower case") << "txtnome"
                                << "txtNome";
    QTest::newRow("upper case") << "TXTNOME"
                                << "txtNome";
    QTest::newRow("a band") << "masterdata"
                            << "MasterData";
    QTest::newRow("inside a band") << "TXTRIGHE"
                                   << "txtRighe";
    QTest::newRow("missing") << "txtNomi"
                             << "";
}

void TestReport::findObjectIgnoresCase()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    auto report = sampleReport();
    // One added line gives the report the txtRighe object that the "inside a band" row looks for.
    addLines(report->page(1), 1, 12.822);
    TReportObject* object = report->findObject(asked);
    // A failed lookup returns null, which compares as an empty name against the "missing" row.
    QCOMPARE(object ? object->name : QString(), found);
}

void TestReport::fontsLandOnMetricCompatibleFaces_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("face");
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono";
}

void TestReport::fontsLandOnMetricCompatibleFaces()
{
    QFETCH(QString, family);
    QFETCH(QString, face);
    // Regular and bold are both checked, since a substitution could match one weight and miss the
    // other.
    for (bool bold : {false, true}) {
        const QFontInfo info(FineText::font({family, 8, bold, Qt::black}));
        QCOMPARE(info.family(), face);
        QCOMPARE(info.bold(), bold);
    }
}

void TestReport::preparingAgainReplacesThePages()
{
    auto report = sampleReport();
    auto* memo = report->find<TMemoView>(QStringLiteral("txtNome"));
    memo->setText(QStringLiteral("primo"));
    // The second prepare must replace the first pages rather than append to them, so only
    // "secondo" may appear under txtNome.
    report->prepareReport(true);
    memo->setText(QStringLiteral("secondo"));
    report->prepareReport(true);
    QCOMPARE(report->preparedPages().size(), 1); // the empty data page prints nothing
    QCOMPARE(textsOf(report->preparedPages().first(), QStringLiteral("txtNome")), QStringList{"secondo"});

    // The same report prepared with false gives two pages instead of one.
    report->prepareReport(false);
    QCOMPARE(report->preparedPages().size(), 2);
}

void TestReport::masterBandSplitsBetweenLines()
{
    const double pitch = 12.822;
    auto report = sampleReport();
    addLines(report->page(1), 200, pitch);
    report->prepareReport();
    const QList<PreparedPage>& pages = report->preparedPages();
    const QRectF area = report->page(1)->printableArea();
    QCOMPARE(pages.size(), 3);

    FineText::Measure measure;
    const TFont font = report->find<TMemoView>(QStringLiteral("txtRighe"))->font;
    // Distance from the top of a line's pitch to its baseline, with the line's height centred in
    // the pitch; origin.y() is the baseline, so subtracting this gives the line's top.
    const double above = measure.ascent(font) + (pitch - measure.lineHeight(font)) / 2;
    QStringList printed;
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(pages[i].itemsOf(QStringLiteral("txtTitolo")).size(), i == 0 ? 1 : 0);
        QCOMPARE(pages[i].itemsOf(QStringLiteral("txtNome")).size(), 1); // page objects on every sheet
        for (const PreparedItem& line : pages[i].itemsOf(QStringLiteral("txtRighe"))) {
            // Whole lines only: the clip holds the full pitch of the line, inside the sheet's area.
            const double lineTop = line.origin.y() - above;
            // The 1e-6 margins absorb floating-point rounding, so a line that ends exactly at the
            // clip or the area bottom still passes.
            QVERIFY2(line.clip.top() <= lineTop + 1e-6 && line.clip.bottom() >= lineTop + pitch - 1e-6 &&
                         lineTop + pitch <= area.bottom() + 1e-6,
                     qPrintable(line.text));
            printed.append(line.text);
        }
    }
    QCOMPARE(printed.size(), 200);
    QCOMPARE(printed.first(), QStringLiteral("riga 0001"));
    QCOMPARE(printed.last(), QStringLiteral("riga 0200"));
    // Sorting works as a check of order because the numbers are zero-padded: "riga 0010" sorts
    // after "riga 0009".
    QVERIFY(std::is_sorted(printed.begin(), printed.end()));
    // The first sheet under an 8 mm title holds floor((277 - 8) mm / pitch) lines.
    QCOMPARE(pages[0].itemsOf(QStringLiteral("txtRighe")).size(), int((area.height() - mm(8)) / pitch));

    const QList<PreparedItem> footer = pages.last().itemsOf(QStringLiteral("txtPiede"));
    QCOMPARE(footer.size(), 1);
    // The footer must start below the baseline of the last line on the last sheet, so it follows
    // the band instead of overlapping it.
    QVERIFY(footer.first().rect.top() > pages.last().itemsOf(QStringLiteral("txtRighe")).last().origin.y());
}

void TestReport::lineTallerThanAPageStillEnds()
{
    auto report = sampleReport();
    // Each of the two lines is 400 mm tall, more than a whole printable area, so the band can
    // never fit on one sheet.
    TMemoView* memo = addLines(report->page(1), 2, mm(400));
    memo->font.size = 8;
    QVERIFY(report->prepareReport());
    // At least three sheets shows the lines were split; fewer than ten shows the split ends
    // instead of adding sheets forever.
    QVERIFY(report->preparedPages().size() >= 3);
    QVERIFY(report->preparedPages().size() < 10);
}

void TestReport::textIsCutAtTheMemoEdge_data()
{
    QTest::addColumn<THAlign>("align");
    QTest::newRow("left") << THAlign::Left;
    QTest::newRow("centred") << THAlign::Center;
    QTest::newRow("right") << THAlign::Right;
}

void TestReport::textIsCutAtTheMemoEdge()
{
    QFETCH(THAlign, align);
    auto report = sampleReport();
    auto* memo = report->find<TMemoView>(QStringLiteral("txtNome"));
    memo->hAlign = align;
    // Two hundred W characters are far wider than the 60 mm memo, so the text must be cut.
    memo->setText(QString(200, u'W'));
    report->prepareReport();
    const QImage sheet = PageRenderer::image(report->preparedPages().first(), 300);
    // Memo at 20..80 mm across, 20..26 mm down on the sheet: the text starts at its left
    // edge and is cut at its right edge, whatever the alignment.
    const QRectF ink = PrintProbe::ink(sheet, 300, QRectF(16, 16, 98, 18)); // inside the frame
    // Probing inside the frame first confirms that some text was drawn at all, so the bounds
    // checks below have ink to test.
    QVERIFY(!ink.isEmpty());
    // The ink must stop within about a millimetre of the memo's right edge at 80 mm, and never
    // more than 0.1 mm past it.
    QVERIFY2(ink.right() <= 80.1 && ink.right() > 79.0, qPrintable(QString::number(ink.right())));
    // Ink ending by 26.1 mm means nothing wrapped onto a second line below the memo.
    QVERIFY2(ink.bottom() <= 26.1, "no second line");
    const QList<PreparedItem> items = report->preparedPages().first().itemsOf(QStringLiteral("txtNome"));
    QCOMPARE(items.size(), 1);
    // An origin of 20.00 mm, compared in hundredths as 2000, shows that centred and right
    // alignment also start at the left edge once the text overflows.
    QCOMPARE(qRound(Units::toMm(items.first().origin.x()) * 100), 2000);
}

void TestReport::wordWrapBreaksBetweenWords()
{
    auto report = sampleReport();
    auto* memo = report->find<TMemoView>(QStringLiteral("txtNome"));
    memo->wordWrap = true;
    memo->height = mm(40);
    memo->setText(QStringLiteral("Divano a tre posti in tessuto sfoderabile con cuscini in piuma d'oca"));
    report->prepareReport();
    const QStringList lines = textsOf(report->preparedPages().first(), QStringLiteral("txtNome"));
    QVERIFY(lines.size() >= 2);
    // Joining the lines with single spaces gives back the original text, so breaks fall only at
    // spaces and each break drops just that one space.
    QCOMPARE(lines.join(u' '), memo->text());
    FineText::Measure measure;
    // No wrapped line may be wider than the memo.
    for (const QString& line : lines)
        QVERIFY(measure.width(memo->font, line) <= memo->width);
}

void TestReport::textIsNeverEvaluated()
{
    // Square brackets and <% %> markers must pass through unchanged into both the prepared item
    // and the PDF text.
    const QString code = QStringLiteral("[Codice] [DATE] [1+1] <%x%>");
    auto report = sampleReport();
    report->find<TMemoView>(QStringLiteral("txtNome"))->setText(code);
    report->prepareReport();
    QCOMPARE(textsOf(report->preparedPages().first(), QStringLiteral("txtNome")), QStringList{code});

    TestFolder folder;
    const QString pdf = folder.file(QStringLiteral("prova.pdf"));
    QVERIFY(PageRenderer::writePdf(report->preparedPages(), pdf));
    QVERIFY2(PdfProbe::text(pdf).contains(code), qPrintable(PdfProbe::text(pdf)));
}

void TestReport::picturesFitKeepingProportions_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("center");
    QTest::addColumn<QRectF>("expected"); // mm within the printable area; box is 20,20 40 x 40
    // Box 40 x 40 mm: 400 x 100 scales by 40/400 to 40 x 10, and centring puts its top at 20 + (40
    // - 10) / 2 = 35.
    QTest::newRow("wide, centred") << QSize(400, 100) << true << QRectF(20, 35, 40, 10);
    QTest::newRow("tall, centred") << QSize(100, 400) << true << QRectF(35, 20, 10, 40);
    QTest::newRow("wide, top left") << QSize(400, 100) << false << QRectF(20, 20, 40, 10);
    QTest::newRow("tall, top left") << QSize(100, 400) << false << QRectF(20, 20, 10, 40);
    // 30 x 20 scales up by 40/30 to 40 x 26.6667, so its top is 20 + (40 - 26.6667) / 2 = 26.6667.
    QTest::newRow("small, enlarged") << QSize(30, 20) << true << QRectF(20, 26.6667, 40, 26.6667);
}

void TestReport::picturesFitKeepingProportions()
{
    QFETCH(QSize, picture);
    QFETCH(bool, center);
    QFETCH(QRectF, expected);
    auto report = sampleReport();
    auto* view = report->page(1)->add<TPictureView>(QStringLiteral("imgFoto"));
    view->setBounds(mm(20), mm(20), mm(40), mm(40));
    view->center = center;
    // TestImages::quarters gives a picture with a different colour in each quarter, so the corner
    // probes below can tell if it was flipped or stretched.
    view->setPicture(TestImages::quarters(picture));
    report->prepareReport();

    const QList<PreparedItem> items = report->preparedPages().first().itemsOf(QStringLiteral("imgFoto"));
    QCOMPARE(items.size(), 1);
    // Expected values are in the printable area's millimetres; item rects are on the sheet, 10 mm
    // further right and down.
    const QRectF sheetMm = expected.translated(10, 10);
    const QRectF r = items.first().rect;
    QVERIFY(qAbs(Units::toMm(r.left()) - sheetMm.left()) < 0.01);
    QVERIFY(qAbs(Units::toMm(r.top()) - sheetMm.top()) < 0.01);
    QVERIFY(qAbs(Units::toMm(r.width()) - sheetMm.width()) < 0.01);
    QVERIFY(qAbs(Units::toMm(r.height()) - sheetMm.height()) < 0.01);

    // The quarters land in the corners of that rectangle, and the rest of the box stays white.
    const QImage sheet = PageRenderer::image(report->preparedPages().first(), 150);
    // Converts sheet millimetres to a pixel of the 150 dpi image, at 150 pixels per 25.4 mm.
    const auto at = [&](double xMm, double yMm) { return sheet.pixelColor(QPointF(xMm, yMm).toPoint() * 150 / 25.4); };
    // Probes sit 1 mm inside each corner so they land well inside one quarter.
    const double in = 1.0;
    QVERIFY(TestImages::near(at(sheetMm.left() + in, sheetMm.top() + in), Qt::red));
    QVERIFY(TestImages::near(at(sheetMm.right() - in, sheetMm.top() + in), Qt::green));
    QVERIFY(TestImages::near(at(sheetMm.left() + in, sheetMm.bottom() - in), Qt::blue));
    QVERIFY(TestImages::near(at(sheetMm.right() - in, sheetMm.bottom() - in), Qt::yellow));
    const QRectF boxMm(30, 30, 40, 40);
    // White is checked only where the picture leaves more than 2 mm of the box free. For "wide,
    // top left" the picture ends at 40 mm against the box's 70 mm, so the bottom middle must be
    // white.
    if (sheetMm.bottom() < boxMm.bottom() - 2)
        QVERIFY(TestImages::near(at(boxMm.center().x(), boxMm.bottom() - 1), Qt::white, 5));
    if (sheetMm.right() < boxMm.right() - 2)
        QVERIFY(TestImages::near(at(boxMm.right() - 1, boxMm.center().y()), Qt::white, 5));
}

void TestReport::largePicturesAreReducedForPrinting()
{
    TPictureView view(QStringLiteral("imgFoto"));
    // 96 units per inch, so 192 units make a two-inch square.
    view.setBounds(0, 0, 96 * 2, 96 * 2); // two inches square
    QImage photo = TestImages::quarters(QSize(4000, 3000));
    photo = photo.convertToFormat(QImage::Format_ARGB32);
    // One transparent pixel forces an alpha channel, so the check below shows the print copy drops
    // it.
    photo.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    view.setPicture(photo);
    const QImage copy = view.printCopy();
    QCOMPARE(copy.width(), 600); // 300 dpi over two inches
    QCOMPARE(copy.height(), 450);
    // 4000 x 3000 fits 600 x 600 at 4:3, giving 600 x 450 with no transparency.
    QVERIFY(!copy.hasAlphaChannel());
    QCOMPARE(view.picture.size(), QSize(4000, 3000)); // the view keeps its own picture untouched

    view.setPicture(TestImages::quarters(QSize(120, 80)));
    // 120 x 80 is already below the 600-pixel target, so its size is kept.
    QCOMPARE(view.printCopy().size(), QSize(120, 80)); // small pictures are never enlarged in memory
}

void TestReport::laterObjectsCoverEarlierOnes()
{
    auto report = sampleReport();
    auto* cover = report->page(1)->add<TShapeView>(QStringLiteral("shpCopre"));
    cover->setBounds(mm(10), mm(10), mm(10), mm(6)); // over the start of "Divano"
    cover->color = QColor(0xB0, 0xC4, 0xDE);
    report->prepareReport();
    const QImage sheet = PageRenderer::image(report->preparedPages().first(), 300);
    // 20.5..29.5 mm across lies inside the 20..30 mm fill, so no ink may show there.
    QVERIFY(PrintProbe::ink(sheet, 300, QRectF(20.5, 20.5, 9, 5)).isEmpty());     // letters hidden under the fill
    QVERIFY(!PrintProbe::ink(sheet, 300, QRectF(30.5, 20.2, 30, 5.5)).isEmpty()); // the rest of the name shows
}

void TestReport::everyDevicePlacesTextAlike()
{
    auto report = sampleReport();
    auto* memo = report->find<TMemoView>(QStringLiteral("txtNome"));
    memo->width = mm(180);
    memo->font.size = 9;
    memo->setText(QStringLiteral("Tavolo allungabile in rovere massello, piano 180 x 90 cm, gambe in acciaio"));
    report->prepareReport();
    const PreparedPage& page = report->preparedPages().first();
    // Sheet millimetres around the memo: 15..205 across and 19..27 down.
    const QRectF area(15, 19, 190, 8);

    const QRectF fine = PrintProbe::ink(PageRenderer::image(page, 600), 600, area);
    const QRectF screen = PrintProbe::ink(PageRenderer::image(page, 96), 96, area);
    TestFolder folder;
    const QString pdf = folder.file(QStringLiteral("prova.pdf"));
    QVERIFY(PageRenderer::writePdf(report->preparedPages(), pdf));
    const QRectF printed = PrintProbe::ink(PdfProbe::raster(pdf, 0, 600), 600, area);
    // A line over 100 mm long means a scale error of a few percent would move its right end by
    // several millimetres, well beyond the tolerances below.
    QVERIFY(fine.width() > 100);
    // A point-sized font would be a few percent longer or shorter at each resolution.
    QVERIFY2(qAbs(screen.right() - fine.right()) < 0.5, qPrintable(QString::number(screen.right() - fine.right())));
    // The PDF is rasterised at the same 600 dpi, so it must match the fine image to 0.1 mm at both
    // ends.
    QVERIFY2(qAbs(printed.right() - fine.right()) < 0.1, qPrintable(QString::number(printed.right() - fine.right())));
    QVERIFY(qAbs(printed.left() - fine.left()) < 0.1);
}

void TestReport::printedWordsAreSearchable_data()
{
    QTest::addColumn<QString>("font");
    // The row name and the family tested are the same string.
    for (const char* font : {"Verdana", "Tahoma", "Arial", "Courier New"})
        QTest::newRow(font) << QString::fromLatin1(font);
}

// Letters a font would join into one ligature glyph must reach the PDF as the letters typed.
void TestReport::printedWordsAreSearchable()
{
    QFETCH(QString, font);
    TestFolder folder;
    const QString pdf = folder.file(QStringLiteral("parole.pdf"));
    auto report = sampleReport();
    auto* memo = report->find<TMemoView>(QStringLiteral("txtNome"));
    memo->font = {font, 12, false, Qt::black};
    memo->setBounds(mm(10), mm(10), mm(150), mm(8));
    // Every word contains ff, ffi or fl.
    memo->setText(QStringLiteral("offerta ufficio fluido affitto"));
    report->prepareReport();
    QVERIFY(PageRenderer::writePdf(report->preparedPages(), pdf));
    // Splitting on single spaces after simplified() gives whole words, so a ligature left as one
    // glyph would fail the contains check.
    const QStringList words = PdfProbe::text(pdf).simplified().split(u' ');
    for (const char* word : {"offerta", "ufficio", "fluido", "affitto"})
        QVERIFY2(words.contains(QString::fromLatin1(word)), qPrintable(words.join(u' ')));
}

namespace {

// A PDF writer as a sheet device, remembering whether the print was stopped.
class PdfSheets : public SheetDevice {
public:
    // Holds only a reference, so the writer must outlive this object.
    explicit PdfSheets(QPdfWriter& writer)
        : m_writer(writer)
    {
    }
    QPagedPaintDevice& device() override { return m_writer; }
    // Only counts the calls; the test reads aborts to see whether a stop reached the device.
    void abort() override { ++aborts; }
    int aborts = 0;

private:
    QPdfWriter& m_writer;
};

} // namespace

// The engine prints on any paged device of Qt Gui: each sheet gets its page's paper whatever
// the device had, the range and copies are honoured, and a stop is passed to the device.
void TestReport::printsOnAnyPagedDevice()
{
    TestFolder folder;
    auto report = sampleReport();
    report->page(1)->Orientation = QPageLayout::Landscape;
    addLines(report->page(1), 200, 12.822);
    report->prepareReport();
    const int pages = int(report->preparedPages().size());
    QVERIFY(pages >= 3);

    const QString all = folder.file(QStringLiteral("tutte.pdf"));
    {
        // The writer lives only inside the block, so the file is finished before PdfProbe reads it
        // back.
        QPdfWriter writer(all);
        // The device is set to Letter so the A4 check below shows that the page's own paper wins.
        writer.setPageSize(QPageSize(QPageSize::Letter));
        PdfSheets sheets(writer);
        QVERIFY(report->printOn(sheets));
        // A complete print never calls abort.
        QCOMPARE(sheets.aborts, 0);
    }
    const QList<QSizeF> sizes = PdfProbe::pageSizes(all);
    QCOMPARE(sizes.size(), pages);
    // Every sheet must come out A4, whatever paper the writer was given.
    for (const QSizeF& size : sizes)
        QVERIFY(PdfProbe::isA4(size, true));

    const QString range = folder.file(QStringLiteral("copie.pdf"));
    {
        QPdfWriter writer(range);
        PdfSheets sheets(writer);
        // Sheets 2 to 3 in two copies: 2 sheets x 2 = 4 pages.
        QVERIFY(report->printOn(sheets, {2, 3, 2}));
    }
    QCOMPARE(PdfProbe::pageCount(range), 4);
    // The title prints only on sheet 1, which lies outside this range, so the word search returns
    // page -1.
    QCOMPARE(PdfProbe::word(PdfProbe::words(range), QStringLiteral("Titolo")).page, -1); // only on sheet 1

    QPdfWriter empty(folder.file(QStringLiteral("vuota.pdf")));
    PdfSheets none(empty);
    // A range that starts past the last sheet prints nothing, and printOn reports failure.
    QVERIFY(!report->printOn(none, {pages + 1, pages + 1, 1}));

    QPdfWriter stopped(folder.file(QStringLiteral("fermata.pdf")));
    PdfSheets stop(stopped);
    // The callback allows printing only while fewer than one sheet is done, so the print stops
    // after the first sheet.
    report->onPrintProgress = [](int printed, int) { return printed < 1; };
    QVERIFY(!report->printOn(stop));
    // The stop must reach the device exactly once, and printOn must return false.
    QCOMPARE(stop.aborts, 1);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
