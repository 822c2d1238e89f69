/*
 * Drives the start screen through its controls: clicks and keys on the entries must emit the
 * matching request signal, the small windows must open as new modal windows each time, and the
 * backup and restore pictures must write, check and put back zip copies of the data folder. Every
 * test starts from a fresh window over a folder whose archive holds one record, with the desktop
 * fake given the file choices and message answers through expectSaveFile, expectOpenFile and
 * expectMessage before the click that needs them. The static shareWarning is tested apart, on a
 * mount table the test writes itself.
 */
#include "app/startscreen.h"
#include "core/archivefile.h"
#include "core/backup/backupcheck.h"
#include "core/backup/backupmaker.h"
#include "core/backup/backupplaces.h"
#include "ui/maker.h"

#include "fakedesktopservices.h"
#include "modalwatcher.h"
#include "progressprobe.h"
#include "testfolder.h"
#include "testrecords.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The start screen: its entries, its small windows and its links.
class TestStartScreen : public QObject {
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
    void backupWritesTheWholeFolder();
    void backupShowsItsProgressAndStops_data();
    void backupShowsItsProgressAndStops();
    void restoreAsksThenPutsTheBackupBack();
    void restoreAnsweredNoChangesNothing();
    void restoreOfABadFileSaysWhy();
    void shareWithoutLocksIsWarnedOf();
    void tabReachesEveryButtonWithAMark();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();

private:
    // Writes a backup of the whole data folder into m_out with version 1.0 and returns its path,
    // or an empty string when BackupMaker::make fails.
    QString backupOf(const QString& name)
    {
        const QString zip = m_out.file(name);
        if (!BackupMaker::make({m_folder.path(), zip, QStringLiteral("1.0"), {}, {}}))
            return {};
        return zip;
    }

    // The test object lives across all test functions, so these folders keep whatever earlier
    // tests left in them; init resets the archive and tests remove the other files they add.
    TestFolder m_out;
    QTemporaryDir m_userData;
    TestFolder m_folder;
    FakeDesktopServices m_desktop;
    // Declared last so it is destroyed first: the window is built with a pointer to m_desktop and
    // the path of m_folder, which must both outlive it.
    std::unique_ptr<StartScreen> m_window;

    // Looks a start screen control up by object name; the result is null when no button has that
    // name.
    QAbstractButton* button(const char* name) const
    {
        return m_window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
};

void TestStartScreen::init()
{
    // The automatic copies go to a data folder of the test's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_userData.path()));
    // The archive is deleted and written again before each test, so a record appended by a restore
    // test does not carry over and each test starts from the single card.
    QFile::remove(m_folder.file(ArchiveFile::FileName));
    TestRecords::writeArchive(m_folder.path(), {TestRecords::cardNamed(QStringLiteral("Credenza"))});
    // The window is created only after the archive exists, so it opens over the prepared folder.
    m_window = std::make_unique<StartScreen>(AppContext{&m_desktop, m_folder.path()});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestStartScreen::cleanup()
{
    m_window.reset();
    VERIFY_DESKTOP(m_desktop);
}

void TestStartScreen::entriesAskForTheirWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("entry");
    // Each entry has a picture and a button that must act alike; exit appears here only as its
    // picture.
    QTest::newRow("imgApp01") << QStringLiteral("imgApp01") << 0;
    QTest::newRow("btnApp01") << QStringLiteral("btnApp01") << 0;
    QTest::newRow("imgApp02") << QStringLiteral("imgApp02") << 1;
    QTest::newRow("btnApp02") << QStringLiteral("btnApp02") << 1;
    QTest::newRow("imgApp03") << QStringLiteral("imgApp03") << 2;
    QTest::newRow("btnApp03") << QStringLiteral("btnApp03") << 2;
    QTest::newRow("imgEsci") << QStringLiteral("imgEsci") << 3;
}

void TestStartScreen::entriesAskForTheirWindow()
{
    QFETCH(QString, control);
    QFETCH(int, entry);
    // The spies follow the entry numbers of the data rows: 0 archive, 1 new catalogue, 2 open
    // catalogue, 3 exit.
    QSignalSpy spies[] = {
        QSignalSpy(m_window.get(), &StartScreen::archiveRequested),
        QSignalSpy(m_window.get(), &StartScreen::createCatalogueRequested),
        QSignalSpy(m_window.get(), &StartScreen::openCatalogueRequested),
        QSignalSpy(m_window.get(), &StartScreen::exitRequested),
    };
    QTest::mouseClick(m_window->findChild<QAbstractButton*>(control), Qt::LeftButton);
    // Only the spy at the row's entry may have fired, and only once; for imgApp02, entry 1,
    // createCatalogueRequested must count 1 and the other three 0.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(spies[i].count(), i == entry ? 1 : 0);
}

void TestStartScreen::smallWindowsOpenFreshEachTime_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << QStringLiteral("imgGuida") << QStringLiteral("HelpWindow");
    QTest::newRow("about") << QStringLiteral("imgInfo") << QStringLiteral("AboutWindow");
    QTest::newRow("credits") << QStringLiteral("imgCrediti") << QStringLiteral("SplashScreen");
}

void TestStartScreen::smallWindowsOpenFreshEachTime()
{
    QFETCH(QString, control);
    QFETCH(QString, window);
    QList<QWidget*> seen;
    QStringList helpTitles;
    // Two rounds, each with a new watcher, show that a second click opens the window again; seen
    // must end with two widgets.
    for (int round = 0; round < 2; ++round) {
        // The watcher is handed each modal widget as it appears; a window without an lblTitolo
        // label adds no title.
        ModalWatcher watcher([&](QWidget* w) {
            seen << w;
            if (auto* title = w->findChild<QLabel*>(QStringLiteral("lblTitolo")))
                helpTitles << title->text();
        });
        QTest::mouseClick(m_window->findChild<QAbstractButton*>(control), Qt::LeftButton);
        // The watcher's report must name the row's window class.
        QCOMPARE(watcher.seen(), window);
    }
    QCOMPARE(seen.size(), 2);
    if (window == u"HelpWindow")
        QCOMPARE(helpTitles, QStringList(2, QStringLiteral("Uno sguardo a Velmora")));
    QVERIFY(m_window->findChildren<QDialog*>().isEmpty()); // each one was discarded after use
}

void TestStartScreen::bannerOpensTheWebAddress()
{
    QTest::mouseClick(button("imgSito"), Qt::LeftButton);
    QCOMPARE(m_desktop.opened, QStringList{Maker::webAddress()});
    m_desktop.opened.clear();
}

void TestStartScreen::everyClickablePictureShowsTheHand()
{
    // All 13 clickable controls; QVERIFY2 comes first so a missing one fails with its name instead
    // of through a null pointer.
    for (const char* name : {"imgInfo", "imgCopia", "imgRipristina", "imgGuida", "imgApp01", "btnApp01", "imgApp02",
                             "btnApp02", "imgApp03", "btnApp03", "imgSito", "imgCrediti", "imgEsci"}) {
        QVERIFY2(button(name), name);
        QCOMPARE(button(name)->cursor().shape(), Qt::PointingHandCursor);
        // Tab reaches it; a click leaves the focus where it was.
        QCOMPARE(button(name)->focusPolicy(), Qt::TabFocus);
    }
}

void TestStartScreen::backupWritesTheWholeFolder()
{
    const QString zip = m_out.file(QStringLiteral("copia.zip"));
    // Expectations are registered before the click because the save dialog and the closing message
    // both happen within it.
    m_desktop.expectSaveFile(zip, QStringLiteral("Copia di sicurezza"));
    m_desktop.expectMessage(DesktopServices::Message::Information, QStringLiteral("Copia di sicurezza completata"));
    QTest::mouseClick(button("imgCopia"), Qt::LeftButton);
    // The date is formatted here the same way as in the proposed name, so the check holds on
    // whatever day it runs.
    QVERIFY(m_desktop.lastProposedName.endsWith(
        QStringLiteral("Velmora-copia-%1.zip").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))));
    QFile file(zip);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The zip is read back and checked against version 1.0; its manifest must list only the
    // archive, the single file init left in the folder.
    const BackupCheck::Inspection read = BackupCheck::inspect(file.handle(), QStringLiteral("1.0"));
    QVERIFY(read.outcome);
    QCOMPARE(read.manifest.files.size(), 1);
    QCOMPARE(read.manifest.files.first().name, ArchiveFile::FileName);
}

// Rows come from the shared progressRows helper, each giving the stop flag read below.
void TestStartScreen::backupShowsItsProgressAndStops_data() { progressRows(); }

void TestStartScreen::backupShowsItsProgressAndStops()
{
    QFETCH(bool, stop);
    // 30 << 20 is 31,457,280 bytes, a 30 MiB file added to the folder; the test then requires that
    // progress was seen while the backup ran.
    m_folder.write(QStringLiteral("Documenti_Allegati.pdf"), QByteArray(30 << 20, 'p'));
    // Separate zip names keep one row from finding the file another row wrote, since m_out is kept
    // between tests.
    const QString zip = m_out.file(stop ? QStringLiteral("fermata.zip") : QStringLiteral("grande.zip"));
    m_desktop.expectSaveFile(zip, QStringLiteral("Copia di sicurezza"));
    // A stopped backup must end with an error saying no file was written, a finished one with the
    // completion message.
    if (stop)
        m_desktop.expectMessage(DesktopServices::Message::Error,
                                QStringLiteral("Copia di sicurezza interrotta: non è stato scritto alcun file."));
    else
        m_desktop.expectMessage(DesktopServices::Message::Information, QStringLiteral("Copia di sicurezza completata"));
    ProgressSeen seen;
    // watchProgress is given a getter for the window, the record to fill, imgRipristina and the
    // stop flag, and is armed before the click that starts the backup.
    watchProgress(
        this, [this] { return m_window.get(); }, seen, QStringLiteral("imgRipristina"), stop);
    QTest::mouseClick(button("imgCopia"), Qt::LeftButton);
    // During the run the progress strip, the wait cursor and the disabled controls must all have
    // been observed, and the text must count megabytes.
    QVERIFY(seen.fired && seen.stripShown && seen.waitCursor && seen.othersDisabled);
    QVERIFY2(seen.text.startsWith(QStringLiteral("MB elaborati: ")), qPrintable(seen.text));
    // progressEnded, given the same imgRipristina, must report the run over before the zip is
    // looked for.
    QVERIFY(progressEnded(m_window.get(), QStringLiteral("imgRipristina")));
    QCOMPARE(QFile::exists(zip), !stop);
    // The large file is removed so later backups in this test object see only the archive.
    QVERIFY(QFile::remove(m_folder.file(QStringLiteral("Documenti_Allegati.pdf"))));
}

void TestStartScreen::restoreAsksThenPutsTheBackupBack()
{
    // The backup holds the single card from init; a second card is appended afterwards, so a
    // restore shows as the count dropping back to 1.
    const QString zip = backupOf(QStringLiteral("copia.zip"));
    QVERIFY(!zip.isEmpty());
    ArchiveFile(m_folder.path()).append(TestRecords::cardNamed(QStringLiteral("Aggiunta dopo")));
    m_desktop.expectOpenFile(zip, QStringLiteral("Ripristina"));
    // Unlike the refusal test, no false answer is passed here, and the restore goes ahead.
    m_desktop.expectMessage(
        DesktopServices::Message::RiskyQuestion,
        QStringLiteral("Ripristinare la copia di sicurezza\n%1?\n\nTutti i dati attuali della cartella (archivio, "
                       "cataloghi, foto e documenti) saranno sostituiti da quelli della copia. Lo stato attuale "
                       "viene prima conservato in una copia automatica.")
            .arg(zip));
    // The closing message names the folder of automatic copies, where the state before the restore
    // was saved.
    m_desktop.expectMessage(DesktopServices::Message::Information,
                            QStringLiteral("Ripristino completato.\n\nI dati precedenti sono conservati fra le copie "
                                           "automatiche, nella cartella:\n%1")
                                .arg(BackupPlaces::copiesFor(m_folder.path())));
    QTest::mouseClick(button("imgRipristina"), Qt::LeftButton);
    QCOMPARE(ArchiveFile(m_folder.path()).count(), 1);
    // At least one automatic copy must now exist in that folder.
    QVERIFY(!QDir(BackupPlaces::copiesFor(m_folder.path())).entryList(QDir::Files).isEmpty());
}

void TestStartScreen::restoreAnsweredNoChangesNothing()
{
    const QString zip = backupOf(QStringLiteral("copia.zip"));
    ArchiveFile(m_folder.path()).append(TestRecords::cardNamed(QStringLiteral("Aggiunta dopo")));
    // The copies already present are listed before the click; answering no must add none.
    const QStringList copies = QDir(BackupPlaces::copiesFor(m_folder.path())).entryList(QDir::Files);
    m_desktop.expectOpenFile(zip, QStringLiteral("Ripristina"));
    // The trailing false answers the question with no, so neither the archive nor the copies may
    // change.
    m_desktop.expectMessage(
        DesktopServices::Message::RiskyQuestion,
        QStringLiteral("Ripristinare la copia di sicurezza\n%1?\n\nTutti i dati attuali della cartella (archivio, "
                       "cataloghi, foto e documenti) saranno sostituiti da quelli della copia. Lo stato attuale "
                       "viene prima conservato in una copia automatica.")
            .arg(zip),
        false);
    QTest::mouseClick(button("imgRipristina"), Qt::LeftButton);
    QCOMPARE(ArchiveFile(m_folder.path()).count(), 2);
    QCOMPARE(QDir(BackupPlaces::copiesFor(m_folder.path())).entryList(QDir::Files), copies);
}

void TestStartScreen::restoreOfABadFileSaysWhy()
{
    const QString zip = m_out.file(QStringLiteral("foto.zip"));
    // A JPEG picture saved under a .zip name; chosen and confirmed like a real backup, it must
    // still be rejected.
    m_out.write(QStringLiteral("foto.zip"), TestImages::jpeg(TestImages::quarters(QSize(8, 8))));
    // The archive bytes are kept to prove afterwards that the rejected file left the folder as it
    // was.
    const QByteArray before = m_folder.read(ArchiveFile::FileName);
    m_desktop.expectOpenFile(zip, QStringLiteral("Ripristina"));
    m_desktop.expectMessage(DesktopServices::Message::RiskyQuestion,
                            QStringLiteral("Ripristinare la copia di sicurezza\n%1?\n\nTutti i dati attuali della "
                                           "cartella (archivio, cataloghi, foto e documenti) saranno sostituiti da "
                                           "quelli della copia. Lo stato attuale viene prima conservato in una copia "
                                           "automatica.")
                                .arg(zip));
    m_desktop.expectMessage(DesktopServices::Message::Error,
                            QStringLiteral("Attenzione: il file scelto non è una copia di sicurezza di Velmora.\n\nI "
                                           "dati della cartella non sono stati modificati."));
    QTest::mouseClick(button("imgRipristina"), Qt::LeftButton);
    QCOMPARE(m_folder.read(ArchiveFile::FileName), before);
}

// A mount table prepared as a machine with an office share would have it.
void TestStartScreen::shareWithoutLocksIsWarnedOf()
{
    // Each line follows the Linux mountinfo layout: mount point in the fifth field, then after the
    // lone dash the file system type, its source and the super options, where nobrl and nolock
    // appear.
    m_out.write(QStringLiteral("mountinfo"),
                "26 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
                "36 26 0:32 / /srv/negozio rw,relatime - cifs //server/negozio rw,vers=3.1.1,nobrl,uid=0\n"
                "37 26 0:33 / /mnt/magazzino rw,relatime - nfs server:/magazzino rw,vers=3,nolock\n");
    const QByteArray table = m_out.read(QStringLiteral("mountinfo"));
    // A path under the cifs share mounted with nobrl gets the full warning.
    QCOMPARE(StartScreen::shareWarning(QStringLiteral("/srv/negozio/velmora"), table),
             QStringLiteral("Attenzione: la cartella dei dati si trova su una condivisione di rete montata senza i "
                            "blocchi dei record (opzione nobrl).\n\nFinché il montaggio non viene corretto, più "
                            "postazioni non devono usare questa cartella contemporaneamente: i salvataggi di una "
                            "potrebbero cancellare quelli di un'altra senza alcun avviso."));
    // The nfs share mounted with nolock is warned of too, with that option named instead.
    QVERIFY(StartScreen::shareWarning(QStringLiteral("/mnt/magazzino"), table).contains(u"(opzione nolock)"));
    // /home/negozio lies under no share, only under the root ext4 mount, so no warning is given.
    QCOMPARE(StartScreen::shareWarning(QStringLiteral("/home/negozio/velmora"), table), QString());
}

void TestStartScreen::tabReachesEveryButtonWithAMark()
{
    // Keyboard focus needs an active window, not only an exposed one.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QStringList reached;
    // At most 30 Tab presses; the loop ends sooner once focus comes back to a control already
    // reached, meaning the tab chain has gone all the way round.
    for (int i = 0; i < 30; ++i) {
        // Keys go to the focused widget, or to the window while nothing has focus yet.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (reached.contains(focus->objectName()))
            break;
        reached << focus->objectName();
        // The focused button looks different from the same button without the focus.
        auto* reachedButton = qobject_cast<QAbstractButton*>(focus);
        QVERIFY2(reachedButton, qPrintable(focus->objectName()));
        // The same button is grabbed with and without focus; focus is then given back so the next
        // Tab moves on from it.
        const QImage focused = focus->grab().toImage();
        focus->clearFocus();
        const QImage plain = focus->grab().toImage();
        QVERIFY2(focused != plain, qPrintable(focus->objectName()));
        focus->setFocus(Qt::TabFocusReason);
    }
    // Every clickable control of the start screen must be somewhere in the chain.
    for (const char* name : {"imgInfo", "imgCopia", "imgRipristina", "imgGuida", "imgApp01", "btnApp01", "imgApp02",
                             "btnApp02", "imgApp03", "btnApp03", "imgSito", "imgCrediti", "imgEsci"})
        QVERIFY2(reached.contains(QString::fromLatin1(name)), qPrintable(reached.join(u',')));
    // The entries come in the order they are read: archive, new catalogue, open catalogue.
    QVERIFY(reached.indexOf(QStringLiteral("btnApp01")) < reached.indexOf(QStringLiteral("btnApp02")));
    QVERIFY(reached.indexOf(QStringLiteral("btnApp02")) < reached.indexOf(QStringLiteral("btnApp03")));
}

void TestStartScreen::keysPressTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestStartScreen::keysPressTheFocusedButton()
{
    QFETCH(int, key);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QSignalSpy archive(m_window.get(), &StartScreen::archiveRequested);
    // Focus is given as if by Tab so the key goes straight to btnApp01.
    button("btnApp01")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button("btnApp01"), Qt::Key(key));
    // QTRY_COMPARE keeps polling up to its timeout, so a signal emitted after keyClick returns
    // still counts.
    QTRY_COMPARE(archive.count(), 1);
}

QTEST_MAIN(TestStartScreen)
#include "tst_startscreen.moc"
