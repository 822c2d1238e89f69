/*
 * Tests the frame that CardPrintWindow, PagePreviewWindow and PagePrintWindow share. Each test
 * runs once for each window by its data rows. open() builds the chosen window over a fresh opener
 * and returns both with a way to reach the window's report. The tests check the frame's caption,
 * size, buttons, focus order and which pictures are shown, and that it is centred on the opener.
 * They also check that Annulla, or a cancelled print dialog, closes the window without printing.
 */
#include "core/fonts.h"
#include "printwindows/cardprintwindow.h"
#include "printwindows/pagepreviewwindow.h"
#include "printwindows/pageprintwindow.h"
#include "report/report.h"

#include "fakedesktopservices.h"
#include "openers.h"
#include "testfolder.h"

#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

// The frame the three print windows share, tested once for the card print, the page
// preview and the page print: how it looks, Annulla, and a print dialog the user cancels.
class TestPrintWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Fonts::installSubstitutions(); }
    void cleanup() { VERIFY_DESKTOP(m_fake); }

    void frameLooksAsDesigned_data();
    void frameLooksAsDesigned();
    void annullaClosesWithoutPrinting_data();
    void annullaClosesWithoutPrinting();
    void cancelledPrintDialogPrintsNothingAndCloses_data();
    void cancelledPrintDialogPrintsNothingAndCloses();

private:
    // One of the print windows, over the window it comes from.
    struct Opened {
        // The opener the window is built over; it must outlive the window.
        std::unique_ptr<QWidget> owner;
        std::unique_ptr<QDialog> window;
        // Returns the window's report. Through the QDialog pointer there is no repDocumento, so
        // each lambda captures the concrete window pointer, which stays valid while `window` holds
        // it.
        std::function<TReport&()> report;
    };
    Opened open(const QString& which);
    QPushButton* button(QDialog* window, const char* name)
    {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static void windowRows();

    FakeDesktopServices m_fake;
    TestFolder m_folder;
};

// "card print" builds a CardPrintWindow over a CardOpener. Any other text builds a PageOpener,
// with a PagePreviewWindow for "page preview" and a PagePrintWindow otherwise.
TestPrintWindows::Opened TestPrintWindows::open(const QString& which)
{
    const AppContext context{&m_fake, m_folder.path()};
    Opened opened;
    if (which == u"card print") {
        auto owner = std::make_unique<CardOpener>();
        auto* window = new CardPrintWindow(context, owner.get(), owner->card);
        opened.report = [window]() -> TReport& { return window->repDocumento(); };
        opened.window.reset(window);
        opened.owner = std::move(owner);
    } else {
        auto owner = std::make_unique<PageOpener>();
        if (which == u"page preview") {
            auto* window = new PagePreviewWindow(context, owner.get(), owner->page);
            opened.report = [window]() -> TReport& { return window->repDocumento(); };
            opened.window.reset(window);
        } else {
            auto* window = new PagePrintWindow(context, owner.get(), owner->page);
            opened.report = [window]() -> TReport& { return window->repDocumento(); };
            opened.window.reset(window);
        }
        opened.owner = std::move(owner);
    }
    return opened; // the window goes before its owner, as its members are declared
}

// Data rows with only the window's name, one for each of the three windows.
void TestPrintWindows::windowRows()
{
    QTest::addColumn<QString>("which");
    for (const char* which : {"card print", "page preview", "page print"})
        QTest::newRow(which) << QString::fromLatin1(which);
}

void TestPrintWindows::frameLooksAsDesigned_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("card print") << "card print"
                                << " Stampa scheda"
                                << "Stampa" << QStringList{"imgLogo02"} << QStringList{"imgLogo"};
    // Only the page preview shows the pictures in its `shown` list, and it uses "Mostra anteprima"
    // as its action text.
    QTest::newRow("page preview") << "page preview"
                                  << " Anteprima di stampa"
                                  << "Mostra anteprima"
                                  << QStringList{"icoInf01", "imgLogo01", "shpSepara", "imgSezione04", "icoInf02"}
                                  << QStringList{};
    QTest::newRow("page print") << "page print"
                                << " Stampa scheda"
                                << "Stampa" << QStringList{"imgLogo01"} << QStringList{};
}

void TestPrintWindows::frameLooksAsDesigned()
{
    QFETCH(QString, which);
    QFETCH(QString, caption);
    QFETCH(QString, action);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    Opened opened = open(which);
    opened.owner->show();
    QDialog* window = opened.window.get();
    window->show();
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), QSize(364, 287));
    // The frame has no close button and is modal, so Annulla and btnStampa are the only ways out.
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(window->isModal());
    QPushButton* annulla = button(window, "btnAnnulla");
    QPushButton* stampa = button(window, "btnStampa");
    QCOMPARE(annulla->text(), QStringLiteral("Annulla"));
    QCOMPARE(stampa->text(), action);
    QCOMPARE(annulla->geometry(), QRect(18, 243, 145, 28));
    QCOMPARE(stampa->geometry(), QRect(200, 243, 145, 28));
    // Tab moves from Annulla straight to the action button.
    QCOMPARE(annulla->nextInFocusChain(), stampa);
    QCOMPARE(annulla->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(stampa->cursor().shape(), Qt::PointingHandCursor);
    // Gives nullopt when no child has that name. Because of that, a missing picture fails both the
    // `== true` and the `== false` checks, not only a picture in the wrong state.
    const auto visible = [window](const QString& name) {
        auto* picture = window->findChild<QWidget*>(name);
        return picture ? std::optional<bool>(picture->isVisible()) : std::nullopt;
    };
    for (const QString& name : shown)
        QVERIFY2(visible(name) == true, qPrintable(name));
    for (const QString& name : hidden)
        QVERIFY2(visible(name) == false, qPrintable(name));
    // Centred on the owner, give or take the rounding of odd sizes.
    QVERIFY((window->geometry().center() - opened.owner->geometry().center()).manhattanLength() <= 4);
    if (qEnvironmentVariableIsSet("VELMORA_GRAB")) {
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        window->grab().save(qEnvironmentVariable("VELMORA_GRAB") + QStringLiteral("/%1.png").arg(tag));
    }
}

void TestPrintWindows::annullaClosesWithoutPrinting_data() { windowRows(); }

// Nothing prepared, and no print dialog: the fake fails the test on one it did not expect.
void TestPrintWindows::annullaClosesWithoutPrinting()
{
    QFETCH(QString, which);
    Opened opened = open(which);
    opened.window->show();
    QTest::mouseClick(button(opened.window.get(), "btnAnnulla"), Qt::LeftButton);
    QVERIFY(!opened.window->isVisible());
    QCOMPARE(opened.window->result(), int(QDialog::Rejected));
    // The report holds no prepared pages, so nothing was filled.
    QVERIFY(opened.report().preparedPages().isEmpty());
}

// Rows only for the two windows whose btnStampa leads to a print dialog.
void TestPrintWindows::cancelledPrintDialogPrintsNothingAndCloses_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("card print") << "card print";
    QTest::newRow("page print") << "page print";
}

void TestPrintWindows::cancelledPrintDialogPrintsNothingAndCloses()
{
    QFETCH(QString, which);
    Opened opened = open(which);
    const QString pdf = m_folder.file(QStringLiteral("annullata.pdf"));
    // false makes the fake answer as a cancelled dialog. The lambda still routes output to a PDF,
    // so any print would leave a file.
    m_fake.expectPrintDialog(false, [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    });
    opened.window->show();
    QTest::mouseClick(button(opened.window.get(), "btnStampa"), Qt::LeftButton);
    QVERIFY(!opened.window->isVisible());
    // No file was written, so nothing was printed.
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(TestPrintWindows)
#include "tst_printwindows.moc"
