/*
 * Tests the login window against a password store created in a temporary folder. It covers the
 * initial look, which typed passwords are accepted, behaviour when the store file is missing or
 * unreadable, the signals of the other buttons, and reset. A strict fake desktop records message
 * boxes: each test declares the box it expects, and cleanup checks them after the window and
 * folder are gone. Accepted logins are counted through the loggedIn signal.
 */
#include "app/loginwindow.h"
#include "core/fonts.h"
#include "core/passwordstore.h"

#include "fakedesktopservices.h"
#include "initialstore.h"
#include "retype.h"
#include "testfolder.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Message = DesktopServices::Message;

namespace {
// Box text for a refused password; it is also shown when the store file is missing.
const QString WrongPassword = QStringLiteral("Attenzione: password errata.");
// Box text when the store exists but cannot be read.
const QString ReadingError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                            "della password. Si consiglia di reinstallare il software.");

} // namespace

class TestLoginWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Fonts::installSubstitutions(); }
    void init();
    void cleanup();

    void startsEmptyWithTheFocusInThePassword();
    void login_data();
    void login();
    void blanksOnlyKeepOkDisabled();
    void missingStoreRefusesEveryPassword();
    void unreadableStore_data();
    void unreadableStore();
    void buttonsAskForNavigation();
    void resetEmptiesTheField();

private:
    // Controls are found by object name on each call, so they follow the window created for each
    // test.
    QLineEdit* txtPassword() const { return m_window->findChild<QLineEdit*>("txtPassword"); }
    QPushButton* button(const char* name) const { return m_window->findChild<QPushButton*>(name); }

    // Held by pointer so init can give each test a fresh folder and window, and cleanup can
    // destroy them in order.
    std::unique_ptr<TestFolder> m_folder;
    FakeDesktopServices m_desktop;
    std::unique_ptr<LoginWindow> m_window;
};

// Creates a fresh folder holding the initial store and opens the window on it with the fake
// desktop; a failure stops the test before it runs.
void TestLoginWindow::init() { QVERIFY(openOnInitialStore(m_folder, m_window, &m_desktop)); }

void TestLoginWindow::cleanup()
{
    // The window goes first so it no longer uses the folder when the folder is removed; the
    // desktop is checked last, once nothing can still show a box.
    m_window.reset();
    m_folder.reset();
    VERIFY_DESKTOP(m_desktop);
}

void TestLoginWindow::startsEmptyWithTheFocusInThePassword()
{
    QCOMPARE(m_window->windowTitle(), QString(" Velmora - Autenticazione"));
    // Fixed size of 388 by 405 pixels. The window offers no close button, so it is left only
    // through its own buttons.
    QCOMPARE(m_window->size(), QSize(388, 405));
    QVERIFY(!(m_window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(txtPassword()->hasFocus());
    QCOMPARE(txtPassword()->echoMode(), QLineEdit::Password);
    QVERIFY(m_window->findChild<QWidget*>("effPassword")->isVisible());
    QVERIFY(!button("cmdOK")->isEnabled());
    QVERIFY(!m_window->findChild<QLabel*>("lblMemory")->isVisible());
}

// Rows give the stored password, the typed text, whether Enter or OK submits it, and the expected
// outcome. They show trimming and ASCII case folding but no folding of accented letters: with
// perché stored, PERCHé matches while PERCHÉ does not.
void TestLoginWindow::login_data()
{
    QTest::addColumn<QString>("password"); // as it was set
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<bool>("accepted");

    const QString initial = QStringLiteral("chiaveiniziale"); // as every installation sets it
    QTest::newRow("initial, OK") << initial << "chiaveiniziale" << false << true;
    QTest::newRow("capitals, Enter") << initial << "CHIAVEINIZIALE" << true << true;
    QTest::newRow("mixed case, blanks around") << initial << "   ChiaveIniziale  " << true << true;
    QTest::newRow("inner blank") << initial << "chiave iniziale" << false << false;
    QTest::newRow("one letter more") << initial << "chiaveinizialex" << true << false;
    QTest::newRow("accented small letter") << QStringLiteral("perché") << QStringLiteral("PERCHé") << true << true;
    QTest::newRow("accented letter in capital")
        << QStringLiteral("perché") << QStringLiteral("PERCHÉ") << true << false;
}

void TestLoginWindow::login()
{
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(bool, accepted);
    // The store already holds the initial password, so only the other rows need a change.
    if (password != u"chiaveiniziale")
        PasswordStore(m_folder->path()).change(password);
    QSignalSpy loggedIn(m_window.get(), &LoginWindow::loggedIn);
    // A refusal must show exactly one wrong-password box; an acceptance must show none.
    if (!accepted)
        m_desktop.expectMessage(Message::Plain, WrongPassword);

    typeText(txtPassword(), typed);
    // OK is enabled for any non-blank text, even a wrong password, so the refusal comes from the
    // check itself.
    QVERIFY(button("cmdOK")->isEnabled());
    if (byEnter)
        QTest::keyClick(txtPassword(), Qt::Key_Return);
    else
        QTest::mouseClick(button("cmdOK"), Qt::LeftButton);

    QCOMPARE(loggedIn.count(), accepted ? 1 : 0);
    // A refused attempt clears the field, keeps focus there and disables OK again.
    if (!accepted) {
        QCOMPARE(txtPassword()->text(), QString());
        QVERIFY(txtPassword()->hasFocus());
        QVERIFY(!button("cmdOK")->isEnabled());
    }
}

void TestLoginWindow::blanksOnlyKeepOkDisabled()
{
    QSignalSpy loggedIn(m_window.get(), &LoginWindow::loggedIn);
    typeText(txtPassword(), "   ");
    QVERIFY(!button("cmdOK")->isEnabled());
    // No box, no login: the strict fake fails the test on any message.
    QTest::keyClick(txtPassword(), Qt::Key_Return);
    QCOMPARE(loggedIn.count(), 0);
    QCOMPARE(txtPassword()->text(), QString("   "));

    typeText(txtPassword(), "x");
    QVERIFY(button("cmdOK")->isEnabled());
    QTest::keyClick(txtPassword(), Qt::Key_Backspace);
    QVERIFY(!button("cmdOK")->isEnabled());
}

void TestLoginWindow::missingStoreRefusesEveryPassword()
{
    // Without the store file, a login is refused like a wrong password rather than reported as a
    // reading error.
    QVERIFY(QFile::remove(m_folder->file("unins000.dll")));
    QSignalSpy loggedIn(m_window.get(), &LoginWindow::loggedIn);
    // Both the initial password and an arbitrary one are refused, each with its own expected box.
    for (const QString typed : {"chiaveiniziale", "x"}) {
        m_desktop.expectMessage(Message::Plain, WrongPassword);
        typeText(txtPassword(), typed);
        QTest::keyClick(txtPassword(), Qt::Key_Return);
    }
    QCOMPARE(loggedIn.count(), 0);
    // A login never creates the store.
    QVERIFY(!QFile::exists(m_folder->file("unins000.dll")));
}

void TestLoginWindow::unreadableStore_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("value not hexadecimal") << false;
    QTest::newRow("folder in the store's place") << true;
}

void TestLoginWindow::unreadableStore()
{
    QFETCH(bool, folderInItsPlace);
    // Replaces the store with an unreadable one: either a directory under the same name, or a file
    // whose value contains non-hexadecimal characters.
    QVERIFY(QFile::remove(m_folder->file("unins000.dll")));
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(m_folder->file("unins000.dll")));
    else
        m_folder->write("unins000.dll", "[Accesso]\r\nValore=60A2F7383F837AB754CCD1E3AAE6ZZ\r\n");
    QSignalSpy loggedIn(m_window.get(), &LoginWindow::loggedIn);
    // Either form must give the reading-error box, not the wrong-password one.
    m_desktop.expectMessage(Message::Plain, ReadingError);
    typeText(txtPassword(), "chiaveiniziale");
    QTest::keyClick(txtPassword(), Qt::Key_Return);
    QCOMPARE(loggedIn.count(), 0);
    // The window stays as it was.
    QCOMPARE(txtPassword()->text(), QString("chiaveiniziale"));
    // Unlike a wrong password, the field is not cleared, so OK stays enabled for another try.
    QVERIFY(button("cmdOK")->isEnabled());
}

void TestLoginWindow::buttonsAskForNavigation()
{
    // Each of the other buttons only emits its own request signal; neither logs in.
    QSignalSpy change(m_window.get(), &LoginWindow::changePasswordRequested);
    QSignalSpy exit(m_window.get(), &LoginWindow::exitRequested);
    QSignalSpy loggedIn(m_window.get(), &LoginWindow::loggedIn);
    QTest::mouseClick(button("btnCambiaPassword"), Qt::LeftButton);
    QCOMPARE(change.count(), 1);
    QTest::mouseClick(button("cmdEsci"), Qt::LeftButton);
    QCOMPARE(exit.count(), 1);
    QCOMPARE(loggedIn.count(), 0);
}

void TestLoginWindow::resetEmptiesTheField()
{
    typeText(txtPassword(), "chiaveiniziale");
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
    // A successful login leaves text in the lblMemory label, which reset must clear.
    QVERIFY(!m_window->findChild<QLabel*>("lblMemory")->text().isEmpty());
    // Moves focus away so the test can see reset bring it back to the password field.
    button("cmdEsci")->setFocus();

    m_window->reset();
    QCOMPARE(txtPassword()->text(), QString());
    QCOMPARE(m_window->findChild<QLabel*>("lblMemory")->text(), QString());
    QVERIFY(txtPassword()->hasFocus());
    QVERIFY(!button("cmdOK")->isEnabled());
}

QTEST_MAIN(TestLoginWindow)
#include "tst_loginwindow.moc"
