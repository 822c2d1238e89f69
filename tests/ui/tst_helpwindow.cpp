/*
 * Checks the help window: its fixed design, the Tab order over close button, text and PDF picture,
 * how a topic's title and paragraphs are shown, and that clicking the link text or its picture
 * asks the desktop to open the guide PDF from the program folder. Open requests are read from the
 * opened list of the m_desktop member inherited from WindowTest. The last test opens the window
 * twice through showTopic and checks that each showing starts afresh.
 */
#include "ui/helpwindow.h"
#include "ui/shelllink.h"
#include "ui/svgpicture.h"

#include "showings.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

class TestHelpWindow : public WindowTest {
    Q_OBJECT

private:
    // One directory for the whole test object, so every test reuses the same folder.
    QTemporaryDir m_dir;

    // A program folder whose path holds spaces, as under "Programmi" on many machines.
    QString spacedFolder() const
    {
        // Ends in a slash so the guide's file name can be appended directly; mkpath also succeeds
        // when the folder exists, so each test may call this again.
        const QString folder = m_dir.path() + QStringLiteral("/Archivio mobili di prova/");
        QDir().mkpath(folder);
        return folder;
    }

    // Twelve paragraphs of about 370 characters each, enough to overflow the 350-pixel-high text
    // box so a scroll range exists.
    static HelpTopic longTopic()
    {
        HelpTopic topic{QStringLiteral("Argomento lungo"), {}};
        for (int i = 1; i <= 12; ++i)
            topic.paragraphs << QStringLiteral("Paragrafo %1: ").arg(i) +
                                    QStringLiteral("testo della guida ").repeated(20);
        return topic;
    }

private Q_SLOTS:
    void designState()
    {
        HelpWindow window({&m_desktop, spacedFolder()}, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        QCOMPARE(window.size(), QSize(670, 572));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(window.findChild<QLabel*>("lblTitolo")->text(), QStringLiteral("Argomento della guida."));
        auto* text = window.findChild<QPlainTextEdit*>("txtGuida");
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->geometry(), QRect(8, 128, 625, 350));
        QCOMPARE(window.findChild<ShellLink*>("lnkWeb")->text(), QStringLiteral("Visualizza guida in formato PDF"));
        auto* close = window.findChild<QPushButton*>("btnChiudi");
        QCOMPARE(close->text(), QStringLiteral("Chiudi"));
        QVERIFY(window.findChild<SvgPicture*>("imgLogo")->isValid());
        QVERIFY(window.findChild<QWidget*>("imgPDF"));
        QVERIFY(QFile::exists(QStringLiteral(":/ui/help_pdf.svg")));
    }

    // Tab goes round the close button, the text and the picture that opens the PDF guide.
    void tabCyclesThroughCloseTextAndGuide()
    {
        HelpWindow window({&m_desktop, spacedFolder()}, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* close = window.findChild<QPushButton*>("btnChiudi");
        auto* text = window.findChild<QPlainTextEdit*>("txtGuida");
        auto* pdf = window.findChild<QWidget*>("imgPDF");
        // The close button holds the focus as soon as the window is active.
        QCOMPARE(QApplication::focusWidget(), close);
        QTest::keyClick(close, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pdf);
        // Tab from the picture wraps back to the button, so these three are the only stops.
        QTest::keyClick(pdf, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), close);
    }

    void topicShownWithBlankLinesBetweenParagraphs()
    {
        HelpWindow window({&m_desktop, spacedFolder()}, nullptr);
        window.setTopic({QStringLiteral("Un titolo piuttosto lungo per l'argomento"),
                         {QStringLiteral("Primo."), QStringLiteral("Secondo."), QStringLiteral("Terzo.")}});
        auto* title = window.findChild<QLabel*>("lblTitolo");
        QCOMPARE(title->text(), QStringLiteral("Un titolo piuttosto lungo per l'argomento"));
        // The label is at least as wide as its text needs, so a long title fits on one line.
        QVERIFY(title->width() >= title->sizeHint().width()); // one line, sized to the text
        auto* text = window.findChild<QPlainTextEdit*>("txtGuida");
        // Paragraphs are joined by one empty line, with no newline after the last.
        QCOMPARE(text->toPlainText(), QStringLiteral("Primo.\n\nSecondo.\n\nTerzo."));
    }

    void longTextScrollsFromTheFirstParagraph()
    {
        HelpWindow window({&m_desktop, spacedFolder()}, nullptr);
        window.setTopic(longTopic());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* text = window.findChild<QPlainTextEdit*>("txtGuida");
        // A positive maximum proves the text overflows, which is what makes the zero value below
        // meaningful.
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        // The top of the view shows the first paragraph itself.
        QVERIFY(text->cursorForPosition(QPoint(10, 10)).block().text().startsWith(QStringLiteral("Paragrafo 1:")));
    }

    void guideLinkOpensQuotedGuidePath_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("link text") << "lnkWeb";
        QTest::newRow("pdf icon") << "imgPDF";
    }
    void guideLinkOpensQuotedGuidePath()
    {
        QFETCH(QString, control);
        const QString folder = spacedFolder();
        HelpWindow window({&m_desktop, folder}, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.findChild<QWidget*>(control), Qt::LeftButton, {}, QPoint(5, 5));
        // Exactly one request: the folder plus Guida.pdf wrapped in double quotes, the quoted form
        // shellTarget turns into a file URL even with spaces in the path.
        QCOMPARE(m_desktop.opened, QStringList{u'"' + folder + QStringLiteral("Guida.pdf") + u'"'});
        QVERIFY(window.isVisible()); // nothing else happens, whatever the desktop does with it
    }

    void eachShowingIsAFreshWindow()
    {
        QWidget owner;
        owner.show();
        QStringList titles;
        QList<int> scrollOnOpening;
        // The first callback opens the window through showTopic; the second receives each window
        // that shows and records its title and starting scroll.
        const Showings seen = showAndClose(
            owner, 2,
            [&] {
                HelpWindow::showTopic({&m_desktop, spacedFolder()}, &owner, longTopic());
            },
            [&](QWidget* window) {
                if (auto* title = window->findChild<QLabel*>("lblTitolo"))
                    titles << title->text();
                if (auto* text = window->findChild<QPlainTextEdit*>("txtGuida")) {
                    QScrollBar* bar = text->verticalScrollBar();
                    scrollOnOpening << bar->value();
                    // Had the second showing reused this window, it would open scrolled to the end
                    // and the check below would see a nonzero value.
                    bar->setValue(bar->maximum()); // leave the first window scrolled to the end
                }
            });
        VERIFY_FRESH_SHOWINGS(seen, 2, "HelpWindow");
        QCOMPARE(titles, QStringList({"Argomento lungo", "Argomento lungo"}));
        QCOMPARE(scrollOnOpening, QList<int>({0, 0}));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
