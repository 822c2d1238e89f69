/*
 * Drives a shown CreateCatalogueWindow whose program folder is a fresh test folder. It checks the
 * name field's key filter and length limit, the creation of an empty <name>.cat, the refusal of
 * empty, taken and unusable names with their messages, and the ways to leave. A successful
 * creation hides the window and emits closed; each refusal tested keeps the window visible and
 * writes nothing. Some tests build their own window on a different program folder, so that nothing
 * can appear beside it.
 */
#include "catalogue/createcataloguewindow.h"

#include "cataloguetexts.h"
#include "fakedesktopservices.h"
#include "modalwatcher.h"
#include "retype.h"
#include "testfolder.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using Kind = DesktopServices::Message;

class TestCreateCatalogueWindow : public QObject {
    Q_OBJECT

private:
    FakeDesktopServices m_fake;
    std::unique_ptr<TestFolder> m_folder;
    // Reset before m_folder in cleanup.
    std::unique_ptr<CreateCatalogueWindow> m_window;

    // findChild gives a null pointer for an unknown name, so a renamed widget crashes here rather
    // than failing a check.
    QLineEdit* txtFile() const { return m_window->findChild<QLineEdit*>(QStringLiteral("txtFile")); }
    void click(const char* name)
    {
        QTest::mouseClick(m_window->findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
    }
    // Hidden entries are included, so a stray dot-file would show up in the comparisons.
    QStringList folderEntries() const
    {
        return QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_window = std::make_unique<CreateCatalogueWindow>(AppContext{&m_fake, m_folder->path()});
        m_window->show();
    }

    void cleanup()
    {
        m_window.reset();
        m_folder.reset();
        VERIFY_DESKTOP(m_fake);
    }

    void keyFilterDropsRefusedCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("separators and colon") << "a/b:c"
                                              << "abc";
        QTest::newRow("every refused ASCII") << "1\"2*3/4:5<6>7?8\\9"
                                             << "123456789";
        // The filter refuses these letters and the degree sign, even though a Linux file name may
        // hold them.
        QTest::newRow("refused letters") << QString::fromUtf8("°ÇÑçñx") << "x";
        QTest::newRow("bar and accents accepted") << QString::fromUtf8("a|b èé") << QString::fromUtf8("a|b èé");
    }

    void keyFilterDropsRefusedCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        typeText(txtFile(), typed);
        QCOMPARE(txtFile()->text(), shown);
    }

    void nameFieldIsLimitedAndEmptiedOnShow()
    {
        QTest::keyClicks(txtFile(), QString(300, u'x'));
        // 300 keystrokes, 250 kept: the field holds at most 250 characters.
        QCOMPARE(txtFile()->text().size(), 250);
        m_window->hide();
        m_window->show();
        // Hiding and showing again empties the field and gives it focus.
        QVERIFY(txtFile()->text().isEmpty());
        QCOMPARE(m_window->focusWidget(), txtFile());
    }

    void createsEmptyFileFromTrimmedName()
    {
        QSignalSpy closed(m_window.get(), &CreateCatalogueWindow::closed);
        QTest::keyClicks(txtFile(), QStringLiteral("  Camere 2024  "));
        m_fake.expectMessage(Kind::Information, CreateTexts::Created);
        click("btnApplica");
        // The blanks around the name are trimmed before ".cat" is added, and the file is created
        // empty.
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("Camere 2024.cat")});
        QCOMPARE(QFileInfo(m_folder->file(QStringLiteral("Camere 2024.cat"))).size(), 0);
        // lblFile shows the full path of the new file.
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblFile"))->text(),
                 m_folder->file(QStringLiteral("Camere 2024.cat")));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_window->isVisible());
    }

    void emptyNameIsRefused()
    {
        // Blanks alone trim to an empty name.
        QTest::keyClicks(txtFile(), QStringLiteral("   "));
        m_fake.expectMessage(Kind::Warning, CreateTexts::NameMissing);
        click("btnApplica");
        QVERIFY(folderEntries().isEmpty());
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->focusWidget(), txtFile());
    }

    void existingNameIsNeverOverwritten()
    {
        // 5000 bytes of content, so the check shows the file is untouched, not merely present.
        m_folder->write(QStringLiteral("Cucine.cat"), QByteArray(5000, 'k'));
        QSignalSpy closed(m_window.get(), &CreateCatalogueWindow::closed);
        // " Cucine" trims to the taken name Cucine.
        QTest::keyClicks(txtFile(), QStringLiteral(" Cucine"));
        m_fake.expectMessage(Kind::Warning, CreateTexts::NameTaken);
        click("btnApplica");
        QCOMPARE(m_folder->read(QStringLiteral("Cucine.cat")), QByteArray(5000, 'k'));
        // The field keeps the text as typed, leading blank included.
        QCOMPARE(txtFile()->text(), QStringLiteral(" Cucine"));
        QVERIFY(m_window->isVisible());
        QCOMPARE(closed.count(), 0);
    }

    // The key filter only sees typing; a pasted name must still stay a plain file of
    // the program folder.
    void pastedNameThatIsNoPlainFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("climbs out") << "../Fuori";
        QTest::newRow("sub-folder") << "Camere/2024";
        QTest::newRow("dots only") << "..";
        // "\x01" closes its literal so that the hex digits of "2024" are not swallowed into the
        // escape.
        QTest::newRow("control character") << "Camere\x01"
                                              "2024";
        QTest::newRow("refused character") << "Camere*2024";
        // Each U+00E8 takes 2 bytes in UTF-8, so 130 of them make 260 bytes, 264 with ".cat". That
        // is beyond the 255-byte name limit of common Linux file systems.
        QTest::newRow("too long for a file name") << QString(130, QChar(0xE8)); // 260 bytes on disk
    }

    void pastedNameThatIsNoPlainFileIsRefused()
    {
        QFETCH(QString, name);
        // A program folder of its own inside a private folder, so that nothing may appear
        // beside it either.
        TestFolder outer;
        const QString program = outer.file(QStringLiteral("Velmora/"));
        QVERIFY(QDir().mkpath(program));
        CreateCatalogueWindow window(AppContext{&m_fake, program});
        window.show();
        // setText bypasses the key filter, as pasting does.
        window.findChild<QLineEdit*>(QStringLiteral("txtFile"))->setText(name);
        m_fake.expectMessage(Kind::Warning, CreateTexts::NameRefused);
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("btnApplica")), Qt::LeftButton);
        QVERIFY(QDir(program).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        // Only the program folder stands in outer, so a name that climbs out left nothing beside
        // it.
        QCOMPARE(QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Velmora")});
        QVERIFY(window.isVisible());
    }

    // What the key filter drops beyond the file system's own refusals is kept when pasted.
    void pastedNameKeepsWhatOnlyTypingDrops()
    {
        // Mixes characters that the filter drops when typed with | and accented letters, which it
        // accepts; all of them are valid in a Linux file name.
        const QString name = QString::fromUtf8("Cucine Ñandú çà 90° | Ç");
        txtFile()->setText(name);
        m_fake.expectMessage(Kind::Information, CreateTexts::Created);
        click("btnApplica");
        QCOMPARE(folderEntries(), QStringList{name + QStringLiteral(".cat")});
    }

    void creationFailureIsReportedAndLeavesNothing()
    {
        // The program folder's place is taken by a file: no file can be made in it.
        m_folder->write(QStringLiteral("programma"), "x");
        // The program folder path lies under a regular file, so creating any file in it fails.
        CreateCatalogueWindow window(AppContext{&m_fake, m_folder->file(QStringLiteral("programma/"))});
        window.show();
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtFile")), QStringLiteral("Bagni"));
        m_fake.expectMessage(Kind::Error, CreateTexts::CreateFailed);
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("btnApplica")), Qt::LeftButton);
        // Nothing appears beside the blocking file either.
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("programma")});
        QVERIFY(window.isVisible());
    }

    // Enter in the name creates as "Applica e chiudi" does; Escape leaves as "Annulla" does.
    void enterCreatesEscapeCancels()
    {
        // Waits until the window is active, so that key presses reach handling that depends on the
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QSignalSpy closed(m_window.get(), &CreateCatalogueWindow::closed);
        QTest::keyClicks(txtFile(), QStringLiteral("Cucine"));
        m_fake.expectMessage(Kind::Information, CreateTexts::Created);
        // Return in the field creates Cucine.cat, shows Created and closes, as the button does.
        QTest::keyClick(txtFile(), Qt::Key_Return);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("Cucine.cat")});
        QCOMPARE(closed.count(), 1);

        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClicks(txtFile(), QStringLiteral("Bagni"));
        // Escape after typing Bagni creates nothing and emits closed a second time.
        QTest::keyClick(txtFile(), Qt::Key_Escape);
        QCOMPARE(closed.count(), 2);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("Cucine.cat")});
    }

    void cancelAndCloseBoxBothLeave()
    {
        QSignalSpy closed(m_window.get(), &CreateCatalogueWindow::closed);
        QTest::keyClicks(txtFile(), QStringLiteral("Bagni"));
        click("btnAnnulla");
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_window->isVisible());
        m_window->show();
        // Closing by the close box also emits closed, bringing the count to 2.
        m_window->close();
        QCOMPARE(closed.count(), 2);
        QVERIFY(folderEntries().isEmpty());
    }

    void helpIconShowsTheCatalogueFilesTopic()
    {
        QString title;
        // The watcher receives the modal window, whose lblTitolo shows the help topic.
        ModalWatcher watcher([&](QWidget* w) { title = w->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text(); });
        click("imgGuida");
        // seen() gives the class name of the modal window that opened.
        QCOMPARE(watcher.seen(), QStringLiteral("HelpWindow"));
        QCOMPARE(title, QStringLiteral("Creazione e apertura cataloghi"));
    }
};

QTEST_MAIN(TestCreateCatalogueWindow)
#include "tst_createcataloguewindow.moc"
