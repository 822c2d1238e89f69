/*
 * Tests CardPrintWindow, which lays out one printed card from a CardOpener's texts and photo. Each
 * test builds the window with a context holding a FakeDesktopServices and a temporary folder. Some
 * tests press Stampa with a faked print dialog that sends the output to a PDF, then look for words
 * by their place on the sheet and sample colours from a raster of the page. Others call fill() and
 * inspect the prepared page directly: the items by name, their drawing order, their rectangles in
 * millimetres and their texts. After each test, cleanup() checks what was expected of the fake
 * desktop services.
 */
#include "core/fonts.h"
#include "printwindows/cardprintwindow.h"
#include "report/pagerenderer.h"

#include "fakedesktopservices.h"
#include "openers.h"
#include "pdfprobe.h"
#include "printprobe.h"
#include "testfolder.h"

#include <QImageReader>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {

// One field for the print tests: the edit's object name, a one-word value that is easy to find in
// the PDF, the memo it must print in, and whether it is centred there.
struct Field {
    const char* name;
    const char* value;
    // The memo's rectangle in millimetres, measured from the printable area; the test adds 10 mm
    // to place it on the sheet.
    QRectF memo; // mm within the printable area
    bool centred;
};

// Each field with a one-word value and the memo it must print in.
const Field Fields[] = {
    {"txtNome", "Poltrona", {3.0, 3.2, 184.0, 6.0}, true},
    {"txtCategoria", "Salotto", {2.0, 151.0, 89.6, 4.0}, false},
    {"txtProduttore", "Fabbrica", {98.0, 151.0, 89.6, 4.0}, false},
    {"txtComposizione", "Modulare", {2.0, 165.0, 185.6, 4.0}, false},
    {"txtVersioni", "Quattro", {2.0, 179.0, 185.6, 4.0}, false},
    {"txtMateriali", "Velluto", {2.0, 193.0, 185.6, 4.0}, false},
    {"txtMisure", "90x80", {2.0, 207.0, 185.6, 4.0}, false},
    {"txtTempi", "Trenta", {2.0, 221.0, 185.6, 4.0}, false},
    {"txtServizi", "Montaggio", {2.0, 235.0, 185.6, 4.0}, false},
    {"txtSpese", "Trasporto", {2.0, 249.0, 185.6, 4.0}, false},
    {"txtNote", "Sfoderabile", {2.0, 264.0, 185.9, 4.0}, false},
    {"txtPrezzo", "1.250,00", {98.0, 132.8, 40.8, 5.0}, false},
};

} // namespace

class TestCardPrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Font substitutions are installed once, before any test draws text.
        Fonts::installSubstitutions();
        // Image readers may allocate at most 1024 MB here.
        QImageReader::setAllocationLimit(1024);
    }
    // Runs after every test, checking the fake desktop services against what the test expected.
    void cleanup() { VERIFY_DESKTOP(m_fake); }

    void printsEveryFieldInItsBox();
    void drawsInTheStoredOrder();
    void photoFitsItsBoxCentred_data();
    void photoFitsItsBoxCentred();
    void cardWithoutPhotoPrintsTheFallbackPicture();
    void emptyCardPrintsLabelsBoxesAndStamp();
    void textsAreTrimmedCutAndNeverEvaluated();
    void stampCarriesDateAndTime();

private:
    // Every window gets the same fake desktop services and temporary folder.
    AppContext context() { return {&m_fake, m_folder.path()}; }
    // Presses "Stampa" with the dialog confirmed to a PDF file.
    void printToPdf(CardPrintWindow& window, const QString& pdf)
    {
        // The fake is set to expect one print dialog and to confirm it; its callback switches the
        // printer to PDF output into the given file.
        m_fake.expectPrintDialog(true, [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        window.show();
        // The window is shown before the click so that the button can receive it.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
    }
    void fillAll(CardOpener& opener)
    {
        for (const Field& f : Fields)
            opener.set(QString::fromLatin1(f.name), QString::fromUtf8(f.value));
        // A 600 × 400 picture with four coloured quarters, so a test can see where each corner of
        // the photo lands.
        opener.card.photo = (TestImages::quarters({600, 400}));
    }

    FakeDesktopServices m_fake;
    TestFolder m_folder;
};

void TestCardPrint::printsEveryFieldInItsBox()
{
    CardOpener opener;
    fillAll(opener);
    CardPrintWindow window(context(), &opener, opener.card);
    const QString pdf = m_folder.file(QStringLiteral("scheda.pdf"));
    printToPdf(window, pdf);
    // A confirmed print closes the window with an Accepted result.
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));

    QCOMPARE(PdfProbe::pageCount(pdf), 1);
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    for (const Field& f : Fields) {
        const PdfProbe::Word w = PdfProbe::word(words, QString::fromUtf8(f.value));
        const QRectF memo = f.memo.translated(10, 10); // on the sheet
        QVERIFY2(w.page == 0, f.name);
        // The x is fixed at the memo's centre, so this only tests that the word's vertical centre
        // lies within the memo.
        QVERIFY2(memo.contains(QPointF(memo.center().x(), w.box.center().y())), f.name);
        if (f.centred)
            QVERIFY2(qAbs(w.box.center().x() - memo.center().x()) < 0.5, f.name);
        else
            QVERIFY2(w.box.left() >= memo.left() - 0.05 && w.box.left() < memo.left() + 0.6, f.name);
    }
    for (const char* label :
         {"Prezzo:", "CATEGORIA:", "PRODUTTORE:", "COMPOSIZIONE:", "MATERIALI:", "MISURE:", "NOTE:"})
        QVERIFY2(PdfProbe::word(words, QString::fromLatin1(label)).page == 0, label);
    const PdfProbe::Word stamp = PdfProbe::word(words, QStringLiteral("Stampa"));
    // The stamp's vertical centre must lie between 281 and 285.2 mm on the sheet.
    QVERIFY(stamp.box.center().y() > 281 && stamp.box.center().y() < 285.2); // in the gold band

    // The tinted bands, and the photo's quarters in its box.
    const QImage sheet = PdfProbe::raster(pdf, 0, 100);
    if (qEnvironmentVariableIsSet("VELMORA_GRAB"))
        sheet.save(qEnvironmentVariable("VELMORA_GRAB") + QStringLiteral("/scheda.png"));
    // The three bands are sampled at x = 15 mm at heights of 12, 268 and 285 mm, each within a
    // tolerance of 6.
    QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 100, 15, 12), QColor(0xB0, 0xC4, 0xDE), 6));
    QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 100, 15, 268), QColor(0xE6, 0xE6, 0xFA), 6));
    QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 100, 15, 285), QColor(0xFF, 0xD7, 0x00), 6));
    // A 3:2 photo fills x 21 to 189 and y 24 to 136 mm, so the point (25, 28) lies in its red
    // top-left quarter and (185, 132) in its yellow bottom-right one.
    QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 100, 25, 28), Qt::red, 20));
    QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 100, 185, 132), Qt::yellow, 20));
}

void TestCardPrint::drawsInTheStoredOrder()
{
    CardOpener opener;
    fillAll(opener);
    CardPrintWindow window(context(), &opener, opener.card);
    // fill() prepares the pages without printing, so the drawing order can be read without any
    // dialog.
    window.fill(QDateTime::currentDateTime());
    const QList<PreparedPage>& pages = window.repDocumento().preparedPages();
    QCOMPARE(pages.size(), 1);
    // Every item the page draws, by object name, in the order it is drawn.
    const QStringList expected = {"Shape10",         "imgLogo",     "shpNumFatt",   "txtNome",
                                  "txtCliente",      "Shape6",      "Shape15",      "titRaccomandazioni",
                                  "Shape16",         "txtNote",     "Shape23",      "txtCalce",
                                  "txtSpese",        "imgEuro",     "titImporto",   "txtPrezzo",
                                  "Memo1",           "Shape1",      "Memo2",        "Shape2",
                                  "Memo3",           "Shape3",      "Memo4",        "Shape4",
                                  "Memo5",           "Shape5",      "Memo6",        "Shape7",
                                  "Memo7",           "Shape8",      "Memo8",        "Shape9",
                                  "txtComposizione", "txtVersioni", "txtMateriali", "txtMisure",
                                  "txtTempi",        "txtServizi",  "txtCategoria", "txtProduttore"};
    QCOMPARE(PrintProbe::drawingOrder(pages.first()), expected);
}

void TestCardPrint::photoFitsItsBoxCentred_data()
{
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<QRectF>("expected"); // mm on the sheet
    // The box is 188 x 112 mm at (11, 24) on the sheet.
    QTest::newRow("landscape 3:2") << QSize(600, 400) << QRectF(21, 24, 168, 112);
    // The height is kept at 112 and the width becomes 74.67 mm, which centres the photo at a left
    // edge of 11 + (188 − 74.67) / 2 ≈ 67.67.
    QTest::newRow("portrait 2:3") << QSize(400, 600) << QRectF(11 + (188 - 112 * 2 / 3.0) / 2, 24, 112 * 2 / 3.0, 112);
    // Here the width is kept at 188, so the height is 188 / 4 = 47 and the top edge is 24 + (112 −
    // 47) / 2 = 56.5.
    QTest::newRow("panorama 4:1") << QSize(800, 200) << QRectF(11, 24 + (112 - 47) / 2.0, 188, 47);
}

void TestCardPrint::photoFitsItsBoxCentred()
{
    QFETCH(QSize, photo);
    QFETCH(QRectF, expected);
    CardOpener opener;
    opener.card.photo = (TestImages::quarters(photo));
    CardPrintWindow window(context(), &opener, opener.card);
    window.show();
    window.fill(QDateTime::currentDateTime());
    const PreparedPage& page = window.repDocumento().preparedPages().first();
    const QList<PreparedItem> items = page.itemsOf(QStringLiteral("imgLogo"));
    QCOMPARE(items.size(), 1);
    // On failure, the message gives the rectangle actually found, in millimetres.
    QVERIFY2(PrintProbe::same(PrintProbe::mm(items.first().rect), expected),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(PrintProbe::mm(items.first().rect).left())
                            .arg(PrintProbe::mm(items.first().rect).top())
                            .arg(PrintProbe::mm(items.first().rect).width())
                            .arg(PrintProbe::mm(items.first().rect).height())));

    const QImage sheet = PageRenderer::image(page, 100);
    const auto at = [&](double x, double y) { return PrintProbe::colourAt(sheet, 100, x, y); };
    // Each corner is sampled 1.5 mm inside the expected rectangle: red top left, green top right,
    // blue bottom left, yellow bottom right.
    QVERIFY(TestImages::near(at(expected.left() + 1.5, expected.top() + 1.5), Qt::red));
    QVERIFY(TestImages::near(at(expected.right() - 1.5, expected.top() + 1.5), Qt::green));
    QVERIFY(TestImages::near(at(expected.left() + 1.5, expected.bottom() - 1.5), Qt::blue));
    QVERIFY(TestImages::near(at(expected.right() - 1.5, expected.bottom() - 1.5), Qt::yellow));
    // Only a photo whose left edge is past 13 mm leaves strips at its sides; these are sampled at
    // x = 12 and 198 mm.
    if (expected.left() > 13) // the strips either side stay white
        QVERIFY(TestImages::near(at(12, 80), Qt::white, 3) && TestImages::near(at(198, 80), Qt::white, 3));
}

void TestCardPrint::cardWithoutPhotoPrintsTheFallbackPicture()
{
    CardOpener opener;
    CardPrintWindow window(context(), &opener, opener.card);
    window.show();
    window.fill(QDateTime::currentDateTime());
    const QList<PreparedItem> items = window.repDocumento().preparedPages().first().itemsOf(QStringLiteral("imgLogo"));
    QCOMPARE(items.size(), 1);
    const QRectF r = PrintProbe::mm(items.first().rect);
    // With no photo, the fallback picture keeps a 297:184 ratio and is centred on the box's
    // middle, at 11 + 188 / 2 = 105 mm.
    QVERIFY(qAbs(r.width() / r.height() - 297.0 / 184.0) < 0.01);
    QVERIFY(qAbs(r.center().x() - 105) < 0.01);
}

void TestCardPrint::emptyCardPrintsLabelsBoxesAndStamp()
{
    CardOpener opener;
    opener.card.photo = (TestImages::quarters({300, 200}));
    CardPrintWindow window(context(), &opener, opener.card);
    window.show();
    window.fill(QDateTime::currentDateTime());
    const PreparedPage& page = window.repDocumento().preparedPages().first();
    // Empty fields produce no items at all, while the labels, the euro picture, the outline and
    // the stamp are still drawn.
    for (const QString& name : CardPrintWindow::CardFields())
        QVERIFY2(page.itemsOf(name).isEmpty(), qPrintable(name));
    QCOMPARE(PrintProbe::texts(page, QStringLiteral("Memo7")), QStringList{"CATEGORIA:"});
    QCOMPARE(PrintProbe::texts(page, QStringLiteral("titImporto")), QStringList{"Prezzo:"});
    QCOMPARE(page.itemsOf(QStringLiteral("imgEuro")).size(), 1);
    QCOMPARE(page.itemsOf(QStringLiteral("Shape16")).size(), 1);
    QVERIFY(PrintProbe::texts(page, QStringLiteral("txtCalce")).first().startsWith(QStringLiteral("Stampa eseguita")));
}

void TestCardPrint::textsAreTrimmedCutAndNeverEvaluated()
{
    CardOpener opener;
    // The note has blanks and a tab to trim, square brackets, and 300 M's, far more than its memo
    // can show.
    opener.set(QStringLiteral("txtNote"), QStringLiteral(" \t[Nota] ") + QString(300, u'M') + QStringLiteral("  "));
    // The bracketed word must print as typed, not be replaced by a value.
    opener.set(QStringLiteral("txtNome"), QStringLiteral("  Divano [DATE]  "));
    opener.set(QStringLiteral("txtPrezzo"), QStringLiteral(" 12,5 "));
    CardPrintWindow window(context(), &opener, opener.card);
    window.show();
    window.fill(QDateTime::currentDateTime());
    const PreparedPage& page = window.repDocumento().preparedPages().first();
    QCOMPARE(PrintProbe::texts(page, QStringLiteral("txtNome")), QStringList{"Divano [DATE]"});
    QCOMPARE(PrintProbe::texts(page, QStringLiteral("txtPrezzo")), QStringList{"12,5"});
    const QStringList note = PrintProbe::texts(page, QStringLiteral("txtNote"));
    // The long note stays a single item instead of wrapping onto more lines.
    QCOMPARE(note.size(), 1); // one line, never wrapped
    QVERIFY(note.first().startsWith(QStringLiteral("[Nota] MMM")) && note.first().endsWith(u'M'));

    // The note stops at its memo's right edge (197.9 mm), short of the box's outline at 199 mm.
    const QImage sheet = PageRenderer::image(page, 300);
    // At 300 dpi, ink is searched in a strip around the note, and its right end must fall within
    // 0.95 mm before 197.95 mm; the memo ends at 2 + 185.9 + 10 = 197.9 mm.
    const QRectF ink = PrintProbe::ink(sheet, 300, QRectF(11.5, 274.2, 187.2, 4.6));
    QVERIFY2(ink.right() <= 197.95 && ink.right() > 197.0, qPrintable(QString::number(ink.right())));
}

void TestCardPrint::stampCarriesDateAndTime()
{
    CardOpener opener;
    CardPrintWindow window(context(), &opener, opener.card);
    // The time is fixed so that the stamp's text can be checked exactly.
    window.fill(QDateTime(QDate(2025, 3, 5), QTime(9, 7, 3)));
    const QStringList stamp =
        PrintProbe::texts(window.repDocumento().preparedPages().first(), QStringLiteral("txtCalce"));
    QCOMPARE(stamp.size(), 1);
    // The pattern accepts any non-digit separators, an hour with or without its leading zero, and
    // an optional AM or PM, so it holds across locale formats.
    static const QRegularExpression pattern(
        QStringLiteral("^Stampa eseguita in data 05\\D03\\D2025 alle ore 0?9\\D07\\D03( [AP]M)?$"));
    QVERIFY2(pattern.match(stamp.first()).hasMatch(), qPrintable(stamp.first()));
}

// A full application is created, as these tests show widgets and click buttons.
QTEST_MAIN(TestCardPrint)
#include "tst_cardprint.moc"
