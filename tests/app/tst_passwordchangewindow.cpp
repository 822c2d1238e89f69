/*
 * Tests the password change window on a fresh store in a temporary folder. All three fields must
 * be filled before OK is enabled, and Enter only moves between them. A correct change rewrites the
 * store file and emits closed, while each kind of refusal leaves the store bytes as they were and
 * clears only the fields it names. The old password is matched trimmed and without ASCII case, the
 * stored password is the trimmed new one in capitals, and the confirmation must equal the new
 * entry after trimming. Every message box is declared to the strict fake desktop before the click
 * that shows it.
 */
#include "app/passwordchangewindow.h"
#include "core/crypt.h"
#include "core/fonts.h"
#include "core/passwordstore.h"

#include "fakedesktopservices.h"
#include "initialstore.h"
#include "retype.h"
#include "testfolder.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Message = DesktopServices::Message;

namespace {
// Shown when the old password does not match, and also when no store file exists.
const QString WrongOldPassword = QStringLiteral("Attenzione: vecchia password errata.");
// Shown when the confirmation differs from the new password, even by case only.
const QString NotConfirmed = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                            "E' necessario reinserire entrambi i valori.");
const QString Done = QStringLiteral("Modifica della password completata con successo.");
// Shown when the store exists but cannot be read or rewritten.
const QString ChangeError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                           "della password. Si consiglia di reinstallare il software.");
// Limit on the new password: 255 characters pass, 256 are refused.
const QString TooLong = QStringLiteral("Attenzione: la nuova password è troppo lunga. Può contenere al massimo "
                                       "255 caratteri. E' necessario reinserire entrambi i valori.");
// Shown for a new password holding a character the store cannot keep; the euro sign is the case
// tested.
const QString UnsupportedCharacter =
    QStringLiteral("Attenzione: la nuova password contiene caratteri che non possono essere memorizzati (ad esempio "
                   "il simbolo dell'euro). Si possono usare lettere, anche accentate, cifre e i segni più comuni. "
                   "E' necessario reinserire entrambi i valori.");

} // namespace

class TestPasswordChangeWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Fonts::installSubstitutions(); }
    void init();
    void cleanup();

    void showingStartsEmpty();
    void okNeedsAllThree_data();
    void okNeedsAllThree();
    void enterMovesOnAndNeverConfirms();
    void change_data();
    void change();
    void refused_data();
    void refused();
    void unusableStore_data();
    void unusableStore();
    void chiudiCloses();
    void escapeClosesAsChiudi();

private:
    QLineEdit* edit(const char* name) const { return m_window->findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) const { return m_window->findChild<QPushButton*>(name); }
    // Fills old, new and confirmation in that order, the same order Enter moves through.
    void type(const QString& old, const QString& fresh, const QString& confirm);

    std::unique_ptr<TestFolder> m_folder;
    FakeDesktopServices m_desktop;
    std::unique_ptr<PasswordChangeWindow> m_window;
};

// Opens the window on a fresh folder holding the initial store.
void TestPasswordChangeWindow::init() { QVERIFY(openOnInitialStore(m_folder, m_window, &m_desktop)); }

void TestPasswordChangeWindow::cleanup()
{
    // Window before folder, then the expected boxes on the fake desktop are checked.
    m_window.reset();
    m_folder.reset();
    VERIFY_DESKTOP(m_desktop);
}

void TestPasswordChangeWindow::type(const QString& old, const QString& fresh, const QString& confirm)
{
    typeText(edit("txtPasswordOld"), old);
    typeText(edit("txtPasswordNew"), fresh);
    typeText(edit("txtConferma"), confirm);
}

void TestPasswordChangeWindow::showingStartsEmpty()
{
    // Fixed at 411 by 418 with no close button, so Chiudi and Escape are the ways out.
    QCOMPARE(m_window->windowTitle(), QString(" Cambia password"));
    QCOMPARE(m_window->size(), QSize(411, 418));
    QVERIFY(!(m_window->windowFlags() & Qt::WindowCloseButtonHint));
    for (const char* name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
        QCOMPARE(edit(name)->echoMode(), QLineEdit::Password);
    QVERIFY(edit("txtPasswordOld")->hasFocus());
    QVERIFY(!button("cmdOK")->isEnabled());

    // Shown again after use: the three fields and the scratch label are empty again.
    type("a", "b", "c");
    // Puts text in the label so the test can prove that showing the window again clears it.
    m_window->findChild<QLabel*>("lblMemory")->setText("60A2");
    m_window->hide();
    // Waits until the hidden window has lost activation, so the later check sees the activation
    // from the new show and not a leftover one.
    QTRY_VERIFY(!m_window->isActiveWindow());
    m_window->show();
    // The offscreen platform does not activate a window shown again; a desktop does.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(m_window->isActiveWindow());
    for (const char* name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
        QCOMPARE(edit(name)->text(), QString());
    QCOMPARE(m_window->findChild<QLabel*>("lblMemory")->text(), QString());
    QVERIFY(edit("txtPasswordOld")->hasFocus());
    QVERIFY(m_window->findChild<QWidget*>("effPasswordOld")->isVisible());
    QVERIFY(!m_window->findChild<QWidget*>("effPasswordNew")->isVisible());
    QVERIFY(!button("cmdOK")->isEnabled());
}

// OK needs text in all three fields. An empty field blocks it, and so does a field holding only
// blanks, as the blank-new and blank-confirmation rows show.
void TestPasswordChangeWindow::okNeedsAllThree_data()
{
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("all three") << "a"
                               << "b"
                               << "c" << true;
    QTest::newRow("no old") << ""
                            << "b"
                            << "c" << false;
    QTest::newRow("blank new") << "a"
                               << "  "
                               << "c" << false;
    QTest::newRow("blank confirmation") << "a"
                                        << "b"
                                        << " " << false;
}

void TestPasswordChangeWindow::okNeedsAllThree()
{
    QFETCH(QString, old);
    QFETCH(QString, fresh);
    QFETCH(QString, confirm);
    QFETCH(bool, enabled);
    type(old, fresh, confirm);
    QCOMPARE(button("cmdOK")->isEnabled(), enabled);
}

// Enter in each field moves focus to the next and, from the confirmation, back to the old
// password. With all three filled OK is enabled, but nothing is saved or closed.
void TestPasswordChangeWindow::enterMovesOnAndNeverConfirms()
{
    QSignalSpy closed(m_window.get(), &PasswordChangeWindow::closed);
    const QByteArray before = m_folder->read("unins000.dll");
    const QList<const char*> cycle{"txtPasswordOld", "txtPasswordNew", "txtConferma", "txtPasswordOld"};
    // Three steps over the four entries: i runs 0, 1, 2, and each time focus must land on cycle[i
    // + 1].
    for (qsizetype i = 0; i + 1 < cycle.size(); ++i) {
        QVERIFY(edit(cycle[i])->hasFocus());
        // The first field gets the initial password and the other two the same new one, so a save
        // would succeed if Enter triggered it.
        typeText(edit(cycle[i]), i == 0 ? "chiaveiniziale" : "nuova");
        QTest::keyClick(edit(cycle[i]), Qt::Key_Return);
        QVERIFY2(edit(cycle[i + 1])->hasFocus(), cycle[i + 1]);
    }
    QVERIFY(button("cmdOK")->isEnabled());
    QCOMPARE(closed.count(), 0);
    QCOMPARE(m_folder->read("unins000.dll"), before);
}

// Columns hold the typed entries, the expected box, the stored password after the click, what the
// old and new fields keep, and which field gets focus; the last three are unused when the change
// succeeds.
void TestPasswordChangeWindow::change_data()
{
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // the password afterwards
    QTest::addColumn<QString>("remainingOld");
    QTest::addColumn<QString>("remainingNew");
    QTest::addColumn<QString>("focus");

    // The old entry matches after trimming and ignoring case, the new pair matches after trimming,
    // and the stored form is the trimmed new entry in capitals.
    QTest::newRow("changed") << " ChiaveINIZIALE "
                             << "  Nuova parola "
                             << "Nuova parola  " << Done << "NUOVA PAROLA"
                             << ""
                             << ""
                             << "";
    // Only unaccented letters are capitalised: perché is stored as PERCHé.
    QTest::newRow("accented letters kept") << "chiaveiniziale" << QStringLiteral("perché") << QStringLiteral("perché")
                                           << Done << QStringLiteral("PERCHé") << ""
                                           << ""
                                           << "";
    // A wrong old password clears only the old field, keeps the new pair and moves focus to the
    // old field.
    QTest::newRow("wrong old password") << "chiaveinizial"
                                        << "nuova"
                                        << "nuova" << WrongOldPassword << "CHIAVEINIZIALE"
                                        << ""
                                        << "nuova"
                                        << "txtPasswordOld";
    // The confirmation is compared with case, unlike the old password, so NUOVA does not confirm
    // nuova; the new pair is cleared and focus goes to the new field.
    QTest::newRow("confirmation differs in case") << "chiaveiniziale"
                                                  << "nuova"
                                                  << "NUOVA" << NotConfirmed << "CHIAVEINIZIALE"
                                                  << "chiaveiniziale"
                                                  << ""
                                                  << "txtPasswordNew";
    QTest::newRow("confirmation differs") << "chiaveiniziale"
                                          << "nuova"
                                          << "nuovo" << NotConfirmed << "CHIAVEINIZIALE"
                                          << "chiaveiniziale"
                                          << ""
                                          << "txtPasswordNew";
}

void TestPasswordChangeWindow::change()
{
    QFETCH(QString, old);
    QFETCH(QString, fresh);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    QFETCH(QString, remainingOld);
    QFETCH(QString, remainingNew);
    QFETCH(QString, focus);
    QSignalSpy closed(m_window.get(), &PasswordChangeWindow::closed);
    // Store bytes before the click, so a refusal can be shown to leave the file untouched.
    const QByteArray before = m_folder->read("unins000.dll");

    type(old, fresh, confirm);
    m_desktop.expectMessage(Message::Plain, message);
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);

    PasswordStore store(m_folder->path());
    // Read back through a separate store object, so the check goes to the file rather than to the
    // window.
    QCOMPARE(store.password(), stored);
    if (message == Done) {
        QCOMPARE(closed.count(), 1);
        // Exactly two digits for each character of the trimmed password, in capitals.
        const QString value = store.storedValue();
        // For the first row the trimmed entry is "Nuova parola", 12 characters, so the value has
        // 24 digits.
        QCOMPARE(value.size(), 2 * fresh.trimmed().size());
        QCOMPARE(value, Crypt::scramble(stored));
        // The whole file is one section with a single key, written with CRLF line ends.
        QCOMPARE(m_folder->read("unins000.dll"), "[Accesso]\r\nValore=" + value.toLatin1() + "\r\n");
        return;
    }
    QCOMPARE(closed.count(), 0);
    QCOMPARE(m_folder->read("unins000.dll"), before);
    QCOMPARE(edit("txtPasswordOld")->text(), remainingOld);
    QCOMPARE(edit("txtPasswordNew")->text(), remainingNew);
    // The confirmation field is kept together with the new one; when the new one is cleared, both
    // are empty.
    QCOMPARE(edit("txtConferma")->text(), remainingNew.isEmpty() ? QString() : confirm);
    QVERIFY(edit(qPrintable(focus))->hasFocus());
    // Any refusal leaves at least one field empty, so OK is disabled again.
    QVERIFY(!button("cmdOK")->isEnabled());
}

void TestPasswordChangeWindow::refused_data()
{
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("message");
    // One character over the 255 limit.
    QTest::newRow("256 characters") << QString(256, u'k') << TooLong;
    QTest::newRow("euro sign") << QStringLiteral("cento€") << UnsupportedCharacter;
}

void TestPasswordChangeWindow::refused()
{
    QFETCH(QString, fresh);
    QFETCH(QString, message);
    QSignalSpy closed(m_window.get(), &PasswordChangeWindow::closed);
    const QByteArray before = m_folder->read("unins000.dll");
    type("chiaveiniziale", fresh, fresh);
    m_desktop.expectMessage(Message::Plain, message);
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
    QCOMPARE(closed.count(), 0);
    // Either refusal keeps the store, empties the new pair and focuses the new field.
    QCOMPARE(m_folder->read("unins000.dll"), before);
    QCOMPARE(edit("txtPasswordNew")->text(), QString());
    QCOMPARE(edit("txtConferma")->text(), QString());
    QVERIFY(edit("txtPasswordNew")->hasFocus());

    // The longest password the store holds goes through.
    if (fresh.size() == 256) {
        // The refusal left the old entry in place, so an empty string is passed for it and only
        // the new pair of 255 characters is typed.
        type("", QString(255, u'k'), QString(255, u'k'));
        m_desktop.expectMessage(Message::Plain, QStringLiteral("Modifica della password completata con successo."));
        QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
        // The full 255 characters must be stored and accepted.
        QVERIFY(PasswordStore(m_folder->path()).check(QString(255, u'K')));
    }
}

// A directory or a non-hexadecimal value gives the change error, while a missing file is treated
// as a wrong old password.
void TestPasswordChangeWindow::unusableStore_data()
{
    QTest::addColumn<QByteArray>("store"); // "<folder>" for a folder in the store's place
    QTest::addColumn<QString>("message");
    QTest::newRow("folder in the store's place") << QByteArray("<folder>") << ChangeError;
    QTest::newRow("value not hexadecimal") << QByteArray("[Accesso]\r\nValore=XYZ\r\n") << ChangeError;
    QTest::newRow("missing store") << QByteArray() << WrongOldPassword;
}

void TestPasswordChangeWindow::unusableStore()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, message);
    QVERIFY(QFile::remove(m_folder->file("unins000.dll")));
    // An empty byte array leaves the store removed; any other value is written as the file's
    // contents.
    if (store == "<folder>")
        QVERIFY(QDir().mkpath(m_folder->file("unins000.dll")));
    else if (!store.isEmpty())
        m_folder->write("unins000.dll", store);
    QSignalSpy closed(m_window.get(), &PasswordChangeWindow::closed);

    type("chiaveiniziale", "nuova", "nuova");
    m_desktop.expectMessage(Message::Plain, message);
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);

    QCOMPARE(closed.count(), 0);
    // Each case leaves the store as set up: the directory stays, a missing file is not created,
    // and written contents keep their bytes.
    if (store == "<folder>")
        QVERIFY(QFileInfo(m_folder->file("unins000.dll")).isDir());
    else if (store.isEmpty())
        QVERIFY(!QFile::exists(m_folder->file("unins000.dll")));
    else
        QCOMPARE(m_folder->read("unins000.dll"), store);
    // Only the change error keeps the fields filled; the wrong-old-password case clears the old
    // field as in change().
    if (message == ChangeError) {
        // The window stays as it was, ready for another try.
        QCOMPARE(edit("txtPasswordNew")->text(), QString("nuova"));
        QVERIFY(button("cmdOK")->isEnabled());
    }
}

// Chiudi closes even with a valid change typed, and saves nothing.
void TestPasswordChangeWindow::chiudiCloses()
{
    QSignalSpy closed(m_window.get(), &PasswordChangeWindow::closed);
    const QByteArray before = m_folder->read("unins000.dll");
    type("chiaveiniziale", "nuova", "nuova");
    QTest::mouseClick(button("cmdEsci"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(m_folder->read("unins000.dll"), before);
}

void TestPasswordChangeWindow::escapeClosesAsChiudi()
{
    // Waits for activation so the Escape sent to the focus widget is delivered within this window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QSignalSpy closed(m_window.get(), &PasswordChangeWindow::closed);
    const QByteArray before = m_folder->read("unins000.dll");
    type("chiaveiniziale", "nuova", "nuova");
    // Sent to whichever field holds focus after typing, as a user pressing Escape would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(m_folder->read("unins000.dll"), before);
}

QTEST_MAIN(TestPasswordChangeWindow)
#include "tst_passwordchangewindow.moc"
