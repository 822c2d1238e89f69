/*
 * Tests ReportHost's printing and preview of a sample report. In the print tests the fake desktop
 * answers the print dialog with a callback that points the QPrinter at a PDF, and PdfProbe reads
 * that file back for page count, sheet sizes and word positions. In the preview tests a
 * ModalWatcher callback drives the preview while ShowReport blocks, and it stores what it sees in
 * captured locals that are checked once ShowReport returns. Each test builds its report and host,
 * calls prepareReport, and only then queues the dialog's answer and prints or shows the report.
 */
#include "core/fonts.h"
#include "printwindows/previewwindow.h"
#include "printwindows/reporthost.h"
#include "report/report.h"

#include "fakedesktopservices.h"
#include "modalwatcher.h"
#include "pdfprobe.h"
#include "previewprobe.h"
#include "samplereport.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QtTest>

using namespace SampleReport;

// A report's print dialog, printer and preview window.
class TestReportHost : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Fonts::installSubstitutions(); }
    // QtTest calls cleanup after every test function and every data row, so VERIFY_DESKTOP runs on
    // the shared fake once per test.
    void cleanup() { VERIFY_DESKTOP(m_fake); }

    void printGoesThroughThePrintDialog();
    void printHonoursThePageRange();
    void printsOnA4WhateverPaperTheDialogLeaves_data();
    void printsOnA4WhateverPaperTheDialogLeaves();
    void stoppedPrintLeavesNothing_data();
    void stoppedPrintLeavesNothing();
    void previewShowsThePreparedPages();
    void escapeLeavesFullScreenFirst();

private:
    // The print dialog confirmed, the printer writing `pdf`.
    void expectPrintToPdf(const QString& pdf)
    {
        m_fake.expectPrintDialog(true, [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
    }

    // One fake serves every test, and each test queues its own dialog answer just before the call
    // that opens the dialog.
    FakeDesktopServices m_fake;
};

void TestReportHost::printGoesThroughThePrintDialog()
{
    TestFolder folder;
    const QString pdf = folder.file(QStringLiteral("stampa.pdf"));
    auto report = sampleReport();
    // 120 lines spill past the first sheet, and the tag of the last one, "0120", is looked up on
    // the final sheet below.
    addLines(report->page(1), 120, 12.822);
    const ReportHost host(&m_fake, nullptr);
    report->prepareReport();

    // The cancelled dialog still gets an output file name, so the missing file shows that nothing
    // was written even with a destination set.
    m_fake.expectPrintDialog(false, [&](QPrinter& printer) { printer.setOutputFileName(pdf); });
    QVERIFY(!host.Print(*report));
    QVERIFY(!QFileInfo::exists(pdf));

    QString docName;
    // The callback sees the printer as the host hands it to the dialog: it records the document
    // name and checks that A4 is already set, and only then redirects output to the PDF.
    m_fake.expectPrintDialog(true, [&](QPrinter& printer) {
        docName = printer.docName();
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    QVERIFY(host.Print(*report));
    QCOMPARE(docName, QStringLiteral("Prova stampa"));
    QCOMPARE(PdfProbe::pageCount(pdf), int(report->preparedPages().size()));
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    // The memo sits 10 mm inside the 10 mm margin, wherever the printer's own margins are.
    const PdfProbe::Word name = PdfProbe::word(words, QStringLiteral("Divano"), 0);
    QVERIFY(qAbs(name.box.left() - 20) < 0.3);
    QCOMPARE(PdfProbe::word(words, QStringLiteral("0120")).page, int(report->preparedPages().size()) - 1);
}

// Each row pairs a paper other than A4 with a report orientation, and the dialog later sets the
// opposite orientation.
void TestReportHost::printsOnA4WhateverPaperTheDialogLeaves_data()
{
    QTest::addColumn<int>("dialogPaper");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("letter, portrait sheets") << int(QPageSize::Letter) << false;
    QTest::newRow("letter, landscape sheets") << int(QPageSize::Letter) << true;
    QTest::newRow("legal, landscape sheets") << int(QPageSize::Legal) << true;
    QTest::newRow("a5, portrait sheets") << int(QPageSize::A5) << false;
}

// A print dialog hands the printer back with the queue's default paper in place of the one
// set before it; the sheets must still come out as the preview shows them.
void TestReportHost::printsOnA4WhateverPaperTheDialogLeaves()
{
    QFETCH(int, dialogPaper);
    QFETCH(bool, landscape);
    TestFolder folder;
    const QString pdf = folder.file(QStringLiteral("foglio.pdf"));
    auto report = sampleReport();
    report->page(1)->Orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    addLines(report->page(1), 120, 12.822);
    const ReportHost host(&m_fake, nullptr);
    report->prepareReport();
    const int sheets = int(report->preparedPages().size());
    // At least two sheets are needed so the size check also covers sheets after the first.
    QVERIFY(sheets >= 2);

    m_fake.expectPrintDialog(true, [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The data column holds the paper as an int, so it is cast back to a PageSizeId here.
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(dialogPaper)));
        // The dialog turns the paper against the report's orientation (Portrait for a landscape
        // report), so the host must restore both size and orientation.
        printer.setPageOrientation(landscape ? QPageLayout::Portrait : QPageLayout::Landscape);
        printer.setFullPage(false);
    });
    QVERIFY(host.Print(*report));

    const QList<QSizeF> sizes = PdfProbe::pageSizes(pdf);
    QCOMPARE(sizes.size(), sheets);
    for (const QSizeF& size : sizes)
        QVERIFY2(PdfProbe::isA4(size, landscape),
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    // Nothing cut: the first and last lines and the footer are where the preview has them.
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    QVERIFY(qAbs(PdfProbe::word(words, QStringLiteral("Divano"), 0).box.left() - 20) < 0.3);
    QCOMPARE(PdfProbe::word(words, QStringLiteral("0120")).page, sheets - 1);
    const PdfProbe::Word fine = PdfProbe::word(words, QStringLiteral("Fine"), sheets - 1);
    QCOMPARE(fine.page, sheets - 1);
    // The expected footer position comes from the laid-out "txtPiede" item on the last prepared
    // page, converted from report units to millimetres; the word may be off by 0.5 mm across and 3
    // mm down.
    const QRectF units = report->preparedPages().last().itemsOf(QStringLiteral("txtPiede")).first().rect;
    const QPointF expected(Units::toMm(units.left()), Units::toMm(units.top()));
    QVERIFY2(qAbs(fine.box.left() - expected.x()) < 0.5 && qAbs(fine.box.top() - expected.y()) < 3,
             qPrintable(QStringLiteral("%1,%2 / %3,%4")
                            .arg(fine.box.left())
                            .arg(fine.box.top())
                            .arg(expected.x())
                            .arg(expected.y())));
}

// With 200 lines the report has exactly three sheets, so these rows stop before any sheet, after
// one, and before the last.
void TestReportHost::stoppedPrintLeavesNothing_data()
{
    QTest::addColumn<int>("stopAfter");
    QTest::newRow("before the first sheet") << 0;
    QTest::newRow("after the first sheet") << 1;
    QTest::newRow("before the last sheet") << 2;
}

// The progress hears of every sheet; stopped, the print reports failure and no PDF stays
// behind that would look like the whole document.
void TestReportHost::stoppedPrintLeavesNothing()
{
    QFETCH(int, stopAfter);
    TestFolder folder;
    const QString pdf = folder.file(QStringLiteral("fermata.pdf"));
    auto report = sampleReport();
    addLines(report->page(1), 200, 12.822);
    const ReportHost host(&m_fake, nullptr);
    report->prepareReport();
    // The data rows assume exactly three sheets.
    QCOMPARE(report->preparedPages().size(), 3);
    QList<std::pair<int, int>> heard;
    // The callback returns false once printed reaches stopAfter: with stopAfter 1 it hears (0,3)
    // and goes on, then hears (1,3) and stops, which leaves two entries ending in (1,3).
    report->onPrintProgress = [&heard, stopAfter](int printed, int sheets) {
        heard.append({printed, sheets});
        return printed < stopAfter;
    };
    expectPrintToPdf(pdf);
    QVERIFY(!host.Print(*report));
    // No file is left at all, not a PDF holding only the sheets printed so far.
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(heard.size(), stopAfter + 1);
    QCOMPARE(heard.last(), std::make_pair(stopAfter, 3));

    // Left to run, it hears of every sheet and prints them all.
    heard.clear();
    report->onPrintProgress = [&heard](int printed, int sheets) {
        heard.append({printed, sheets});
        return true;
    };
    expectPrintToPdf(pdf);
    QVERIFY(host.Print(*report));
    // The callback runs once before each sheet and once more after the last, so three sheets give
    // four calls ending at (3,3).
    QCOMPARE(heard, (QList<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    QCOMPARE(PdfProbe::pageCount(pdf), 3);
}

void TestReportHost::printHonoursThePageRange()
{
    TestFolder folder;
    const QString pdf = folder.file(QStringLiteral("pagina2.pdf"));
    auto report = sampleReport();
    addLines(report->page(1), 200, 12.822);
    const ReportHost host(&m_fake, nullptr);
    report->prepareReport();
    QCOMPARE(report->preparedPages().size(), 3);
    m_fake.expectPrintDialog(true, [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The range 2 to 2 asks for the middle sheet alone.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
    });
    QVERIFY(host.Print(*report));
    QCOMPARE(PdfProbe::pageCount(pdf), 1);
    // PdfProbe reports page -1 for a word it cannot find, so the title's absence shows that the
    // first sheet was skipped.
    QCOMPARE(PdfProbe::word(PdfProbe::words(pdf), QStringLiteral("Titolo")).page, -1); // only on the first sheet
}

void TestReportHost::previewShowsThePreparedPages()
{
    auto report = sampleReport();
    addLines(report->page(1), 80, 12.822);
    QWidget owner;
    owner.show();
    const ReportHost host(&m_fake, &owner);
    report->prepareReport();
    // The dialog opened by the preview's print button is answered as cancelled, so the preview
    // stays open for the steps after it.
    m_fake.expectPrintDialog(false);

    // What the user finds in the preview, looked at while it is open.
    PreviewLook look;
    bool zoomMenuShown = false;
    double zoomChosen = 0;
    int widthOnOpening = 0;
    int widthZoomed = 0;
    bool fullScreen = false;
    // The callback runs for each modal widget that appears while ShowReport blocks, and it acts
    // only on the PreviewWindow.
    ModalWatcher watcher([&](QWidget* w) {
        auto* preview = qobject_cast<PreviewWindow*>(w);
        if (!preview)
            return;
        // A button that cannot be found is skipped without a click, and the checks after
        // ShowReport then fail.
        const auto press = [preview](const char* name) {
            if (auto* button = preview->findChild<QAbstractButton*>(QString::fromLatin1(name)))
                QTest::mouseClick(button, Qt::LeftButton);
        };
        look = PreviewLook::of(preview);
        grabPreview(preview, QStringLiteral("preview.png"));

        // Zoom: the pages grow with it, from the menu the zoom button opens.
        auto* pagesView = preview->findChild<QWidget*>(QStringLiteral("panPagine"));
        // A missing pages view gives widths of 0 at both zooms, which the width check after
        // ShowReport then rejects.
        widthOnOpening = pagesView ? pagesView->width() : 0;
        press("pbZoom");
        zoomMenuShown = preview->zoomMenu()->isVisible();
        // The zoom action is found by its menu text and triggered directly.
        for (QAction* action : preview->zoomMenu()->actions()) {
            if (action->text() == QStringLiteral("200%"))
                action->trigger();
        }
        preview->zoomMenu()->hide();
        zoomChosen = preview->zoom();
        widthZoomed = pagesView ? pagesView->width() : 0;

        press("pbPrint");
        press("pbFullScreen");
        fullScreen = preview->isFullScreen();
        press("pbClose");
    });
    host.ShowReport(*report, true);
    QCOMPARE(watcher.count(), 1);
    QCOMPARE(watcher.seen(), QStringLiteral("PreviewWindow"));
    VERIFY_PREVIEW_OPENED(look, "Prova stampa");
    QVERIFY(zoomMenuShown);
    QCOMPARE(zoomChosen, 2.0);
    // 48 pixels of the pages view are taken as fixed and the rest is expected to double: 448 wide
    // at 100% must be 848 ± 2 at 200%.
    QVERIFY2(qAbs((widthZoomed - 48) - 2 * (widthOnOpening - 48)) <= 2,
             qPrintable(QStringLiteral("%1 wide at 100%, %2 at 200%").arg(widthOnOpening).arg(widthZoomed)));
    QVERIFY(fullScreen);
    // Once pbClose is pressed, no modal widget may be left open.
    QVERIFY(!QApplication::activeModalWidget());
}

// Escape in full screen brings the preview back to its window; a second Escape closes it.
// The toolbar's picture buttons carry their names for a screen reader.
void TestReportHost::escapeLeavesFullScreenFirst()
{
    auto report = sampleReport();
    QWidget owner;
    owner.show();
    const ReportHost host(&m_fake, &owner);
    report->prepareReport();

    bool fullScreen = false;
    // Each flag starts at the opposite of its expected value, so a callback that never runs fails
    // every check.
    bool fullAfterEscape = true;
    bool openAfterFirstEscape = false;
    bool openAfterSecondEscape = true;
    QStringList accessibleNames;
    ModalWatcher watcher([&](QWidget* w) {
        // The accessible names are read before full screen, and the findChild results are used
        // without a null check.
        for (const char* name : {"pbPrint", "pbZoom", "pbFullScreen", "pbClose"})
            accessibleNames << w->findChild<QAbstractButton*>(QString::fromLatin1(name))->accessibleName();
        QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("pbFullScreen")), Qt::LeftButton);
        fullScreen = w->isFullScreen();
        // The first Escape only leaves full screen and the window stays visible; the second one
        // closes it.
        QTest::keyClick(w, Qt::Key_Escape);
        fullAfterEscape = w->isFullScreen();
        openAfterFirstEscape = w->isVisible();
        QTest::keyClick(w, Qt::Key_Escape);
        openAfterSecondEscape = w->isVisible();
    });
    host.ShowReport(*report, true);
    QCOMPARE(watcher.count(), 1);
    QVERIFY(fullScreen);
    QVERIFY(!fullAfterEscape);
    QVERIFY(openAfterFirstEscape);
    QVERIFY(!openAfterSecondEscape);
    QCOMPARE(accessibleNames, (QStringList{QStringLiteral("Stampa"), QStringLiteral("Zoom"),
                                           QStringLiteral("Schermo intero"), QStringLiteral("Chiudi")}));
}

QTEST_MAIN(TestReportHost)
#include "tst_reporthost.moc"
