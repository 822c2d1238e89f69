/*
 * Drives the start window TfrmAvvio while it is shown. init builds a new window over a fake
 * desktop and a temporary folder for each test, and cleanup destroys it before checking the
 * desktop. Clicks go through QTest to child buttons found by object name. The tests watch the
 * window's request signals, the modal windows reported by ModalWatcher and the addresses handed to
 * the desktop.
 */
#include "app/frmavvio.h"
#include "ui/maker.h"

#include "fakedesktopservices.h"
#include "modalwatcher.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The start screen: its entries, its small windows and its links.
class TestFrmAvvio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void entriesAskForTheirWindow_data();
    void entriesAskForTheirWindow();
    void smallWindowsOpenFreshEachTime_data();
    void smallWindowsOpenFreshEachTime();
    void bannerOpensTheWebAddress();
    void everyClickablePictureShowsTheHand();

private:
    TestFolder m_folder;
    FakeDesktopServices m_desktop;
    // Rebuilt by init and destroyed by cleanup, so no state carries from one test to the next.
    std::unique_ptr<TfrmAvvio> m_window;

    // Returns null when no QAbstractButton has that name.
    QAbstractButton* button(const char* name) const
    {
        return m_window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
};

void TestFrmAvvio::init()
{
    m_window = std::make_unique<TfrmAvvio>(AppContext{&m_desktop, m_folder.path()});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestFrmAvvio::cleanup()
{
    m_window.reset();
    VERIFY_DESKTOP(m_desktop);
}

void TestFrmAvvio::entriesAskForTheirWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("entry");
    // An entry's picture and its button raise the same signal. The number is the index of that
    // signal's spy in the test body.
    QTest::newRow("imgApp01") << QStringLiteral("imgApp01") << 0;
    QTest::newRow("btnApp01") << QStringLiteral("btnApp01") << 0;
    QTest::newRow("imgApp02") << QStringLiteral("imgApp02") << 1;
    QTest::newRow("btnApp02") << QStringLiteral("btnApp02") << 1;
    QTest::newRow("imgApp03") << QStringLiteral("imgApp03") << 2;
    QTest::newRow("btnApp03") << QStringLiteral("btnApp03") << 2;
    QTest::newRow("imgEsci") << QStringLiteral("imgEsci") << 3;
}

void TestFrmAvvio::entriesAskForTheirWindow()
{
    QFETCH(QString, control);
    QFETCH(int, entry);
    // The order here must match the entry numbers in the data table: 0 archive, 1 create
    // catalogue, 2 open catalogue, 3 exit.
    QSignalSpy spies[] = {
        QSignalSpy(m_window.get(), &TfrmAvvio::archiveRequested),
        QSignalSpy(m_window.get(), &TfrmAvvio::createCatalogueRequested),
        QSignalSpy(m_window.get(), &TfrmAvvio::openCatalogueRequested),
        QSignalSpy(m_window.get(), &TfrmAvvio::exitRequested),
    };
    QTest::mouseClick(m_window->findChild<QAbstractButton*>(control), Qt::LeftButton);
    // Only the chosen signal fires, exactly once; the other three stay at zero.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(spies[i].count(), i == entry ? 1 : 0);
}

void TestFrmAvvio::smallWindowsOpenFreshEachTime_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << QStringLiteral("imgGuida") << QStringLiteral("TfrmGuida");
    QTest::newRow("about") << QStringLiteral("imgInfo") << QStringLiteral("TfrmInfo");
    QTest::newRow("credits") << QStringLiteral("imgCrediti") << QStringLiteral("TfrmSplash");
}

void TestFrmAvvio::smallWindowsOpenFreshEachTime()
{
    QFETCH(QString, control);
    QFETCH(QString, window);
    QList<QWidget*> seen;
    QStringList helpTitles;
    // Two rounds. Each click must bring up a window of the expected class, with a new watcher each
    // round.
    for (int round = 0; round < 2; ++round) {
        // Records every widget the watcher reports, plus the title text when that widget has an
        // lblTitolo label.
        ModalWatcher watcher([&](QWidget* w) {
            seen << w;
            if (auto* title = w->findChild<QLabel*>(QStringLiteral("lblTitolo")))
                helpTitles << title->text();
        });
        QTest::mouseClick(m_window->findChild<QAbstractButton*>(control), Qt::LeftButton);
        QCOMPARE(watcher.seen(), window);
    }
    // Exactly one window per round.
    QCOMPARE(seen.size(), 2);
    if (window == u"TfrmGuida")
        QCOMPARE(helpTitles, QStringList(2, QStringLiteral("Uno sguardo a Velmora")));
    QVERIFY(m_window->findChildren<QDialog*>().isEmpty()); // each one was discarded after use
}

void TestFrmAvvio::bannerOpensTheWebAddress()
{
    QTest::mouseClick(button("imgSito"), Qt::LeftButton);
    QCOMPARE(m_desktop.opened, QStringList{Maker::webAddress()});
    // Cleared after the check, before cleanup runs VERIFY_DESKTOP on the same fake desktop.
    m_desktop.opened.clear();
}

void TestFrmAvvio::everyClickablePictureShowsTheHand()
{
    // Every clickable control of the start window must show the hand cursor and refuse keyboard
    // focus.
    for (const char* name : {"imgInfo", "imgGuida", "imgApp01", "btnApp01", "imgApp02", "btnApp02", "imgApp03",
                             "btnApp03", "imgSito", "imgCrediti", "imgEsci"}) {
        // A missing control fails here with its own name, before the cursor check dereferences it.
        QVERIFY2(button(name), name);
        QCOMPARE(button(name)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button(name)->focusPolicy(), Qt::NoFocus);
    }
}

QTEST_MAIN(TestFrmAvvio)
#include "tst_frmavvio.moc"
