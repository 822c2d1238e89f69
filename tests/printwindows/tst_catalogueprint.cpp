/*
 * Tests the print of one catalogue page. fillPage gives a PageOpener a text in every field and a
 * picture in each of the eight slots. printsEightBoxesOnOneSheet clicks btnStampa on a
 * PagePrintWindow, and the fake desktop services accept the print dialog and send its output to a
 * PDF. The test then reads words and pixels back from that PDF, in millimetres. The other tests
 * call CataloguePrint::fill directly and inspect the items of the prepared page.
 * previewShowsWhatPrints checks that the preview window prepares the same items as the print.
 */
#include "core/fonts.h"
#include "printing/catalogueprint.h"
#include "printwindows/pagepreviewwindow.h"
#include "printwindows/pageprintwindow.h"
#include "printwindows/previewwindow.h"
#include "report/pagerenderer.h"

#include "fakedesktopservices.h"
#include "modalwatcher.h"
#include "openers.h"
#include "pdfprobe.h"
#include "previewprobe.h"
#include "printprobe.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {

// Letter suffix for slot i: 0 gives "A" and 7 gives "H". The same suffix builds the object names
// and the test texts, so every word found in the PDF belongs to exactly one slot.
QString slot(int i) { return QString(QChar(u'A' + i)); }

// Box X on the sheet, in mm.
QRectF boxRect(int i) { return QRectF(11, 16 + 33.0 * i, 188, 30); }

// Every text carries its slot's letter, and the prices run from "100,00" for slot A to "800,00"
// for slot H.
void fillPage(PageOpener& page)
{
    // The blanks around the name test trimming: the next test expects its left edge between 10.95
    // and 11.5 mm, which printed blanks would push past.
    page.page.catalogue = (QStringLiteral("  Primavera  "));
    page.page.page = (QStringLiteral("7"));
    for (int i = 0; i < 8; ++i) {
        page.set(QStringLiteral("txtNome_") + slot(i), QStringLiteral("Nome") + slot(i));
        page.set(QStringLiteral("txtUM_") + slot(i), QStringLiteral("Aspetto") + slot(i));
        page.set(QStringLiteral("txtCaratteristiche_") + slot(i), QStringLiteral("Tessuto") + slot(i));
        page.set(QStringLiteral("txtCodice_") + slot(i), QStringLiteral("COD") + slot(i));
        page.set(QStringLiteral("txtPrezzo_") + slot(i), QStringLiteral("%1,00").arg(100 * (i + 1)));
        // A 312 x 208 picture, so 3:2; the print test samples its top-left corner as red and its
        // bottom-right as yellow.
        page.page.riquadri[i].picture = (TestImages::quarters({312, 208}));
    }
}

} // namespace

class TestCataloguePrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Fonts::installSubstitutions();
        // Sets QImageReader's per-image allocation limit to 1024 MB for every image read in this
        // process.
        QImageReader::setAllocationLimit(1024);
    }
    void cleanup() { VERIFY_DESKTOP(m_fake); }

    void printsEightBoxesOnOneSheet();
    void drawsInTheStoredOrder();
    void emptySlotsOfAnUnsavedPage();
    void textsAreTrimmedAndCut();
    void previewShowsWhatPrints();

private:
    // Every window gets the fake desktop services and the test folder's path.
    AppContext context() { return {&m_fake, m_folder.path()}; }

    FakeDesktopServices m_fake;
    TestFolder m_folder;
};

void TestCataloguePrint::printsEightBoxesOnOneSheet()
{
    PageOpener editor;
    fillPage(editor);
    PagePrintWindow window(context(), &editor, editor.page);
    const QString pdf = m_folder.file(QStringLiteral("pagina.pdf"));
    // true makes the fake accept the dialog. The lambda checks the document name and orientation
    // the window set, then sends the output to a PDF file in the test folder.
    m_fake.expectPrintDialog(true, [pdf](QPrinter& printer) {
        QCOMPARE(printer.docName(), QStringLiteral("Catalogo Arredi"));
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
    // The window closes itself once it has printed.
    QVERIFY(!window.isVisible());
    QCOMPARE(PdfProbe::pageCount(pdf), 1);

    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    const PdfProbe::Word catalogue = PdfProbe::word(words, QStringLiteral("Primavera"));
    // The catalogue name starts at the boxes' left edge, 11 mm, and ends above the first box,
    // which starts at 16 mm.
    QVERIFY(catalogue.box.left() >= 10.95 && catalogue.box.left() < 11.5 && catalogue.box.bottom() < 15.5);
    const PdfProbe::Word number = PdfProbe::word(words, QStringLiteral("7"));
    // 105 mm is half of the A4 sheet's 210 mm width, so the page number is centred.
    QVERIFY(qAbs(number.box.center().x() - 105) < 0.5);
    QVERIFY(number.box.center().y() > 283 && number.box.center().y() < 287);

    // Page 0 rasterised at 150 dpi; colourAt and ink take the same dpi to turn mm into pixels.
    const QImage sheet = PdfProbe::raster(pdf, 0, 150);
    // Saves the sheet into the folder named by VELMORA_GRAB, only when that variable is set.
    if (qEnvironmentVariableIsSet("VELMORA_GRAB"))
        sheet.save(qEnvironmentVariable("VELMORA_GRAB") + QStringLiteral("/pagina.png"));
    const PreparedPage& page = window.repDocumento().preparedPages().first();
    for (int i = 0; i < 8; ++i) {
        const QRectF box = boxRect(i);
        const QString x = slot(i);
        // A word passes if it is on the first page, its left edge lies 0.05 mm before to 0.8 mm
        // after `left`, and its centre lies between top and bottom mm below the box's top. For
        // slot C the box starts at 16 + 2 * 33 = 82 mm, so NomeC's centre must fall between 83 and
        // 90 mm.
        const auto inBox = [&](const QString& text, double left, double top, double bottom) {
            const PdfProbe::Word w = PdfProbe::word(words, text);
            return w.page == 0 && w.box.left() >= left - 0.05 && w.box.left() < left + 0.8 &&
                   w.box.center().y() > box.top() + top && w.box.center().y() < box.top() + bottom;
        };
        QVERIFY2(inBox(QStringLiteral("Nome") + x, 58.4, 1, 8), qPrintable(x));
        QVERIFY2(inBox(QStringLiteral("Aspetto") + x, 58.4, 10, 14), qPrintable(x));
        QVERIFY2(inBox(QStringLiteral("Tessuto") + x, 58.4, 16, 20), qPrintable(x));
        QVERIFY2(inBox(QStringLiteral("COD") + x, 58.4, 22, 29), qPrintable(x));
        const PdfProbe::Word price = PdfProbe::word(words, QStringLiteral("%1,00").arg(100 * (i + 1)));
        QVERIFY2(price.box.right() > 195.5 && price.box.right() <= 196.45, qPrintable(x)); // right-aligned at 196.4

        // Tinted rectangle, alternating from alice blue, with a light grey outline.
        const QColor fill = i % 2 == 0 ? QColor(0xF0, 0xF8, 0xFF) : QColor(0xFF, 0xFF, 0xF0);
        // x = 56.7 mm lies between the photo's right edge at 54.5 and the texts at 58.4, so only
        // the fill shows there; box.top() + 15 is mid-height of the 30 mm box.
        QVERIFY2(TestImages::near(PrintProbe::colourAt(sheet, 150, 56.7, box.top() + 15), fill, 2), qPrintable(x));
        // Slot A's rectangle is the object "Shape19"; slots B to H use Shape1 to Shape7.
        const QList<PreparedItem> shape =
            page.itemsOf(i == 0 ? QStringLiteral("Shape19") : QStringLiteral("Shape%1").arg(i));
        QCOMPARE(shape.size(), 1);
        QCOMPARE(shape.first().fill, fill);
        QCOMPARE(shape.first().frame, QColor(0xDC, 0xDC, 0xDC));
        QVERIFY(PrintProbe::same(PrintProbe::mm(shape.first().rect), box));

        // A 3:2 photo prints 42 x 28 mm, centred in its 43 x 28 mm area.
        const QList<PreparedItem> photo = page.itemsOf(QStringLiteral("imgFoto_") + x);
        QCOMPARE(photo.size(), 1);
        // The area is 28 mm tall, so a 3:2 photo gets 28 * 1.5 = 42 mm of width. That leaves (43 -
        // 42) / 2 = 0.5 mm on each side, so the photo starts at 12.5 mm.
        const QRectF expected(12.5, box.top() + 1, 42, 28);
        QVERIFY2(PrintProbe::same(PrintProbe::mm(photo.first().rect), expected), qPrintable(x));
        // Sampled 1 mm inside the corners, red top-left and yellow bottom-right show the picture
        // is neither mirrored nor rotated.
        QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 150, expected.left() + 1, expected.top() + 1), Qt::red));
        QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 150, expected.right() - 1, expected.bottom() - 1),
                                 Qt::yellow));
        // 12.15 mm falls in the 0.5 mm gap left of the photo, where the box's fill must show, not
        // white.
        QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 150, 12.15, box.top() + 15), fill, 2));
    }
    // 3 mm of white between boxes, and 6 mm between the last box and the page number.
    QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 150, 100, 47.5), Qt::white, 1));
    // Box H ends at 16 + 7 * 33 + 30 = 277 mm, so this strip from 278 to 282.5 mm lies between it
    // and the page number and must stay blank.
    QVERIFY(PrintProbe::ink(sheet, 150, QRectF(15, 278, 180, 4.5)).isEmpty());
}

// Items are painted in this order, so later ones cover earlier ones. Every rectangle comes before
// the photo and texts of its slot, so no tint hides them. Slot A's items, the catalogue name and
// the page number come first, then Shape1 to Shape7, then the other slots' items.
void TestCataloguePrint::drawsInTheStoredOrder()
{
    PageOpener editor;
    fillPage(editor);
    PagePrintWindow window(context(), &editor, editor.page);
    // Fills the report directly: the window is never shown and no print dialog is expected.
    CataloguePrint::fill(window.repDocumento(), editor.page);
    QStringList expected = {"Shape19",     "txtNome",     "imgFoto_A", "txtNome_A", "txtUM_A", "txtCaratteristiche_A",
                            "txtCodice_A", "txtPrezzo_A", "txtPagina"};
    for (int i = 1; i < 8; ++i)
        expected.append(QStringLiteral("Shape%1").arg(i));
    for (int i = 1; i < 8; ++i) {
        for (const char* name : {"imgFoto_", "txtNome_", "txtUM_", "txtCaratteristiche_", "txtCodice_", "txtPrezzo_"})
            expected.append(QString::fromLatin1(name) + slot(i));
    }
    QCOMPARE(PrintProbe::drawingOrder(window.repDocumento().preparedPages().first()), expected);
}

// A page with no text set still fills one page: each slot keeps its photo item, but no empty text
// gets an item.
void TestCataloguePrint::emptySlotsOfAnUnsavedPage()
{
    PageOpener editor;
    const QImage placeholder = TestImages::quarters({312, 208}, Qt::gray, Qt::gray, Qt::gray, Qt::gray);
    for (auto& s : editor.page.riquadri)
        s.picture = placeholder;
    PagePrintWindow window(context(), &editor, editor.page);
    CataloguePrint::fill(window.repDocumento(), editor.page);
    const QList<PreparedPage>& pages = window.repDocumento().preparedPages();
    QCOMPARE(pages.size(), 1);
    // Neither the page number nor the catalogue name was set, so both print no text.
    QVERIFY(PrintProbe::texts(pages.first(), QStringLiteral("txtPagina")).isEmpty());
    QVERIFY(PrintProbe::texts(pages.first(), QStringLiteral("txtNome")).isEmpty());
    for (int i = 0; i < 8; ++i) {
        for (const char* name : {"txtNome_", "txtUM_", "txtCaratteristiche_", "txtCodice_", "txtPrezzo_"})
            QVERIFY(pages.first().itemsOf(QString::fromLatin1(name) + slot(i)).isEmpty());
        QCOMPARE(pages.first().itemsOf(QStringLiteral("imgFoto_") + slot(i)).size(), 1);
    }
    // Slot H's rectangle, Shape7, is still drawn although its texts are empty.
    QCOMPARE(pages.first().itemsOf(QStringLiteral("Shape7")).size(), 1);
}

// Blanks and tabs around a text are trimmed, but a long text is not shortened, only clipped where
// it is drawn.
void TestCataloguePrint::textsAreTrimmedAndCut()
{
    PageOpener editor;
    const QString longName = QStringLiteral("Cucina componibile laccata lucida con isola e penisola [mod. 2025]");
    editor.set(QStringLiteral("txtNome_A"), QStringLiteral("  ") + longName + QStringLiteral(" \t"));
    editor.set(QStringLiteral("txtPrezzo_B"), QStringLiteral(" 1.200,00 "));
    editor.page.page = (QStringLiteral(" 12 "));
    PagePrintWindow window(context(), &editor, editor.page);
    CataloguePrint::fill(window.repDocumento(), editor.page);
    const PreparedPage& page = window.repDocumento().preparedPages().first();
    QCOMPARE(PrintProbe::texts(page, QStringLiteral("txtNome_A")), QStringList{longName});
    QCOMPARE(PrintProbe::texts(page, QStringLiteral("txtPrezzo_B")), QStringList{"1.200,00"});
    QCOMPARE(PrintProbe::texts(page, QStringLiteral("txtPagina")), QStringList{"12"});

    // The name runs past its 139 mm at 16 pt bold: cut at the box's right edge (197.4 mm).
    const QImage sheet = PageRenderer::image(page, 300);
    const QRectF ink = PrintProbe::ink(sheet, 300, QRectF(58, 17, 140, 7));
    // The text area starts at 58.4 mm and is 139 mm wide, so it ends at 58.4 + 139 = 197.4 mm.
    QVERIFY2(ink.right() <= 197.45 && ink.right() > 196.5, qPrintable(QString::number(ink.right())));
    // The long name stays on one line instead of wrapping below its row.
    QVERIFY(ink.bottom() <= 24.05);
}

// The preview must prepare the same items as the print, in the same order and with the same text,
// rectangle and picture.
void TestCataloguePrint::previewShowsWhatPrints()
{
    PageOpener editor;
    fillPage(editor);
    editor.show();
    PagePreviewWindow preview(context(), &editor, editor.page);
    PreviewLook look;
    // Runs for each modal widget that opens. It records how the preview looks, saves a grab of it,
    // and closes it with pbClose so the click on btnStampa can return.
    ModalWatcher watcher([&](QWidget* w) {
        if (auto* window = qobject_cast<PreviewWindow*>(w)) {
            look = PreviewLook::of(window);
            grabPreview(window, QStringLiteral("anteprima.png"), QSize(1000, 1200));
            QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("pbClose")), Qt::LeftButton);
        }
    });
    preview.show();
    QTest::mouseClick(preview.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
    // Exactly one modal opened, and it was a PreviewWindow.
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(watcher.seen(), QStringLiteral("PreviewWindow"));
    VERIFY_PREVIEW_OPENED(look, "Catalogo Arredi");
    QVERIFY(!preview.isVisible()); // closed after the preview

    PagePrintWindow print(context(), &editor, editor.page);
    // A print window over the same editor page, filled directly, as the reference to compare with.
    CataloguePrint::fill(print.repDocumento(), editor.page);
    const PreparedPage& shown = preview.repDocumento().preparedPages().first();
    const PreparedPage& printed = print.repDocumento().preparedPages().first();
    QCOMPARE(shown.items.size(), printed.items.size());
    for (qsizetype i = 0; i < shown.items.size(); ++i) {
        QCOMPARE(shown.items[i].object, printed.items[i].object);
        QCOMPARE(shown.items[i].text, printed.items[i].text);
        QCOMPARE(shown.items[i].rect, printed.items[i].rect);
        QCOMPARE(shown.items[i].picture, printed.items[i].picture);
    }
}

QTEST_MAIN(TestCataloguePrint)
#include "tst_catalogueprint.moc"
