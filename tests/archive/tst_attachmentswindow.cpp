/*
 * Tests the attachment dialog, with its three rows of read-only file name, browse, open, clear and
 * description controls, by clicking controls found by object name while a FakeDesktopServices
 * answers the file dialogs and questions and records opened files. Each test gets a fresh program
 * folder, a separate documents folder and a shown window from init; cleanup destroys the window
 * before the folders and then calls VERIFY_DESKTOP on the fake. Browsing or dropping a file is
 * expected to copy it into Documenti_Allegati under the program folder and put its bare name in
 * the row, asking first when a file of that name is already there.
 */
#include "archive/attachmentswindow.h"
#include "core/fonts.h"

#include "fakedesktopservices.h"
#include "filesizelimit.h"
#include "picturedrop.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using Kind = DesktopServices::Message;

namespace {

// Every open-file expectation is made with this title, so each browse button must show exactly it.
const QString BrowseTitle = QStringLiteral("Selezionare il file da allegare:");
// The expected text, with its \r\n breaks, must match what the window shows character for
// character.
const QString ReplaceQuestion = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00e8 presente un file con lo stesso nome.\r\n\r\nSi vuole "
    "sovrascrivere il file esistente?");

// Shown for an attachment whose name is not a bare file name.
const QString UnusableName = QStringLiteral("Attenzione: il nome del file allegato non è valido.\r\n\r\n"
                                            "Il nome deve indicare soltanto il file, senza cartelle.");

} // namespace

class TestAttachmentsWindow : public QObject {
    Q_OBJECT

    FakeDesktopServices fake;
    std::unique_ptr<TestFolder> folder;    // the program folder
    std::unique_ptr<TestFolder> documents; // where the user's documents lie
    std::unique_ptr<AttachmentsWindow> window;

    // A missing control stops the whole run with qFatal instead of failing a single test.
    template <typename T = QWidget> T* child(const QString& name)
    {
        T* w = window->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Rows here are counted from 1, as in the control names txtFile01 to txtFile03; setAttachment,
    // fileName and description count from 0.
    QString fileText(int row) { return child<QLineEdit>(QStringLiteral("txtFile0%1").arg(row))->text(); }
    QAbstractButton* openButton(int row) { return child<QAbstractButton>(QStringLiteral("btnApri0%1").arg(row)); }
    void click(const QString& name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    // Where a file named name is expected once it has been copied into the attachment folder.
    QString attached(const QString& name) { return folder->file(QStringLiteral("Documenti_Allegati/") + name); }

    // Browses in `row` for `path` ("" cancels the dialog).
    void browse(int row, const QString& path)
    {
        // Queued before the click, since the click is what asks the fake for a file.
        fake.expectOpenFile(path, BrowseTitle);
        click(QStringLiteral("btnSfoglia0%1").arg(row));
    }
    // Browses to `path`, whose name is already in the attachment folder, and agrees to replace it.
    void replaceWith(int row, const QString& path)
    {
        fake.expectOpenFile(path, BrowseTitle);
        // Queues the file dialog first and then the replace question, answered yes.
        fake.expectMessage(Kind::Question, ReplaceQuestion, true);
        click(QStringLiteral("btnSfoglia0%1").arg(row));
    }

private Q_SLOTS:
    void initTestCase() { Fonts::installSubstitutions(); }

    void init()
    {
        folder = std::make_unique<TestFolder>();
        documents = std::make_unique<TestFolder>();
        window = std::make_unique<AttachmentsWindow>(AppContext{&fake, folder->path()}, nullptr);
        // Every test starts with the card window as opener; applyOnlyInTheArchiveMode changes it.
        window->setOpener(CardOpener::cardWindow());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        // The window goes first so the folders still exist while it closes.
        window.reset();
        documents.reset();
        folder.reset();
        VERIFY_DESKTOP(fake);
    }

    void designState()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral(" Allega file"));
        QCOMPARE(window->size(), QSize(634, 534));
        // The dialog is made without a close button in its title bar.
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        for (int row = 1; row <= 3; ++row) {
            QVERIFY(child<QLineEdit>(QStringLiteral("txtFile0%1").arg(row))->isReadOnly());
            QVERIFY(!openButton(row)->isEnabled());
        }
        QStringList order;
        QWidget* w = child(QStringLiteral("txtFile01"));
        // Walks the focus chain from txtFile01, skipping widgets with no focus, and records 14
        // names: four controls for each of the three rows, then Applica and Annulla.
        for (int i = 0; i < 14; ++i, w = w->nextInFocusChain()) {
            while (w->focusPolicy() == Qt::NoFocus)
                w = w->nextInFocusChain();
            order << w->objectName();
        }
        QCOMPARE(order, (QStringList{"txtFile01", "btnSfoglia01", "btnApri01", "txtDesc01", "txtFile02", "btnSfoglia02",
                                     "btnApri02", "txtDesc02", "txtFile03", "btnSfoglia03", "btnApri03", "txtDesc03",
                                     "btnApplica", "btnAnnulla"}));
    }

    void openFollowsTheName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<bool>>("enabled");
        // Each row gives the three names and whether each row's open button is enabled; a name of
        // blanks only counts as empty.
        QTest::newRow("second row only") << QStringList{"", "listino.pdf", ""} << QList<bool>{false, true, false};
        QTest::newRow("blanks are empty") << QStringList{"  ", "", "foto.jpg"} << QList<bool>{false, false, true};
    }
    void openFollowsTheName()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, enabled);
        // Row here is counted from 0, so openButton is given row + 1.
        for (int row = 0; row < 3; ++row)
            window->setAttachment(row, names[row], QStringLiteral("Descrizione %1").arg(row + 1));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(openButton(row + 1)->isEnabled(), enabled[row]);

        // Clearing empties the name only: the description stays, the copy is not touched.
        for (int row = 1; row <= 3; ++row) {
            click(QStringLiteral("imgCancella0%1").arg(row));
            QCOMPARE(fileText(row), QString());
            QVERIFY(!openButton(row)->isEnabled());
            QCOMPARE(window->description(row - 1), QStringLiteral("Descrizione %1").arg(row));
        }
    }

    // Names and descriptions longer than their edits show their beginning, whether they come
    // from the card or from the file dialog.
    void longTextsShowTheirBeginning()
    {
        const QString name = QStringLiteral("Scheda tecnica divano tre posti con chaise longue e cuscini in piuma.pdf");
        window->setAttachment(0, name,
                              QStringLiteral("Scheda tecnica completa del produttore, con misure e materiali"));
        // Cursor at 0 means the line edit is scrolled to show the start of the text.
        QCOMPARE(child<QLineEdit>(QStringLiteral("txtFile01"))->cursorPosition(), 0);
        QCOMPARE(child<QLineEdit>(QStringLiteral("txtDesc01"))->cursorPosition(), 0);

        documents->write(name, "%PDF-1.4 scheda");
        browse(2, documents->file(name));
        QCOMPARE(fileText(2), name);
        QCOMPARE(child<QLineEdit>(QStringLiteral("txtFile02"))->cursorPosition(), 0);
    }

    void browseCopiesIntoTheAttachmentFolder()
    {
        documents->write(QStringLiteral("Listino 2024.pdf"), "%PDF-1.4 listino");
        browse(2, documents->file(QStringLiteral("Listino 2024.pdf")));
        // The fake records the filter passed to it, in the form label, pipe, pattern.
        QCOMPARE(fake.lastFilter, QStringLiteral("Tutti i file (*.*)|*"));
        QCOMPARE(fileText(2), QStringLiteral("Listino 2024.pdf"));
        QVERIFY(openButton(2)->isEnabled());
        QCOMPARE(folder->read(QStringLiteral("Documenti_Allegati/Listino 2024.pdf")), QByteArray("%PDF-1.4 listino"));
        // The chosen file is still in its folder after being copied.
        QVERIFY(QFile::exists(documents->file(QStringLiteral("Listino 2024.pdf"))));

        click(QStringLiteral("btnApri02"));
        // Opening hands the fake the copy's native path wrapped in double quotes.
        QCOMPARE(fake.opened,
                 QStringList{u'"' + QDir::toNativeSeparators(attached(QStringLiteral("Listino 2024.pdf"))) + u'"'});
    }

    void replaceAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("yes replaces") << true << QByteArray("nuovo");
        QTest::newRow("no keeps the old copy") << false << QByteArray("vecchio");
    }
    void replaceAsksFirst()
    {
        QFETCH(bool, answer);
        QFETCH(QByteArray, kept);
        folder->write(QStringLiteral("Documenti_Allegati/manuale.pdf"), "vecchio");
        documents->write(QStringLiteral("manuale.pdf"), "nuovo");
        // The row starts with another name, so both answers must leave the row showing
        // manuale.pdf; only the copy in the folder differs.
        window->setAttachment(0, QStringLiteral("altro.pdf"), QString());
        fake.expectOpenFile(documents->file(QStringLiteral("manuale.pdf")), BrowseTitle);
        fake.expectMessage(Kind::Question, ReplaceQuestion, answer);
        click(QStringLiteral("btnSfoglia01"));
        QCOMPARE(fileText(1), QStringLiteral("manuale.pdf"));
        QCOMPARE(folder->read(QStringLiteral("Documenti_Allegati/manuale.pdf")), kept);
    }

    void choosingTheCopyItselfKeepsIt()
    {
        folder->write(QStringLiteral("Documenti_Allegati/misure.pdf"), "misure");
        // No question is queued: choosing the copy already in the attachment folder must neither
        // ask nor change its content.
        browse(3, attached(QStringLiteral("misure.pdf")));
        QCOMPARE(fileText(3), QStringLiteral("misure.pdf"));
        QCOMPARE(folder->read(QStringLiteral("Documenti_Allegati/misure.pdf")), QByteArray("misure"));
    }

    void cancelledBrowseDoesNothing()
    {
        // Even with a file of the row's name in the current folder, nothing is copied or asked.
        documents->write(QStringLiteral("catalogo.pdf"), "nel percorso corrente");
        folder->write(QStringLiteral("Documenti_Allegati/catalogo.pdf"), "allegato");
        const QString current = QDir::currentPath();
        // With the current folder set to documents, a relative catalogo.pdf would find the other
        // file; it is put back before the checks, since a failing QCOMPARE returns at once.
        QDir::setCurrent(documents->path());
        window->setAttachment(0, QStringLiteral("catalogo.pdf"), QString());
        browse(1, QString());
        QDir::setCurrent(current);
        QCOMPARE(fileText(1), QStringLiteral("catalogo.pdf"));
        QCOMPARE(folder->read(QStringLiteral("Documenti_Allegati/catalogo.pdf")), QByteArray("allegato"));
    }

    void copyFailureIsSilent()
    {
        // A file stands where the attachment folder should be made.
        folder->write(QStringLiteral("Documenti_Allegati"), "non una cartella");
        documents->write(QStringLiteral("foto.png"), "png");
        browse(1, documents->file(QStringLiteral("foto.png")));
        // The name is still shown although the copy failed, and no message is queued.
        QCOMPARE(fileText(1), QStringLiteral("foto.png"));
        QVERIFY(QFileInfo(folder->file(QStringLiteral("Documenti_Allegati"))).isFile());
    }

    // Sizes below and above the write buffers, with the disk full 100 bytes short of the copy.
    void fullDiskKeepsTheEarlierCopy_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("small document") << qsizetype(2000);
        // 3 << 20 is 3145728 bytes, the large case.
        QTest::newRow("large document") << qsizetype(3 << 20);
    }
    void fullDiskKeepsTheEarlierCopy()
    {
        QFETCH(qsizetype, size);
        folder->write(QStringLiteral("Documenti_Allegati/listino.pdf"), "listino dell'anno scorso");
        documents->write(QStringLiteral("listino.pdf"), QByteArray(size, 'x'));
        {
            // The limit lasts only until the end of this block; for the small case it is 1900
            // bytes, 100 short of the 2000-byte copy.
            const FileSizeLimit full(rlim_t(size - 100));
            replaceWith(1, documents->file(QStringLiteral("listino.pdf")));
        }
        QCOMPARE(fileText(1), QStringLiteral("listino.pdf"));
        QCOMPARE(folder->read(QStringLiteral("Documenti_Allegati/listino.pdf")),
                 QByteArray("listino dell'anno scorso"));
        // Hidden files are listed too, so any leftover next to the old copy would fail this check.
        QCOMPARE(QDir(folder->file(QStringLiteral("Documenti_Allegati")))
                     .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("listino.pdf")});

        // With room on the disk the same copy goes through whole.
        replaceWith(1, documents->file(QStringLiteral("listino.pdf")));
        QCOMPARE(folder->read(QStringLiteral("Documenti_Allegati/listino.pdf")), QByteArray(size, 'x'));
    }

    void storedNamesStayInTheAttachmentFolder_data()
    {
        QTest::addColumn<QString>("name");
        // Names with folder parts, a parent reference, an absolute path and backslashes, given as
        // if stored on the card.
        QTest::newRow("parent folder") << "../Catalogo_Camere.pro";
        QTest::newRow("sub folder") << "Catalogo/Camera_1.jpg";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("backslashes") << "..\\..\\segreto.txt";
    }
    void storedNamesStayInTheAttachmentFolder()
    {
        QFETCH(QString, name);
        // Set directly rather than browsed, so no copy is made; the open button still enables
        // because the name is not blank.
        window->setAttachment(0, name, QString());
        QVERIFY(openButton(1)->isEnabled());
        fake.expectMessage(DesktopServices::Message::Warning, UnusableName);
        click(QStringLiteral("btnApri01"));
        // The warning is shown and nothing is handed to the fake to open.
        QVERIFY(fake.opened.isEmpty());
    }

    void chosenNameThatCannotStayInsideIsNotCopied()
    {
        // On this system a backslash is part of a file name; inside the attachment folder it
        // would read as a folder part elsewhere, so the file is not attached.
        documents->write(QStringLiteral("..\\evil.txt"), "x");
        browse(1, documents->file(QStringLiteral("..\\evil.txt")));
        QCOMPARE(fileText(1), QStringLiteral("..\\evil.txt"));
        // Neither the attachment folder nor the program folder itself gets the file.
        QVERIFY(QDir(folder->file(QStringLiteral("Documenti_Allegati"))).isEmpty());
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
    }

    void applyOnlyInTheArchiveMode()
    {
        documents->write(QStringLiteral("a.pdf"), "a");
        browse(1, documents->file(QStringLiteral("a.pdf")));
        QTest::keyClicks(child<QLineEdit>(QStringLiteral("txtDesc01")), QStringLiteral("  Depliant  "));

        // With a page slot as opener, Applica leaves the window open.
        window->setOpener(CardOpener::pageSlot(0));
        click(QStringLiteral("btnApplica"));
        QVERIFY(window->isVisible());

        // The tag carries blanks on both sides, and Applica closes and accepts with it.
        window->setOpener(CardOpener::fromTag(QStringLiteral(" cat_camere ")));
        click(QStringLiteral("btnApplica"));
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(window->fileName(0), QStringLiteral("a.pdf"));
        // The typed description is kept without its leading and trailing blanks.
        QCOMPARE(window->description(0), QStringLiteral("Depliant"));
    }

    void cancelKeepsTheCopies()
    {
        documents->write(QStringLiteral("b.pdf"), "b");
        browse(2, documents->file(QStringLiteral("b.pdf")));
        click(QStringLiteral("btnAnnulla"));
        QVERIFY(!window->isVisible());
        // Annulla rejects the dialog but leaves the copy made by browsing in place.
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QCOMPARE(folder->read(QStringLiteral("Documenti_Allegati/b.pdf")), QByteArray("b"));
    }

    // A document dropped on a row, wherever on it, is attached as "Sfoglia..." attaches it:
    // its name in the row and a copy in the attachment folder, after the question when
    // that name is taken.
    void documentDroppedOnARowIsAttached_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("onto");
        QTest::newRow("row 1, its box") << 1 << "shpRiga01";
        QTest::newRow("row 2, its name") << 2 << "txtFile02";
        QTest::newRow("row 3, its description") << 3 << "txtDesc03";
        QTest::newRow("row 2, its Sfoglia") << 2 << "btnSfoglia02";
    }
    void documentDroppedOnARowIsAttached()
    {
        QFETCH(int, row);
        QFETCH(QString, onto);
        documents->write(QStringLiteral("Scheda tecnica.pdf"), "%PDF-1.4 scheda");
        // Read before the drop, to show afterwards that the drop left the description as it was.
        const QString description = child<QLineEdit>(QStringLiteral("txtDesc0%1").arg(row))->text();
        QVERIFY(PictureDrop::drop(child(onto),
                                  PictureDrop::files({documents->file(QStringLiteral("Scheda tecnica.pdf"))})));
        QCOMPARE(fileText(row), QStringLiteral("Scheda tecnica.pdf"));
        QVERIFY(openButton(row)->isEnabled());
        QCOMPARE(folder->read(QStringLiteral("Documenti_Allegati/Scheda tecnica.pdf")), QByteArray("%PDF-1.4 scheda"));
        // The drop does not type the path into the description.
        QCOMPARE(child<QLineEdit>(QStringLiteral("txtDesc0%1").arg(row))->text(), description);

        // The same name again: asked first, as for "Sfoglia...".
        documents->write(QStringLiteral("Altra/Scheda tecnica.pdf"), "%PDF-1.4 nuova");
        // Answered no, so the first copy must keep its content.
        fake.expectMessage(Kind::Question, ReplaceQuestion, false);
        QVERIFY(PictureDrop::drop(child(onto),
                                  PictureDrop::files({documents->file(QStringLiteral("Altra/Scheda tecnica.pdf"))})));
        QCOMPARE(folder->read(QStringLiteral("Documenti_Allegati/Scheda tecnica.pdf")), QByteArray("%PDF-1.4 scheda"));
    }

    // Several files at once, or a folder: a message, and the row as it was.
    void dropsThatAreNoDocumentAreRefused_data()
    {
        QTest::addColumn<bool>("folderDropped");
        QTest::addColumn<QString>("refusal");
        // The expected warnings are the texts the window itself publishes.
        QTest::newRow("two files") << false << AttachmentsWindow::SeveralFilesMessage;
        QTest::newRow("a folder") << true << AttachmentsWindow::FolderMessage;
    }
    void dropsThatAreNoDocumentAreRefused()
    {
        QFETCH(bool, folderDropped);
        QFETCH(QString, refusal);
        window->setAttachment(0, QStringLiteral("listino.xls"), QStringLiteral("Listino"));
        // Writing Cartella/a.pdf also makes the Cartella folder that the folder case drops.
        documents->write(QStringLiteral("Cartella/a.pdf"), "a");
        documents->write(QStringLiteral("b.pdf"), "b");
        const QStringList files = folderDropped ? QStringList{documents->file(QStringLiteral("Cartella"))}
                                                : QStringList{documents->file(QStringLiteral("Cartella/a.pdf")),
                                                              documents->file(QStringLiteral("b.pdf"))};
        fake.expectMessage(Kind::Warning, refusal);
        QVERIFY(PictureDrop::drop(child(QStringLiteral("shpRiga01")), PictureDrop::files(files)));
        QCOMPARE(fileText(1), QStringLiteral("listino.xls"));
        // The attachment folder was either never made or holds nothing.
        QVERIFY(!QFileInfo::exists(folder->file(QStringLiteral("Documenti_Allegati"))) ||
                QDir(folder->file(QStringLiteral("Documenti_Allegati"))).isEmpty());
    }
};

QTEST_MAIN(TestAttachmentsWindow)
#include "tst_attachmentswindow.moc"
