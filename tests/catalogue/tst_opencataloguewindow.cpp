/*
 * Drives OpenCatalogueWindow on a fresh program folder, with XDG_DATA_HOME pointing at a temporary
 * folder so that the desktop trash lives there. The window reads the folder's .cat files each time
 * it is shown, emits openRequested with path and name when a catalogue is opened, and emits closed
 * when the window is left. A catalogue is deleted only after a yes to the confirmation question:
 * it goes to the desktop trash, or else to the program folder's Cestino, and a failure is
 * reported. Tests write their files before show(). The Linux attribute helper makes a file that
 * the system refuses to delete.
 */
#include "catalogue/opencataloguewindow.h"

#include "cataloguetexts.h"
#include "fakedesktopservices.h"
#include "modalwatcher.h"
#include "testfolder.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Root deletes any file regardless of permissions; the immutable attribute stops it.
bool setImmutable(const QString& path, bool on)
{
    // A read-only descriptor is enough for the flag ioctls.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    // Reads the current flags first, so that only the immutable bit changes.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    // Setting the bit needs the CAP_LINUX_IMMUTABLE capability and a file system that keeps such
    // flags; without them the call fails and false comes back, which the test uses to skip.
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    // Reached with fd closed whenever the open succeeded.
    return done;
}

} // namespace

using Kind = DesktopServices::Message;

class TestOpenCatalogueWindow : public QObject {
    Q_OBJECT

private:
    FakeDesktopServices m_fake;
    std::unique_ptr<TestFolder> m_folder;
    // Created in init but not shown, so each test writes its files before the first show().
    std::unique_ptr<OpenCatalogueWindow> m_window;
    // The user's data folder, with the desktop's trash in it.
    std::unique_ptr<QTemporaryDir> m_userData;

    // findChild gives a null pointer for an unknown name, so a renamed widget crashes these
    // helpers.
    QListWidget* list() const { return m_window->findChild<QListWidget*>(QStringLiteral("lstFiles")); }
    QString count() const { return m_window->findChild<QLabel*>(QStringLiteral("lblCreati"))->text(); }
    QStringList lines() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }
    void click(const char* name)
    {
        QTest::mouseClick(m_window->findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
    }
    // Fails unless exactly one line has this text, then selects that line with a click.
    void choose(const QString& line)
    {
        const QList<QListWidgetItem*> found = list()->findItems(line, Qt::MatchExactly);
        QVERIFY(found.size() == 1);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(found.first()).center());
    }
    // Hiding and showing again makes the window read the folder anew.
    void reopen()
    {
        m_window->hide();
        m_window->show();
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_userData = std::make_unique<QTemporaryDir>();
        // Fresh for each test and set before the window exists, so one test's trashed files never
        // meet another's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_userData->path()));
        m_window = std::make_unique<OpenCatalogueWindow>(AppContext{&m_fake, m_folder->path()});
    }

    void cleanup()
    {
        // A failed check must not leave a file that the temporary folder cannot remove.
        setImmutable(m_folder->file(QStringLiteral("Cucine.cat")), false);
        m_window.reset();
        m_folder.reset();
        VERIFY_DESKTOP(m_fake);
    }

    void listsCatalogueFilesSortedWithTheirCount()
    {
        // Files with empty contents. The .txt file and the file in the subfolder must not be
        // listed.
        for (const char* name : {"Zeta.cat", "alfa.cat", "Beta.cat", "beta2.cat", "note.txt", "Sotto/Interno.cat"})
            m_folder->write(QLatin1String(name), {});
        // A folder named like a catalogue is not listed either.
        QDir(m_folder->path()).mkdir(QStringLiteral("Cartella.cat"));
        m_window->show();
        // Sorted without regard to case: alfa, Beta, beta2, Zeta.
        QCOMPARE(lines(), (QStringList{"alfa.cat", "Beta.cat", "beta2.cat", "Zeta.cat"}));
        QCOMPARE(count(), QStringLiteral("Sono stati creati 4 cataloghi."));
        QCOMPARE(list()->item(0)->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(list()->item(0)->font().pointSize(), 14);

        // Every showing reads the folder again.
        QFile::remove(m_folder->file(QStringLiteral("Zeta.cat")));
        reopen();
        QCOMPARE(count(), QStringLiteral("Sono stati creati 3 cataloghi."));
    }

    void emptyFolderListsNothing()
    {
        m_window->show();
        QCOMPARE(list()->count(), 0);
        // Zero takes the plural sentence.
        QCOMPARE(count(), QStringLiteral("Sono stati creati 0 cataloghi."));
    }

    void openingHandsPathAndNameOver()
    {
        m_folder->write(QStringLiteral("Soggiorni.cat"), {});
        m_folder->write(QStringLiteral("Camere 2024.cat"), {});
        m_window->show();
        QSignalSpy opened(m_window.get(), &OpenCatalogueWindow::openRequested);
        QSignalSpy closed(m_window.get(), &OpenCatalogueWindow::closed);
        choose(QStringLiteral("Soggiorni.cat"));
        click("btnApri");
        QCOMPARE(opened.count(), 1);
        // The path is the full file path; the name drops the .cat extension.
        QCOMPARE(opened.first().at(0).toString(), m_folder->file(QStringLiteral("Soggiorni.cat")));
        QCOMPARE(opened.first().at(1).toString(), QStringLiteral("Soggiorni"));
        QCOMPARE(closed.count(), 0);
        // Opening hides the window without emitting closed.
        QVERIFY(!m_window->isVisible());

        // The next showing starts again in the mode that leads back to the start screen.
        m_window->show();
        // lblMemory holds the window's mode, which reads avvio again after an open.
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("lblMemory"))->text(), QStringLiteral("avvio"));
        m_window->close();
        // close() emits closed, and opened stays at 1.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(opened.count(), 1);
    }

    void openAndDeleteNeedAChoice_data()
    {
        QTest::addColumn<bool>("withCatalogue");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("warning");
        // Without a catalogue both buttons warn ListEmpty; with one but none selected, each button
        // has its own warning.
        QTest::newRow("open, empty list") << false << "btnApri" << OpenTexts::ListEmpty;
        QTest::newRow("delete, empty list") << false << "btnElimina" << OpenTexts::ListEmpty;
        QTest::newRow("open, no choice") << true << "btnApri" << OpenTexts::SelectToOpen;
        QTest::newRow("delete, no choice") << true << "btnElimina" << OpenTexts::SelectToDelete;
    }

    void openAndDeleteNeedAChoice()
    {
        QFETCH(bool, withCatalogue);
        QFETCH(QString, button);
        QFETCH(QString, warning);
        if (withCatalogue)
            m_folder->write(QStringLiteral("Cucine.cat"), "k");
        m_window->show();
        QSignalSpy opened(m_window.get(), &OpenCatalogueWindow::openRequested);
        m_fake.expectMessage(Kind::Warning, warning);
        // click takes a char pointer, hence the Latin-1 conversion.
        click(button.toLatin1().constData());
        QVERIFY(m_window->isVisible());
        QCOMPARE(opened.count(), 0);
        // Cucine.cat exists only when it was written, so this shows that the refused delete
        // removed nothing.
        QCOMPARE(QFile::exists(m_folder->file(QStringLiteral("Cucine.cat"))), withCatalogue);
    }

    void deletingAfterTheQuestionRemovesOnlyTheFile()
    {
        // 5000 bytes, so the trashed copy can be checked whole.
        m_folder->write(QStringLiteral("Bagni.cat"), QByteArray(5000, 'b'));
        m_folder->write(QStringLiteral("Cucine.cat"), {});
        // A photo named after the catalogue, which the deletion must leave in place.
        m_folder->write(QStringLiteral("Foto_Arredi/Bagni_Foto_A_1.jpg"), "jpeg");
        m_window->show();
        choose(QStringLiteral("Bagni.cat"));

        // Answered no, so nothing is deleted and the list stays as it was.
        m_fake.expectMessage(Kind::Question, OpenTexts::ConfirmDelete, false);
        click("btnElimina");
        QVERIFY(QFile::exists(m_folder->file(QStringLiteral("Bagni.cat"))));
        QCOMPARE(lines(), (QStringList{"Bagni.cat", "Cucine.cat"}));

        // This time yes, followed by the Deleted notice.
        m_fake.expectMessage(Kind::Question, OpenTexts::ConfirmDelete, true);
        m_fake.expectMessage(Kind::Information, OpenTexts::Deleted);
        click("btnElimina");
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Bagni.cat"))));
        // In the desktop's trash, whole, with the note the file manager restores it by.
        QFile trashed(m_userData->filePath(QStringLiteral("Trash/files/Bagni.cat")));
        QVERIFY(trashed.open(QIODevice::ReadOnly));
        QCOMPARE(trashed.readAll(), QByteArray(5000, 'b'));
        // The .trashinfo note in Trash/info goes with the file in Trash/files, as the freedesktop
        // trash layout has it.
        QVERIFY(QFile::exists(m_userData->filePath(QStringLiteral("Trash/info/Bagni.cat.trashinfo"))));
        QVERIFY(QFile::exists(m_folder->file(QStringLiteral("Foto_Arredi/Bagni_Foto_A_1.jpg"))));
        QCOMPARE(lines(), QStringList{"Cucine.cat"});
        // One catalogue left gives the singular sentence.
        QCOMPARE(count(), QStringLiteral("\u00c8 stato creato 1 catalogo."));
        // lblFile, which showed the chosen file, is emptied.
        QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("lblFile"))->text().isEmpty());
        QVERIFY(m_window->isVisible());
    }

    // A desktop without a usable trash (here: a file stands where the trash folder goes): the
    // catalogue goes to the program folder's Cestino, an earlier one of the same name kept
    // beside it.
    void withoutADesktopTrashTheProgramKeepsTheCatalogue()
    {
        // An empty file named Trash where the trash folder would go.
        QFile blocker(m_userData->filePath(QStringLiteral("Trash")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // An earlier Bagni.cat is already in Cestino.
        m_folder->write(QStringLiteral("Cestino/Bagni.cat"), "earlier");
        m_folder->write(QStringLiteral("Bagni.cat"), QByteArray(5000, 'b'));
        m_window->show();
        choose(QStringLiteral("Bagni.cat"));
        m_fake.expectMessage(Kind::Question, OpenTexts::ConfirmDelete, true);
        m_fake.expectMessage(Kind::Information, OpenTexts::DeletedToFolder);
        click("btnElimina");
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Bagni.cat"))));
        QCOMPARE(m_folder->read(QStringLiteral("Cestino/Bagni.cat")), QByteArray("earlier"));
        // The new copy takes the name Bagni (2).cat, with the number before the extension.
        QCOMPARE(m_folder->read(QStringLiteral("Cestino/Bagni (2).cat")), QByteArray(5000, 'b'));
        // Bagni.cat was the only catalogue, so the list is now empty.
        QCOMPARE(lines(), QStringList());
    }

    void failedDeletionIsReported_data()
    {
        QTest::addColumn<bool>("immutable");
        QTest::newRow("file the system will not delete") << true;
        QTest::newRow("file turned into a folder meanwhile") << false;
    }

    void failedDeletionIsReported()
    {
        QFETCH(bool, immutable);
        const QString path = m_folder->file(QStringLiteral("Cucine.cat"));
        m_folder->write(QStringLiteral("Cucine.cat"), QByteArray(5000, 'k'));
        m_window->show();
        choose(QStringLiteral("Cucine.cat"));
        // The file is chosen first and only then made undeletable or swapped for a folder, so the
        // window still holds it as a catalogue file.
        if (immutable) {
            if (!setImmutable(path, true))
                QSKIP("this file system does not keep files from being deleted");
        } else {
            QFile::remove(path);
            // The same path is now a folder.
            QDir().mkdir(path);
        }

        m_fake.expectMessage(Kind::Question, OpenTexts::ConfirmDelete, true);
        m_fake.expectMessage(Kind::Warning, OpenTexts::DeleteFailed);
        click("btnElimina");
        // QFileInfo::exists holds for a file and for a folder alike.
        QVERIFY(QFileInfo::exists(path));
        // A catalogue file still there stays listed; a folder is no catalogue.
        QCOMPARE(lines(), immutable ? QStringList{"Cucine.cat"} : QStringList{});
        if (immutable) {
            QVERIFY(setImmutable(path, false));
            // With the flag cleared, the content is found intact.
            QCOMPARE(m_folder->read(QStringLiteral("Cucine.cat")), QByteArray(5000, 'k'));
        }
    }

    // A double click or Enter on a catalogue opens it as "Apri archivio" does; Escape leaves
    // as "Annulla" does.
    void keysAndDoubleClickOpen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("double click") << "double click";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("keypad Enter") << "keypad Enter";
        QTest::newRow("Escape") << "Escape";
    }
    void keysAndDoubleClickOpen()
    {
        QFETCH(QString, way);
        m_folder->write(QStringLiteral("Cucine.cat"), {});
        m_folder->write(QStringLiteral("Soggiorni.cat"), {});
        m_window->show();
        // Waits for activation, so that Return and Escape reach handling that depends on the
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QSignalSpy opened(m_window.get(), &OpenCatalogueWindow::openRequested);
        QSignalSpy closed(m_window.get(), &OpenCatalogueWindow::closed);
        // Selects first, so that Enter and Escape act on a chosen line.
        choose(QStringLiteral("Soggiorni.cat"));
        QListWidgetItem* item = list()->findItems(QStringLiteral("Soggiorni.cat"), Qt::MatchExactly).first();
        if (way == u"double click")
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(item).center());
        else if (way == u"Enter")
            QTest::keyClick(list(), Qt::Key_Return);
        else if (way == u"keypad Enter")
            QTest::keyClick(list(), Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(list(), Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
        if (way == u"Escape") {
            // Escape emits closed and opens nothing.
            QCOMPARE(closed.count(), 1);
            QCOMPARE(opened.count(), 0);
            return;
        }
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().at(1).toString(), QStringLiteral("Soggiorni"));
        QCOMPARE(closed.count(), 0);
    }

    void cancelLeavesForTheStartScreen()
    {
        m_folder->write(QStringLiteral("Cucine.cat"), {});
        m_window->show();
        QSignalSpy opened(m_window.get(), &OpenCatalogueWindow::openRequested);
        QSignalSpy closed(m_window.get(), &OpenCatalogueWindow::closed);
        choose(QStringLiteral("Cucine.cat"));
        // Annulla leaves without opening, even with a line selected.
        click("btnAnnulla");
        QCOMPARE(closed.count(), 1);
        QCOMPARE(opened.count(), 0);
        QVERIFY(!m_window->isVisible());
    }

    void helpIconShowsTheCatalogueFilesTopic()
    {
        m_window->show();
        QString title;
        ModalWatcher watcher([&](QWidget* w) { title = w->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text(); });
        // The same help topic as the create window's.
        click("imgGuida");
        QCOMPARE(title, QStringLiteral("Creazione e apertura cataloghi"));
    }
};

QTEST_MAIN(TestOpenCatalogueWindow)
#include "tst_opencataloguewindow.moc"
