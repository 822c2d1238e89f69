/*
 * Drives the WindowSet as a user would, by typing into and clicking named child controls, then
 * checks which top-level widgets are visible. Each test gets a fresh TestFolder holding an initial
 * password store and a started WindowSet from init. Cleanup destroys the set before VERIFY_DESKTOP
 * checks the fake desktop services, so whatever the windows do while closing is counted for that
 * test. Tests that need the start screen call logIn first, which types the initial password into
 * the login window and presses Return.
 */
#include "app/loginwindow.h"
#include "app/passwordchangewindow.h"
#include "app/startscreen.h"
#include "app/windowset.h"
#include "archive/cardwindow.h"
#include "catalogue/createcataloguewindow.h"
#include "catalogue/opencataloguewindow.h"
#include "catalogue/pageeditor.h"
#include "core/formats.h"
#include "core/passwordstore.h"

#include "fakedesktopservices.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// The persistent windows and the moves between them, driven as a user would.
class TestWindowSet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startsAtTheLogin();
    void loginLeadsToTheStartScreen();
    void eachEntryOpensItsWindowAndComesBack_data();
    void eachEntryOpensItsWindowAndComesBack();
    void changePasswordComesBackToAnEmptyLogin();
    void startScreenExits_data();
    void startScreenExits();
    void nothingIsWrittenAtStartUp();

private:
    QList<QWidget*> visibleWindows() const;
    void logIn();

    // A new TestFolder for every test, made in init, so no test sees files another one left.
    std::unique_ptr<TestFolder> m_folder;
    FakeDesktopServices m_desktop;
    // Reset in cleanup before VERIFY_DESKTOP, so the windows are gone before the fake is checked.
    std::unique_ptr<WindowSet> m_windows;
};

void TestWindowSet::init()
{
    m_folder = std::make_unique<TestFolder>();
    // Written before the WindowSet exists, so the set starts on a folder that already has a
    // password store. If the write fails, QVERIFY returns from init before m_windows is made.
    QVERIFY(PasswordStore::writeInitial(m_folder->path()));
    m_windows = std::make_unique<WindowSet>(AppContext{&m_desktop, m_folder->path()});
    m_windows->start();
}

void TestWindowSet::cleanup()
{
    m_windows.reset();
    VERIFY_DESKTOP(m_desktop);
}

// The tests compare this with a one-element list, so a second window left visible, or the expected
// one still hidden, fails the comparison.
QList<QWidget*> TestWindowSet::visibleWindows() const
{
    QList<QWidget*> visible;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            visible << w;
    }
    return visible;
}

void TestWindowSet::logIn()
{
    // QVERIFY here returns from logIn only; the calling test goes on and fails at its own checks.
    auto* password = m_windows->login()->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    QVERIFY(password);
    QTest::keyClicks(password, QStringLiteral("ChiaveIniziale"));
    QTest::keyClick(password, Qt::Key_Return);
}

// Right after start, the login window is the only visible top-level widget.
void TestWindowSet::startsAtTheLogin() { QCOMPARE(visibleWindows(), QList<QWidget*>{m_windows->login()}); }

void TestWindowSet::loginLeadsToTheStartScreen()
{
    logIn();
    QCOMPARE(visibleWindows(), QList<QWidget*>{m_windows->startScreen()});
    QVERIFY(m_windows->startScreen()->windowState() & Qt::WindowMaximized);
}

void TestWindowSet::eachEntryOpensItsWindowAndComesBack_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("target");
    // The start screen opens each window both from its picture and from its button; target indexes
    // the array built in the test: 0 archive, 1 create catalogue, 2 open catalogue.
    QTest::newRow("archive photo") << QStringLiteral("imgApp01") << 0;
    QTest::newRow("archive button") << QStringLiteral("btnApp01") << 0;
    QTest::newRow("create photo") << QStringLiteral("imgApp02") << 1;
    QTest::newRow("create button") << QStringLiteral("btnApp02") << 1;
    QTest::newRow("open photo") << QStringLiteral("imgApp03") << 2;
    QTest::newRow("open button") << QStringLiteral("btnApp03") << 2;
}

void TestWindowSet::eachEntryOpensItsWindowAndComesBack()
{
    QFETCH(QString, control);
    QFETCH(int, target);
    logIn();
    // Must stay in the order the data rows' target numbers assume.
    QWidget* const targets[] = {m_windows->archive(), m_windows->createCatalogue(), m_windows->openCatalogue()};
    auto* entry = m_windows->startScreen()->findChild<QAbstractButton*>(control);
    QVERIFY(entry);
    QTest::mouseClick(entry, Qt::LeftButton);
    // The start screen is hidden while the opened window shows, so exactly one window is visible.
    QCOMPARE(visibleWindows(), QList<QWidget*>{targets[target]});
    QVERIFY(targets[target]->windowState() & Qt::WindowMaximized);

    // The close box takes the user back to the start screen, without a question.
    targets[target]->close();
    QCOMPARE(visibleWindows(), QList<QWidget*>{m_windows->startScreen()});
}

void TestWindowSet::changePasswordComesBackToAnEmptyLogin()
{
    auto* password = m_windows->login()->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    // Typed before leaving, so the final check shows the login field was emptied on return.
    QTest::keyClicks(password, QStringLiteral("abc"));
    QTest::mouseClick(m_windows->login()->findChild<QAbstractButton*>(QStringLiteral("btnCambiaPassword")),
                      Qt::LeftButton);
    QCOMPARE(visibleWindows(), QList<QWidget*>{m_windows->changePassword()});
    QTest::mouseClick(m_windows->changePassword()->findChild<QAbstractButton*>(QStringLiteral("cmdEsci")),
                      Qt::LeftButton);
    QCOMPARE(visibleWindows(), QList<QWidget*>{m_windows->login()});
    QCOMPARE(password->text(), QString());
}

void TestWindowSet::startScreenExits_data()
{
    QTest::addColumn<bool>("byIcon");
    QTest::newRow("exit icon") << true;
    QTest::newRow("close box") << false;
}

void TestWindowSet::startScreenExits()
{
    QFETCH(bool, byIcon);
    logIn();
    // Spied after logIn, so only the exit done below is counted; both ways must emit exitRequested
    // exactly once.
    QSignalSpy exits(m_windows.get(), &WindowSet::exitRequested);
    if (byIcon)
        QTest::mouseClick(m_windows->startScreen()->findChild<QAbstractButton*>(QStringLiteral("imgEsci")),
                          Qt::LeftButton);
    else
        m_windows->startScreen()->close();
    QCOMPARE(exits.count(), 1);
    // Exiting does not bring back the login window.
    QVERIFY(m_windows->login()->isHidden());
}

void TestWindowSet::nothingIsWrittenAtStartUp()
{
    QDir dir(m_folder->path());
    // The folder must hold exactly this one entry, so any file written during init and start would
    // show up as an extra entry.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("unins000.dll")});
    // The fixed formats hold from the start, whatever the locale.
    QCOMPARE(Formats::number(12.5), QStringLiteral("12,5"));
}

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
