/*
 * Drives the card window end to end through its real widgets, checking what it shows, what it
 * writes to the archive file and photo folder, and which dialogs and messages it raises. Each test
 * gets a fresh temporary folder and a fresh, shown window bound to it and to a fake
 * desktop-services object. The fake is told in advance, in order, which message, question or file
 * dialog a click should raise, so an expectation must be queued before the click that triggers it.
 * Modal dialogs are worked from inside ModalWatcher callbacks while they are open. Cleanup
 * destroys the window before the folder, then verifies the fake.
 */
#include "archive/attachmentswindow.h"
#include "archive/cardwindow.h"
#include "archive/offerswindow.h"
#include "archive/searchwindow.h"
#include "archive/zoomwindow.h"
#include "core/archivefile.h"
#include "core/cardphoto.h"
#include "core/fonts.h"
#include "printwindows/cardprintwindow.h"
#include "report/pagerenderer.h"
#include "ui/imageview.h"
#include "ui/pictureoffer.h"
#include "ui/picturetarget.h"

#include "fakedesktopservices.h"
#include "filesizelimit.h"
#include "heifpictures.h"
#include "modalwatcher.h"
#include "pdfprobe.h"
#include "picturedrop.h"
#include "picturefiles.h"
#include "printprobe.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// Registers the answer type with the meta-type system so it can be a QTest data column and be read
// back with QFETCH in the unsaved-card test.
Q_DECLARE_METATYPE(DesktopServices::Answer)

using Kind = DesktopServices::Message;

namespace {

// The error the window is expected to raise when the archive cannot be opened; the text, including
// its line-break pairs, is compared exactly as written here.
const QString AccessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");
// Expected as an information message when an arrow button is pressed while the archive holds no
// record.
const QString NoCards = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Information after a save that adds a new record at the end; Updated below is the one after a
// save that rewrites an existing record in place.
const QString Appended = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
const QString Updated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Titles the fake expects on the photo button's open dialog and on the save-photo dialog.
const QString LoadTitle = QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap.");
const QString SaveTitle = QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg.");
// The archive file inside the test folder; it holds fixed-size records of TSchedaArredo::Size
// bytes, card n starting at (n - 1) * Size.
const QString ArchiveName = QStringLiteral("Catalogo_Camere.pro");
// The yes/no/cancel question raised when the card on show has changes that would be lost.
const QString Unsaved = QStringLiteral("Le modifiche alla scheda corrente non sono state salvate. Salvarle ora?");
using Answer = DesktopServices::Answer;
// Information raised after a duplication; the same text is also written out literally in two
// tests.
const QString Duplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");

// The four-coloured picture with its top-left quarter transparent, in a format that keeps
// transparency; opaque (red there) in one that does not.
QImage photoWithTransparency()
{
    QImage image = TestImages::quarters({300, 200}).convertToFormat(QImage::Format_ARGB32);
    // Exactly one quarter of the 300 x 200 picture: x 0..149, y 0..99. The colour is red with
    // alpha 0, so a format that drops alpha reveals red there, while one that keeps it is expected
    // to show white.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 150; ++x)
            image.setPixel(x, y, qRgba(255, 0, 0, 0));
    }
    return image;
}

// The four routes by which a picture can reach the photo. Data columns carry it as an int and the
// test casts it back with Way(way).
enum class Way { Dialog, Drop, PasteFile, PasteData };

// A predictable card per number, so a test can check what is on show against the number: n = 3
// gives name "Arredo 3", price "300,50" and note "Nota 3". The offer flag is set to not-on-offer,
// so the box shows unchecked.
TSchedaArredo sampleCard(int n)
{
    TSchedaArredo card;
    card[TSchedaArredo::Nome] = QStringLiteral("Arredo %1").arg(n);
    card[TSchedaArredo::Categoria] = QStringLiteral("Soggiorno");
    card[TSchedaArredo::Produttore] = QStringLiteral("Mobilificio %1").arg(n);
    card[TSchedaArredo::Note] = QStringLiteral("Nota %1").arg(n);
    card[TSchedaArredo::Prezzo] = QStringLiteral("%1,50").arg(n * 100);
    card[TSchedaArredo::Offerta] = TSchedaArredo::NotOnOffer;
    return card;
}

} // namespace

class TestCardWindow : public QObject {
    Q_OBJECT

    FakeDesktopServices fake;
    // Both are rebuilt in init and released in cleanup; cleanup resets the window first, so it
    // never outlives the folder whose path it was given.
    std::unique_ptr<TestFolder> folder;
    std::unique_ptr<CardWindow> window;

    // Finds a control by object name anywhere under the window. A missing name stops the whole run
    // with that name printed, rather than failing later on a null pointer.
    template <typename T = QWidget> T* child(const QString& name)
    {
        T* w = window->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QLineEdit* edit(const QString& name) { return child<QLineEdit>(name); }
    QString text(const QString& name) { return edit(name)->text(); }
    // The 1-based number of the record on show; tests treat an empty label as a new card not yet
    // in the archive.
    QString position() { return child<QLabel>(QStringLiteral("lblPosizione"))->text(); }
    // A real mouse click, so focus changes, focus-out handling and event order are those a user
    // would cause.
    void click(const QString& name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    // A click that brings up the information `message`.
    void click(const QString& name, const QString& message)
    {
        fake.expectMessage(Kind::Information, message);
        click(name);
    }
    // imgBianco holds the blank picture; comparing photo() with blank() is how tests tell that no
    // photo is shown. The blank is 567 x 378.
    QImage photo() { return child<ImageView>(QStringLiteral("imgFoto"))->image(); }
    QImage blank() { return child<ImageView>(QStringLiteral("imgBianco"))->image(); }

    // Writes cards 1..count straight through ArchiveFile, bypassing the window, so tests start
    // from a known archive; count 0 appends nothing.
    void writeArchive(int count)
    {
        ArchiveFile archive(folder->path());
        for (int n = 1; n <= count; ++n)
            archive.append(sampleCard(n));
    }
    QByteArray archiveBytes() { return folder->read(ArchiveName); }
    // Re-reads the file on every call, so it reflects the latest save. For n = 2 it returns bytes
    // Size..2 * Size - 1; past the end of the file mid() gives a shorter or empty array.
    QByteArray record(int n) { return archiveBytes().mid((n - 1) * TSchedaArredo::Size, TSchedaArredo::Size); }

    // Replaces a field's text the way a user would: focus, select all, erase, then type key by
    // key. The field's key filter and typing limit therefore apply, unlike with setText. An empty
    // string leaves the field empty.
    void typeIn(const QString& name, const QString& typed)
    {
        QLineEdit* e = edit(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, typed);
    }
    // Loads `path` through the photo button.
    void loadPhoto(const QString& path)
    {
        // Queued before the click because the dialog opens inside it. An empty path is the dialog
        // cancelled, as the cancelled-load test uses it.
        fake.expectOpenFile(path, LoadTitle);
        click(QStringLiteral("btnCaricaFoto"));
    }
    // Chooses `path` through the photo button and expects it refused with `message`.
    void loadRefused(const QString& path, const QString& message)
    {
        // The two expectations are queued in the order they are raised: first the open dialog,
        // then the refusal warning.
        fake.expectOpenFile(path, LoadTitle);
        fake.expectMessage(Kind::Warning, message);
        click(QStringLiteral("btnCaricaFoto"));
    }

    // Leaves the card on show one of the ways a user can: a button, a key, the close box, or
    // a card picked in the search window.
    void leave(const QString& way)
    {
        // Built once; each way names a key as the user would press it. Keys go to whichever widget
        // has focus, so window shortcuts are reached through normal event delivery.
        static const QHash<QString, QKeyCombination> keys = {
            {QStringLiteral("Page Down"), QKeyCombination(Qt::Key_PageDown)},
            {QStringLiteral("Page Up"), QKeyCombination(Qt::Key_PageUp)},
            {QStringLiteral("Ctrl+Home"), QKeyCombination(Qt::ControlModifier, Qt::Key_Home)},
            {QStringLiteral("Ctrl+End"), QKeyCombination(Qt::ControlModifier, Qt::Key_End)},
        };
        if (keys.contains(way)) {
            const QKeyCombination key = keys.value(way);
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        } else if (way == u"close box") {
            window->close();
        } else if (way == u"search") {
            // Runs while the search window is open and acts as if the user picked card 3; other
            // modal windows are ignored. The count check confirms the search window did open
            // exactly once.
            ModalWatcher watcher([](QWidget* modal) {
                if (auto* search = qobject_cast<SearchWindow*>(modal))
                    Q_EMIT search->cardChosen(3, sampleCard(3));
            });
            click(QStringLiteral("cmdTrova"));
            QCOMPARE(watcher.count(), 1);
        } else {
            // Any other way is taken as a button's object name.
            click(way);
        }
    }

private Q_SLOTS:
    // Runs once before the first test; the substitutions stay in force for every window the tests
    // build.
    void initTestCase() { Fonts::installSubstitutions(); }

    void init()
    {
        // A new empty folder and a new window for every test, so no archive, photo or typed text
        // carries over. The window is waited active so keyboard focus and key events reach it.
        folder = std::make_unique<TestFolder>();
        window = std::make_unique<CardWindow>(AppContext{&fake, folder->path()});
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup()
    {
        // Window first, then folder; the fake is verified last, so a message or question raised
        // while the window closes is counted too.
        window.reset();
        folder.reset();
        VERIFY_DESKTOP(fake);
    }

    void opensOnAnEmptyNewCard()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral(" Velmora - Archivio Beni di Arredo"));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        // A second window built but never shown, to read the information panel as its constructor
        // leaves it.
        CardWindow fresh(AppContext{&fake, folder->path()});
        QCOMPARE(fresh.findChild<QLabel*>(QStringLiteral("panInfo"))->text(),
                 QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QCOMPARE(photo(), blank());
        QCOMPARE(blank().size(), QSize(567, 378));
        // On an empty new card the attachment labels are hidden.
        for (const QString& name : {QStringLiteral("lblFile01"), QStringLiteral("lblDesc03")})
            QVERIFY(!child<QLabel>(name)->isVisible());

        // Edits left from an earlier visit are dropped when the window is shown again.
        writeArchive(2);
        // Card 2, the last of two, is shown and then changed in two places.
        click(QStringLiteral("cmdUltimo"));
        typeIn(QStringLiteral("txtNote"), QStringLiteral("non salvata"));
        child<QCheckBox>(QStringLiteral("chkOfferta"))->setChecked(true);
        QSignalSpy closed(window.get(), &CardWindow::closed);
        // No discards the changes and lets the window close; it must signal closed once and hide.
        fake.expectYesNoCancel(Unsaved, Answer::No);
        click(QStringLiteral("cmdEsci"));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window->isVisible());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Shown again, the window is back on an empty new card. The price reads "0,00", the
        // normalised form of an empty price.
        QCOMPARE(position(), QString());
        QCOMPARE(text(QStringLiteral("txtNome")), QString());
        QCOMPARE(text(QStringLiteral("txtNote")), QString());
        QCOMPARE(text(QStringLiteral("txtPrezzo")), QStringLiteral("0,00"));
        QVERIFY(!child<QCheckBox>(QStringLiteral("chkOfferta"))->isChecked());
        QCOMPARE(photo(), blank());
        QCOMPARE(QApplication::focusWidget(), edit(QStringLiteral("txtNome")));

        // Closing through close() counts as leaving too, taking the signal count to 2.
        window->close(); // the close box too
        QCOMPARE(closed.count(), 2);
    }

    void aNewUsersFirstCards()
    {
        TestFolder pictures;
        QVERIFY(TestImages::save(TestImages::quarters({640, 480}), pictures.file(QStringLiteral("divano.jpg"))));
        QVERIFY(TestImages::save(TestImages::quarters({480, 640}, Qt::blue, Qt::blue, Qt::white, Qt::white),
                                 pictures.file(QStringLiteral("divano blu.bmp"))));
        pictures.write(QStringLiteral("scheda.pdf"), "%PDF-1.4");

        QTest::keyClicks(edit(QStringLiteral("txtNome")), QStringLiteral("Divano Aurora"));
        // Return moves focus on, so the next typing lands in the field that follows the name in
        // the Enter cycle, the category.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Soggiorno"));
        edit(QStringLiteral("txtPrezzo"))->setFocus(Qt::TabFocusReason); // arrives with its text selected
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1290,9"));
        // Leaving the price with Return normalises "1290,9" to "1290,90", the value checked in
        // record 1 below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        loadPhoto(pictures.file(QStringLiteral("divano.jpg")));
        fake.expectMessage(Kind::Information, Appended);
        click(QStringLiteral("cmdSalva"));
        // The first save appends, so the new card becomes number 1.
        QCOMPARE(position(), QStringLiteral("1"));

        fake.expectMessage(
            Kind::Information,
            QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                           "Al termine premere Salva per inserire la scheda in archivio."));
        click(QStringLiteral("cmdDuplica"));
        // The duplicate is a new card; its photo is replaced by the portrait bitmap before it is
        // saved.
        loadPhoto(pictures.file(QStringLiteral("divano blu.bmp")));
        {
            // Inside the attachments window: browse consumes the open-dialog expectation queued
            // just before it, open asks the desktop to open the chosen file, apply hands the
            // attachment back. The watcher is destroyed at the closing brace, before the save.
            ModalWatcher attach([&](QWidget* modal) {
                fake.expectOpenFile(pictures.file(QStringLiteral("scheda.pdf")),
                                    QStringLiteral("Selezionare il file da allegare:"));
                QTest::mouseClick(modal->findChild<QAbstractButton*>(QStringLiteral("btnSfoglia01")), Qt::LeftButton);
                QTest::mouseClick(modal->findChild<QAbstractButton*>(QStringLiteral("btnApri01")), Qt::LeftButton);
                QTest::mouseClick(modal->findChild<QAbstractButton*>(QStringLiteral("btnApplica")), Qt::LeftButton);
            });
            click(QStringLiteral("cmdFile"));
        }
        // The opened path lies under the archive folder's attachment subfolder, not where the PDF
        // was chosen, and is wrapped in double quotes.
        QCOMPARE(fake.opened, QStringList{u'"' + folder->file(QStringLiteral("Documenti_Allegati/scheda.pdf")) + u'"'});
        fake.expectMessage(Kind::Information, Appended);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(position(), QStringLiteral("2"));

        // The first card has no attachment: it was added to the copy only. Each photo is stored at
        // its source size, not at the blank's 567 x 378.
        const TSchedaArredo first = TSchedaArredo::decode(record(1));
        const TSchedaArredo second = TSchedaArredo::decode(record(2));
        QCOMPARE(first[TSchedaArredo::Prezzo], QStringLiteral("1290,90"));
        QCOMPARE(second[TSchedaArredo::Nome], first[TSchedaArredo::Nome]);
        QCOMPARE(second[TSchedaArredo::Categoria], QStringLiteral("Soggiorno"));
        QCOMPARE(second[TSchedaArredo::File01], QStringLiteral("scheda.pdf"));
        QCOMPARE(first[TSchedaArredo::File01], QString());
        QCOMPARE(QImage(folder->file(QStringLiteral("Catalogo/Camera_1.jpg"))).size(), QSize(640, 480));
        QCOMPARE(QImage(folder->file(QStringLiteral("Catalogo/Camera_2.jpg"))).size(), QSize(480, 640));

        click(QStringLiteral("cmdPrimo"));
        QCOMPARE(photo().size(), QSize(640, 480));
        click(QStringLiteral("cmdAvanti"));
        QCOMPARE(photo().size(), QSize(480, 640));
        QCOMPARE(child<QLabel>(QStringLiteral("lblFile01"))->text(), QStringLiteral("scheda.pdf"));
        // The zoom window shows the photo of the card on show, here the portrait one of card 2.
        QSize zoomed;
        ModalWatcher zoom([&zoomed](QWidget* modal) {
            zoomed = modal->findChild<ImageView*>(QStringLiteral("imgFoto"))->image().size();
        });
        click(QStringLiteral("btnZoomFoto"));
        QCOMPARE(zoom.count(), 1);
        QCOMPARE(zoomed, QSize(480, 640));
    }

    void emptyArchiveNavigation_data()
    {
        // One row per arrow button, all run against an empty archive.
        QTest::addColumn<QString>("button");
        for (const char* b : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void emptyArchiveNavigation()
    {
        QFETCH(QString, button);
        // The typed name makes the new card unsaved, so the question comes first and is answered
        // No; the no-cards message follows, in that order.
        typeIn(QStringLiteral("txtNome"), QStringLiteral("Divano"));
        fake.expectYesNoCancel(Unsaved, Answer::No);
        fake.expectMessage(Kind::Information, NoCards);
        click(button);
        QCOMPARE(position(), QString());
        // With nowhere to go, the new card and its typed name stay. The archive file has been
        // created but holds no bytes.
        QCOMPARE(text(QStringLiteral("txtNome")), QStringLiteral("Divano"));
        QVERIFY(QFileInfo(folder->file(ArchiveName)).isFile());
        QCOMPARE(archiveBytes().size(), 0);
    }

    void navigation_data()
    {
        // Each row lists the buttons clicked in turn and the card number expected on show
        // afterwards, over an archive of three cards.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("shown");
        // From a new card both Next and Previous go to card 1. At either end the position stays,
        // and New followed by Next starts again from card 1.
        QTest::newRow("next from a new card") << QStringList{"cmdAvanti"} << 1;
        QTest::newRow("previous from a new card") << QStringList{"cmdIndietro"} << 1;
        QTest::newRow("first") << QStringList{"cmdUltimo", "cmdPrimo"} << 1;
        QTest::newRow("last") << QStringList{"cmdUltimo"} << 3;
        QTest::newRow("next walks") << QStringList{"cmdPrimo", "cmdAvanti", "cmdAvanti"} << 3;
        QTest::newRow("next at the last card stays") << QStringList{"cmdUltimo", "cmdAvanti"} << 3;
        QTest::newRow("previous walks") << QStringList{"cmdUltimo", "cmdIndietro"} << 2;
        QTest::newRow("previous from 2") << QStringList{"cmdUltimo", "cmdIndietro", "cmdIndietro"} << 1;
        QTest::newRow("previous at the first card stays") << QStringList{"cmdPrimo", "cmdIndietro"} << 1;
        QTest::newRow("next after new") << QStringList{"cmdUltimo", "cmdNuovo", "cmdAvanti"} << 1;
    }
    void navigation()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, shown);
        writeArchive(3);
        for (const QString& b : clicks)
            click(b);
        // Every field checked comes from sampleCard(shown); shown = 2 means "Arredo 2", "200,50"
        // and "Nota 2".
        QCOMPARE(position(), QString::number(shown));
        QCOMPARE(text(QStringLiteral("txtNome")), QStringLiteral("Arredo %1").arg(shown));
        QCOMPARE(text(QStringLiteral("txtPrezzo")), QStringLiteral("%1,50").arg(shown * 100));
        QCOMPARE(text(QStringLiteral("txtNote")), QStringLiteral("Nota %1").arg(shown));
    }

    void displayFollowsTheStoredCard()
    {
        // Card 1 is on offer with one attachment in slot 2; card 2 has an empty offer flag,
        // neither value the box knows; card 3 is damaged afterwards.
        TSchedaArredo onOffer = sampleCard(1);
        onOffer[TSchedaArredo::Offerta] = TSchedaArredo::OnOffer;
        onOffer[TSchedaArredo::File02] = QStringLiteral("scheda.pdf");
        onOffer[TSchedaArredo::Desc02] = QStringLiteral("Scheda tecnica");
        TSchedaArredo noFlag = sampleCard(2);
        noFlag[TSchedaArredo::Offerta].clear();
        {
            ArchiveFile archive(folder->path());
            archive.append(onOffer);
            archive.append(noFlag);
            archive.append(sampleCard(3));
        }
        // A name stored with blanks around it, and a damaged third card: a length byte
        // past the capacity and bytes that are no text.
        QByteArray bytes = archiveBytes();
        const QByteArray padded = "  Arredo 1  ";
        // The name field opens the record as a length byte followed by its text. The 12 written in
        // front makes the whole padded name, 2 + 8 + 2 characters, the stored value; it is
        // expected shown trimmed.
        bytes[0] = char(padded.size());
        bytes.replace(1, padded.size(), padded);
        // The offset where record 3 starts; its name field gets the length byte and the 50 bytes
        // described above.
        const int third = 2 * TSchedaArredo::Size;
        bytes[third] = char(0xFF);
        bytes.replace(third + 1, 50, QByteArray(48, 'x') + QByteArray("\x81\x00", 2));
        // The 100 trailing bytes are fewer than one record; Last must still show card 3, so the
        // tail is not taken for a fourth card.
        folder->write(ArchiveName, bytes + QByteArray(100, 'z')); // and an incomplete tail

        QCheckBox* offer = child<QCheckBox>(QStringLiteral("chkOfferta"));
        click(QStringLiteral("cmdPrimo"));
        QCOMPARE(text(QStringLiteral("txtNome")), QStringLiteral("Arredo 1"));
        QVERIFY(offer->isChecked());
        QCOMPARE(child<QLabel>(QStringLiteral("lblFile02"))->text(), QStringLiteral("scheda.pdf"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblDesc02"))->text(), QStringLiteral("Scheda tecnica"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblFile01"))->text(), QString());

        // Card 2's empty flag leaves the box checked from card 1, and its attachment labels are
        // cleared.
        click(QStringLiteral("cmdAvanti"));
        QVERIFY2(offer->isChecked(), "an offer flag that is neither Sì nor No leaves the box as it was");
        QCOMPARE(child<QLabel>(QStringLiteral("lblFile02"))->text(), QString());

        click(QStringLiteral("cmdUltimo"));
        QCOMPARE(position(), QStringLiteral("3"));
        // Only the first 48 characters are checked, since the damaged bytes after them have no
        // defined text.
        QCOMPARE(text(QStringLiteral("txtNome")).left(48), QString(48, u'x'));
        QVERIFY(!offer->isChecked());
        // Showing a card creates the photo folder; with no stored photo for card 3, the blank is
        // shown.
        QVERIFY(QFileInfo(folder->file(QStringLiteral("Catalogo"))).isDir());
        QCOMPARE(photo(), blank());
    }

    void saveAppendsThenOverwrites()
    {
        writeArchive(4);
        const QByteArray before = archiveBytes();
        // Blanks around the name are expected trimmed in the record; 90 characters is the
        // composition's typing limit, so all of them arrive.
        typeIn(QStringLiteral("txtNome"), QStringLiteral("  Poltrona Relax  "));
        typeIn(QStringLiteral("txtComposizione"), QString(90, u'c'));
        typeIn(QStringLiteral("txtPrezzo"), QStringLiteral("850"));
        // Return normalises "850" to "850,00" before the save.
        QTest::keyClick(edit(QStringLiteral("txtPrezzo")), Qt::Key_Return);
        QTest::mouseClick(child<QCheckBox>(QStringLiteral("chkOfferta")), Qt::LeftButton);
        fake.expectMessage(Kind::Information, Appended);
        click(QStringLiteral("cmdSalva"));

        QCOMPARE(position(), QStringLiteral("5"));
        QByteArray bytes = archiveBytes();
        // The save appended a fifth record and left the first four records byte for byte as they
        // were.
        QCOMPARE(bytes.size(), 5 * TSchedaArredo::Size);
        QCOMPARE(bytes.left(before.size()), before);
        TSchedaArredo expected;
        expected[TSchedaArredo::Nome] = QStringLiteral("Poltrona Relax");
        expected[TSchedaArredo::Composizione] = QString(90, u'c');
        expected[TSchedaArredo::Prezzo] = QStringLiteral("850,00");
        expected[TSchedaArredo::Offerta] = TSchedaArredo::OnOffer;
        // Fields not typed keep the default a fresh TSchedaArredo encodes. The three bytes at
        // offset 1977 are pinned literally as well, so the layout on disk is checked apart from
        // encode().
        QCOMPARE(record(5), expected.encode());
        QCOMPARE(record(5).mid(1977, 3), QByteArray("\x02\x53\xEC"));
        // A new card saved without a chosen photo still gets a JPEG under its number.
        QCOMPARE(QImageReader(folder->file(QStringLiteral("Catalogo/Camera_5.jpg"))).format(), QByteArray("jpeg"));

        // Saved again: card 5 is overwritten in place, nothing else moves.
        QTest::mouseClick(child<QCheckBox>(QStringLiteral("chkOfferta")), Qt::LeftButton);
        typeIn(QStringLiteral("txtTempi"), QStringLiteral("30 giorni"));
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        // The second save rewrites card 5 in place: Updated instead of Appended, same size, first
        // four records untouched.
        QCOMPARE(position(), QStringLiteral("5"));
        bytes = archiveBytes();
        QCOMPARE(bytes.size(), 5 * TSchedaArredo::Size);
        QCOMPARE(bytes.left(before.size()), before);
        expected[TSchedaArredo::Tempi] = QStringLiteral("30 giorni");
        expected[TSchedaArredo::Offerta] = TSchedaArredo::NotOnOffer;
        QCOMPARE(record(5), expected.encode());
        QCOMPARE(record(5).mid(1977, 3), QByteArray("\x02\x4E\x6F"));

        // Overwriting card 2 of 5 rewrites its record only.
        click(QStringLiteral("cmdPrimo"));
        click(QStringLiteral("cmdAvanti"));
        typeIn(QStringLiteral("txtMisure"), QStringLiteral("200 x 90"));
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        const QByteArray after = archiveBytes();
        QCOMPARE(after.size(), bytes.size());
        // Only bytes Size..2 * Size - 1 may differ: record 1 and records 3 to 5 are compared
        // unchanged.
        QCOMPARE(after.left(TSchedaArredo::Size), bytes.left(TSchedaArredo::Size));
        QCOMPARE(after.mid(2 * TSchedaArredo::Size), bytes.mid(2 * TSchedaArredo::Size));
        QCOMPARE(TSchedaArredo::decode(record(2))[TSchedaArredo::Misure], QStringLiteral("200 x 90"));
    }

    void saveWarnings_data()
    {
        // Each row gives the name to type, whether to empty the price, the warning expected and
        // the field that should hold focus after it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("clearPrice");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The first row moves focus to the category, so focus coming back to the name is the
        // window's doing. The second leaves focus in the emptied price, and Salva takes no focus,
        // so the price is not normalised to "0,00" and is seen empty.
        QTest::newRow("blank name")
            << "   " << false << "Attenzione: per salvare la scheda \u00e8 necessario indicare il nome dell'arredo."
            << "txtNome";
        QTest::newRow("price emptied, still focused")
            << "Divano" << true << "Attenzione: per salvare la scheda \u00e8 necessario indicare il prezzo dell'arredo."
            << "txtPrezzo";
    }
    void saveWarnings()
    {
        QFETCH(QString, name);
        QFETCH(bool, clearPrice);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        typeIn(QStringLiteral("txtNome"), name);
        if (clearPrice)
            typeIn(QStringLiteral("txtPrezzo"), QString());
        else
            edit(QStringLiteral("txtCategoria"))->setFocus();
        fake.expectMessage(Kind::Warning, message);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(QApplication::focusWidget(), edit(focus));
        // A refused save writes nothing: no archive file and no position.
        QVERIFY(!QFile::exists(folder->file(ArchiveName)));
        QCOMPARE(position(), QString());
    }

    void duplicate()
    {
        // Duplicating a card that has never been saved is refused with a warning and changes
        // nothing.
        fake.expectMessage(
            Kind::Warning,
            QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo che "
                           "questa \u00e8 stata inserita in archivio."));
        click(QStringLiteral("cmdDuplica"));
        QCOMPARE(position(), QString());

        TSchedaArredo withFiles = sampleCard(1);
        withFiles[TSchedaArredo::File01] = QStringLiteral("listino.pdf");
        withFiles[TSchedaArredo::Desc01] = QStringLiteral("Listino");
        ArchiveFile(folder->path()).append(withFiles);
        // The photo is written straight into the photo folder so card 1 shows a non-blank photo.
        TestImages::save(TestImages::quarters({64, 48}), folder->file(QStringLiteral("Catalogo/Camera_1.jpg")));
        click(QStringLiteral("cmdPrimo"));
        QVERIFY(photo() != blank());

        fake.expectMessage(
            Kind::Information,
            QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                           "Al termine premere Salva per inserire la scheda in archivio."));
        // The copy starts without photo or attachments, with no position, and with focus in the
        // name field.
        click(QStringLiteral("cmdDuplica"));
        QCOMPARE(position(), QString());
        QCOMPARE(photo(), blank());
        QCOMPARE(child<QLabel>(QStringLiteral("lblFile01"))->text(), QString());
        QCOMPARE(QApplication::focusWidget(), edit(QStringLiteral("txtNome")));

        fake.expectMessage(Kind::Information, Appended);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(position(), QStringLiteral("2"));
        TSchedaArredo expected = sampleCard(1);
        // Saved, the copy is sampleCard(1) with the attachment fields empty. Its stored photo is
        // the blank at 567 x 378.
        QCOMPARE(record(2), expected.encode());
        QCOMPARE(CardPhoto::read(folder->file(QStringLiteral("Catalogo/Camera_2.jpg"))).size(), QSize(567, 378));
    }

    void priceKeyFilter_data()
    {
        // Each row gives the keys typed into the price and the text expected to remain.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // What each key does is the price rule's (tests/core); here the field applies it.
        QTest::newRow("point") << "12.5"
                               << "125";
        QTest::newRow("letters and blank") << "a1 b2E"
                                           << "12";
        QTest::newRow("comma and digits") << "0,75"
                                          << "0,75";
        QTest::newRow("limit of 15") << "12345678901234567"
                                     << "123456789012345";
    }
    void priceKeyFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        typeIn(QStringLiteral("txtPrezzo"), typed);
        QCOMPARE(text(QStringLiteral("txtPrezzo")), shown);
        // The editing keys pass.
        QTest::keyClick(edit(QStringLiteral("txtPrezzo")), Qt::Key_Left);
        QTest::keyClick(edit(QStringLiteral("txtPrezzo")), Qt::Key_Backspace);
        QCOMPARE(text(QStringLiteral("txtPrezzo")), QString(shown).remove(shown.size() - 2, 1));
    }

    void priceNormalisation_data()
    {
        // Each row gives the price typed and the text shown once the field is left.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        // The amounts themselves are the price rule's (tests/core); here the field applies it
        // when it is left.
        QTest::newRow("empty") << ""
                               << "0,00";
        QTest::newRow("one decimal") << "12,5"
                                     << "12,50";
        QTest::newRow("rounded to four") << "1,23456"
                                         << "1,2346";
        QTest::newRow("two commas") << "1,2,3"
                                    << "0,00";
        // The normalised text is shown whole, past the typing limit of 15.
        QTest::newRow("fifteen digits") << "123456789012345"
                                        << "123456789012345,00";
    }
    void priceNormalisation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        typeIn(QStringLiteral("txtPrezzo"), typed);
        QTest::keyClick(edit(QStringLiteral("txtPrezzo")), Qt::Key_Return);
        // Return from the price, the last field of the Enter cycle, wraps focus to the name and
        // normalises the price on the way.
        QCOMPARE(QApplication::focusWidget(), edit(QStringLiteral("txtNome")));
        QCOMPARE(text(QStringLiteral("txtPrezzo")), left);

        // Leaving by a click on the offer box normalises too.
        typeIn(QStringLiteral("txtPrezzo"), typed);
        // A click on the offer box takes focus from the price, which normalises it the same way.
        QTest::mouseClick(child<QCheckBox>(QStringLiteral("chkOfferta")), Qt::LeftButton);
        QCOMPARE(text(QStringLiteral("txtPrezzo")), left);
    }

    void priceIsSavedAsTheFieldHoldsIt()
    {
        typeIn(QStringLiteral("txtNome"), QStringLiteral("Tavolo"));
        typeIn(QStringLiteral("txtPrezzo"), QStringLiteral("12,5"));
        fake.expectMessage(Kind::Information, Appended);
        click(QStringLiteral("cmdSalva")); // the button takes no focus: not normalised
        QCOMPARE(QApplication::focusWidget(), edit(QStringLiteral("txtPrezzo")));
        // Read straight from the file at offset 1961: the price is stored as the field held it
        // when Salva was clicked, unnormalised "12,5", and after Return the normalised "12,50".
        QCOMPARE(record(1).mid(1961, 5), QByteArray("\x04"
                                                    "12,5"));

        QTest::keyClick(edit(QStringLiteral("txtPrezzo")), Qt::Key_Return);
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(record(1).mid(1961, 6), QByteArray("\x05"
                                                    "12,50"));
    }

    // Select-all, copy and cut work in the price field; a paste keeps only the digits and
    // the comma, whether it comes from the keyboard or from the edit's menu.
    void priceEditingShortcuts()
    {
        QLineEdit* price = edit(QStringLiteral("txtPrezzo"));
        typeIn(QStringLiteral("txtPrezzo"), QStringLiteral("1250,5"));
        // Ctrl+A and Ctrl+C copy the whole field to the clipboard, cleared first so a stale text
        // cannot satisfy the check.
        QTest::keyClick(price, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(price->selectedText(), QStringLiteral("1250,5"));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(price, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1250,5"));

        // A pasted amount keeps only digits and the comma: the euro sign, blank, point and letters
        // go, leaving "1390,50".
        QGuiApplication::clipboard()->setText(QStringLiteral("\u20ac 1.390,50 ca."));
        QTest::keyClick(price, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(price, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(price->text(), QStringLiteral("1390,50"));

        QGuiApplication::clipboard()->setText(QStringLiteral("-7 pezzi"));
        price->selectAll();
        bool pasted = false;
        // The zero-delay timer acts on whatever popup is active when it fires. The paste entry is
        // matched by its start, since an entry may carry its shortcut after the label; if no menu
        // is found, pasted stays false and the check below fails.
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
            for (QAction* action : menu->actions()) {
                if (action->text().startsWith(pasteText)) {
                    action->trigger();
                    pasted = true;
                }
            }
            menu->close();
        });
        // Sent directly so the line edit opens its own context menu; the entry's paste keeps "7"
        // from "-7 pezzi", dropping the minus sign and the word.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), price->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(price, &menuEvent);
        QVERIFY(pasted);
        QCOMPARE(price->text(), QStringLiteral("7"));
    }

    // A text longer than its edit, put there by the program, shows its beginning; typing
    // then goes where the user puts the cursor, as before.
    void longTextsShowTheirBeginning()
    {
        // The name is longer than its field can show, the note is 80 characters, and the price
        // field comes along too.
        TSchedaArredo card = sampleCard(1);
        card[TSchedaArredo::Nome] = QStringLiteral("Divano tre posti con chaise longue e cuscini in piuma d'oca");
        card[TSchedaArredo::Note] = QString(80, u'n');
        {
            ArchiveFile archive(folder->path());
            archive.append(card);
        }
        click(QStringLiteral("cmdPrimo"));
        // After loading, each cursor sits at 0, so the beginning of the text is on view.
        for (const char* name : {"txtNome", "txtNote", "txtPrezzo"})
            QCOMPARE(edit(QString::fromLatin1(name))->cursorPosition(), 0);
        // Confirms the name really is wider than its field, so the cursor check above means
        // something.
        QVERIFY(edit(QStringLiteral("txtNome"))->fontMetrics().horizontalAdvance(card[TSchedaArredo::Nome]) >
                edit(QStringLiteral("txtNome"))->width());

        typeIn(QStringLiteral("txtPrezzo"), QStringLiteral("4567890,125"));
        QTest::keyClick(edit(QStringLiteral("txtPrezzo")), Qt::Key_Return);
        // The price put back normalised by the program also shows its beginning.
        QCOMPARE(edit(QStringLiteral("txtPrezzo"))->cursorPosition(), 0);

        QLineEdit* name = edit(QStringLiteral("txtNome"));
        name->setFocus();
        // Moving the cursor to the end and erasing proves that the program's cursor placement does
        // not stop ordinary editing.
        name->end(false);
        const QString shown = name->text();
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(name->text(), shown.chopped(1));
    }

    void typingLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        // Maximum characters that can be typed into each field. The test types limit + 10
        // characters, so txtMisure, with 50 typed, keeps 40.
        const std::pair<const char*, int> limits[] = {
            {"txtNome", 50},      {"txtCategoria", 50},  {"txtProduttore", 50}, {"txtComposizione", 90},
            {"txtVersioni", 250}, {"txtMateriali", 250}, {"txtMisure", 40},     {"txtTempi", 50},
            {"txtServizi", 250},  {"txtSpese", 250},     {"txtNote", 90}};
        for (const auto& [name, limit] : limits)
            QTest::newRow(name) << QString::fromLatin1(name) << limit;
    }
    void typingLimits()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        typeIn(name, QString(limit + 10, u'a'));
        QCOMPARE(text(name).size(), limit);
    }

    // The typing limits are for typing only: a longer stored text is shown whole and
    // saved back whole, never cut to the limit.
    void storedTextsLongerThanTheTypingLimitSurviveASave()
    {
        // Each text exceeds its field's typing limit: 200 against 90, 60 against 40, 150 against
        // 90.
        TSchedaArredo card = sampleCard(1);
        card[TSchedaArredo::Composizione] = QString(200, u'c');
        card[TSchedaArredo::Misure] = QString(60, u'm');
        card[TSchedaArredo::Note] = QString(150, u'n');
        {
            ArchiveFile archive(folder->path());
            archive.append(card);
        }
        const QByteArray before = archiveBytes();
        click(QStringLiteral("cmdPrimo"));
        QCOMPARE(text(QStringLiteral("txtComposizione")).size(), 200);
        QCOMPARE(text(QStringLiteral("txtMisure")).size(), 60);
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        // Saved without a change, the record is rewritten byte for byte the same, long texts
        // included.
        QCOMPARE(archiveBytes(), before);

        // Over the limit the user may delete, not add.
        QLineEdit* notes = edit(QStringLiteral("txtNote"));
        notes->setFocus();
        notes->end(false);
        // At 150 characters with a limit of 90, typed letters are ignored but Backspace removes
        // one, leaving 149.
        QTest::keyClicks(notes, QStringLiteral("xyz"));
        QCOMPARE(notes->text(), QString(150, u'n'));
        QTest::keyClick(notes, Qt::Key_Backspace);
        QCOMPARE(notes->text().size(), 149);
    }

    void enterCycleAndTabOrder()
    {
        const QStringList cycle = {"txtNome",     "txtCategoria", "txtProduttore", "txtComposizione",
                                   "txtVersioni", "txtMateriali", "txtMisure",     "txtTempi",
                                   "txtServizi",  "txtSpese",     "txtNote",       "txtPrezzo"};
        edit(cycle.first())->setFocus();
        // Return walks the twelve fields in order; after the price, i % size is 0, so focus wraps
        // to the name.
        for (int i = 1; i <= cycle.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), cycle[i % cycle.size()]);
        }
        QStringList tabbed;
        // From the name, twelve Tabs visit the other eleven fields in the same order and then the
        // offer box.
        for (int i = 0; i < cycle.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            tabbed << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(tabbed, cycle.mid(1) << QStringLiteral("chkOfferta"));
    }

    void statusLineHints_data()
    {
        // Each row names a control to hover and the information panel text expected; empty for the
        // card section and the photo.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("save button") << "cmdSalva"
                                     << "Salva la scheda corrente in archivio.";
        QTest::newRow("zoom button") << "btnZoomFoto"
                                     << "Visualizza la foto nelle sue dimensioni reali.";
        QTest::newRow("lettered button") << "cmdFile"
                                         << "Allega file alla scheda corrente.";
        QTest::newRow("offer box") << "chkOfferta"
                                   << "Spunta questa casella per indicare che l'articolo \u00e8 in offerta.";
        QTest::newRow("card section") << "shpScheda"
                                      << "";
        QTest::newRow("photo") << "imgFoto"
                               << "";
        // An edit sets no hint of its own, so the panel keeps the text of the New button hovered
        // first.
        QTest::newRow("edit leaves it") << "txtNome"
                                        << "Prepara la schermata per l'inserimento di una nuova scheda.";
    }
    void statusLineHints()
    {
        QFETCH(QString, control);
        QFETCH(QString, shown);
        // Hovering New first puts a known text in the panel, and the wait makes sure it is there
        // before the control under test is hovered.
        QTest::mouseMove(child(QStringLiteral("cmdNuovo")));
        QTRY_COMPARE(child<QLabel>(QStringLiteral("panInfo"))->text(),
                     QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda."));
        QWidget* target = child(control);
        // Two moves to two different points inside the control ensure a real pointer movement is
        // delivered onto it; QTRY_COMPARE waits for the panel to change.
        QTest::mouseMove(target, QPoint(2, 2));
        QTest::mouseMove(target);
        QTRY_COMPARE(child<QLabel>(QStringLiteral("panInfo"))->text(), shown);
    }

    void priceRestsWhiteOthersLight()
    {
        // Focus goes to the notes, so three states are sampled: the price, an ordinary unfocused
        // field, and the focused one.
        edit(QStringLiteral("txtNote"))->setFocus();
        const auto fill = [this](const char* name) {
            QLineEdit* e = edit(QString::fromLatin1(name));
            // One pixel 3 px in from the left at mid-height, inside the frame and before any text,
            // is taken as the field's fill.
            return e->grab().toImage().pixelColor(3, e->height() / 2);
        };
        QCOMPARE(fill("txtPrezzo"), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(fill("txtNome"), QColor(0xF0, 0xF8, 0xFF));
        QCOMPARE(fill("txtNote"), QColor(0xFF, 0xFF, 0x00));
    }

    void photoLoadedAndStoredAsJpeg_data()
    {
        // The same picture chosen as a JPEG and as a bitmap; either is stored as a JPEG.
        QTest::addColumn<QString>("file");
        QTest::newRow("jpeg") << "scelta.jpg";
        QTest::newRow("bitmap") << "scelta.bmp";
    }
    void photoLoadedAndStoredAsJpeg()
    {
        QFETCH(QString, file);
        TestFolder elsewhere;
        const QImage picture = TestImages::quarters({800, 600});
        QVERIFY(TestImages::save(picture, elsewhere.file(file)));
        writeArchive(1);
        click(QStringLiteral("cmdPrimo"));
        loadPhoto(elsewhere.file(file));
        QCOMPARE(fake.lastFilter, PictureOffer::DialogFilter);
        QCOMPARE(photo().size(), QSize(800, 600));
        // Choosing a photo writes nothing yet; only the save creates Camera_1.jpg.
        QVERIFY(!QFile::exists(folder->file(QStringLiteral("Catalogo/Camera_1.jpg"))));

        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        const QString stored = folder->file(QStringLiteral("Catalogo/Camera_1.jpg"));
        QCOMPARE(QImageReader(stored).format(), QByteArray("jpeg"));
        const QImage back(stored);
        QCOMPARE(back.size(), QSize(800, 600));
        // Colours are checked only roughly, since JPEG encoding shifts them slightly.
        QVERIFY(TestImages::near(back.pixelColor(100, 100), Qt::red));
        QVERIFY(TestImages::near(back.pixelColor(700, 500), Qt::yellow));
        // Only the stored photo is left in the folder, no other file beside it.
        QCOMPARE(QDir(folder->file(QStringLiteral("Catalogo"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("Camera_1.jpg")});

        // Shown again from the archive, the stored photo comes back.
        click(QStringLiteral("cmdNuovo"));
        QCOMPARE(photo(), blank());
        click(QStringLiteral("cmdPrimo"));
        QCOMPARE(photo().size(), QSize(800, 600));
    }

    void everyKindOfJpegLoads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Encodes a picture into memory with the given quality and with progressive and optimised
        // writing switched on or off, so each row is a differently built JPEG of the same 300 x
        // 200 picture.
        const auto encode = [](const QImage& image, int quality, bool progressive, bool optimized) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setQuality(quality);
            writer.setProgressiveScanWrite(progressive);
            writer.setOptimizedWrite(optimized);
            writer.write(image);
            return bytes;
        };
        const QImage picture = TestImages::quarters({300, 200});
        const QByteArray plain = encode(picture, 90, false, false);
        QTest::newRow("baseline") << plain;
        QTest::newRow("progressive") << encode(picture, 75, true, false);
        QTest::newRow("optimised, best quality") << encode(picture, 100, false, true);
        QTest::newRow("greyscale") << encode(picture.convertToFormat(QImage::Format_Grayscale8), 60, false, false);
        // Trailing zero bytes after the end of the image data must not stop the picture loading.
        QTest::newRow("bytes after the end") << plain + QByteArray(64, '\0');
        // A camera's APP1 block holding a thumbnail with an end marker of its own.
        const QByteArray thumbnail = encode(TestImages::quarters({16, 12}), 50, false, false);
        // A hand-built EXIF block: the APP1 marker, then a two-byte big-endian length counting
        // itself (2), the six-byte "Exif\0\0" identifier and the thumbnail. A thumbnail of 800
        // bytes gives 808, written as 0x03 and 0x28. It is inserted at offset 2, right after the
        // start-of-image marker.
        QByteArray app1 = QByteArray("\xFF\xE1", 2);
        const int length = 2 + 6 + int(thumbnail.size());
        app1 += char(length >> 8);
        app1 += char(length & 0xFF);
        app1 += QByteArray("Exif\0\0", 6) + thumbnail;
        QTest::newRow("thumbnail inside") << QByteArray(plain).insert(2, app1);
    }
    void everyKindOfJpegLoads()
    {
        QFETCH(QByteArray, bytes);
        TestFolder elsewhere;
        elsewhere.write(QStringLiteral("foto.jpg"), bytes);
        loadPhoto(elsewhere.file(QStringLiteral("foto.jpg")));
        // The check for 300 x 200 proves the main picture was read and not the 16 x 12 thumbnail.
        QCOMPARE(photo().size(), QSize(300, 200));
        // ... and the same file cut short is refused; the photo shown stays.
        const QImage before = photo();
        // Three fifths of the bytes leave an image cut short, which must be refused.
        elsewhere.write(QStringLiteral("corta.jpg"), bytes.left(bytes.size() * 3 / 5));
        loadRefused(elsewhere.file(QStringLiteral("corta.jpg")), PictureOffer::NotAPicture);
        QCOMPARE(photo(), before);
    }

    void unreadablePhotoShowsBlank_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A real JPEG, cut to half and to its first 200 bytes, gives two of the broken rows.
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            TestImages::quarters({400, 300}).save(&buffer, "JPEG");
        }
        QTest::newRow("not a picture") << QByteArray("Questo non \xe8 un file di immagine.\n");
        QTest::newRow("truncated jpeg") << jpeg.left(jpeg.size() / 2);
        QTest::newRow("jpeg header only") << jpeg.left(200);
        QTest::newRow("empty file") << QByteArray();
    }
    void unreadablePhotoShowsBlank()
    {
        QFETCH(QByteArray, bytes);
        TestFolder elsewhere;
        elsewhere.write(QStringLiteral("rotta.jpg"), bytes);
        QVERIFY(TestImages::save(TestImages::quarters({64, 48}), elsewhere.file(QStringLiteral("buona.jpg"))));

        // A chosen file that holds no picture is refused; the photo shown stays.
        loadPhoto(elsewhere.file(QStringLiteral("buona.jpg")));
        // A good photo is loaded first so that the refusal is seen to leave it in place.
        const QImage good = photo();
        QVERIFY(good != blank());
        loadRefused(elsewhere.file(QStringLiteral("rotta.jpg")), PictureOffer::NotAPicture);
        QCOMPARE(photo(), good);

        writeArchive(2);
        // Card 1's stored photo is the broken file and card 2's a good one.
        folder->write(QStringLiteral("Catalogo/Camera_1.jpg"), bytes);
        TestImages::save(TestImages::quarters({64, 48}), folder->file(QStringLiteral("Catalogo/Camera_2.jpg")));
        // The new card holds the chosen photo: the user drops it.
        fake.expectYesNoCancel(Unsaved, Answer::No);
        // The new card on show holds the chosen good photo, which counts as a change, so leaving
        // it asks first.
        click(QStringLiteral("cmdUltimo"));
        QVERIFY(photo() != blank());
        click(QStringLiteral("cmdPrimo"));
        // A stored photo that cannot be read is shown as the blank picture.
        QCOMPARE(photo(), blank());
    }

    void cancelledLoadKeepsThePhoto()
    {
        TestFolder elsewhere;
        QVERIFY(TestImages::save(TestImages::quarters({64, 48}), elsewhere.file(QStringLiteral("a.jpg"))));
        loadPhoto(elsewhere.file(QStringLiteral("a.jpg")));
        const QImage before = photo();
        // An empty path is the cancelled dialog: no warning, and the photo stays.
        loadPhoto(QString());
        QCOMPARE(photo(), before);
    }

    void clearedPhotoIsStoredBlank()
    {
        writeArchive(1);
        TestImages::save(TestImages::quarters({64, 48}), folder->file(QStringLiteral("Catalogo/Camera_1.jpg")));
        click(QStringLiteral("cmdPrimo"));
        // Clearing touches only the display; the stored photo stays 64 x 48 until the save writes
        // the blank at 567 x 378.
        click(QStringLiteral("btnCancFoto"));
        QCOMPARE(photo(), blank());
        QCOMPARE(QImage(folder->file(QStringLiteral("Catalogo/Camera_1.jpg"))).size(), QSize(64, 48));
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(QImage(folder->file(QStringLiteral("Catalogo/Camera_1.jpg"))).size(), QSize(567, 378));
    }

    void photoFolderFailureIsSilent()
    {
        // A file stands where the photo folder should be made.
        folder->write(QStringLiteral("Catalogo"), "not a folder");
        TestFolder elsewhere;
        QVERIFY(TestImages::save(TestImages::quarters({64, 48}), elsewhere.file(QStringLiteral("a.jpg"))));
        loadPhoto(elsewhere.file(QStringLiteral("a.jpg")));
        typeIn(QStringLiteral("txtNome"), QStringLiteral("Libreria"));
        fake.expectMessage(Kind::Information, Appended);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(position(), QStringLiteral("1"));
        QCOMPARE(TSchedaArredo::decode(record(1))[TSchedaArredo::Nome], QStringLiteral("Libreria"));
        // Without a stored photo, the photo shown after the save and on showing the card again is
        // blank.
        QCOMPARE(photo(), blank());
        click(QStringLiteral("cmdPrimo"));
        QCOMPARE(photo(), blank());
    }

    void photoSavedToDisk()
    {
        TestFolder elsewhere;
        QVERIFY(TestImages::save(TestImages::quarters({320, 200}), elsewhere.file(QStringLiteral("a.bmp"))));
        loadPhoto(elsewhere.file(QStringLiteral("a.bmp")));
        fake.expectSaveFile(elsewhere.file(QStringLiteral("copia.jpg")), SaveTitle);
        click(QStringLiteral("btnSalvaFoto"));
        // The fake records what the window proposed: a default name, the jpg suffix, and a filter
        // written as label and pattern separated by a bar.
        QCOMPARE(fake.lastProposedName, QStringLiteral("Foto.jpg"));
        QCOMPARE(fake.lastDefaultSuffix, QStringLiteral("jpg"));
        QCOMPARE(fake.lastFilter, QStringLiteral("File Jpeg (*.jpg)|*.jpg"));
        // The copy is written as a JPEG even though the loaded file was a bitmap, and at the
        // source size.
        QCOMPARE(QImageReader(elsewhere.file(QStringLiteral("copia.jpg"))).format(), QByteArray("jpeg"));
        QCOMPARE(QImage(elsewhere.file(QStringLiteral("copia.jpg"))).size(), QSize(320, 200));

        // A folder where the file should go: nothing written, the blank picture shown.
        QDir().mkpath(elsewhere.file(QStringLiteral("cartella.jpg")));
        fake.expectSaveFile(elsewhere.file(QStringLiteral("cartella.jpg")), SaveTitle);
        click(QStringLiteral("btnSalvaFoto"));
        QCOMPARE(photo(), blank());
        QVERIFY(QFileInfo(elsewhere.file(QStringLiteral("cartella.jpg"))).isDir());
    }

    void accessFailureKeepsTheWindow_data()
    {
        QTest::addColumn<QString>("button");
        // The four arrows and Salva, each of which must try to write the archive for the changed
        // card 2.
        for (const char* b : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdSalva"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void accessFailureKeepsTheWindow()
    {
        QFETCH(QString, button);
        writeArchive(3);
        click(QStringLiteral("cmdPrimo"));
        click(QStringLiteral("cmdAvanti"));
        typeIn(QStringLiteral("txtNote"), QStringLiteral("modificata"));
        const QByteArray before = archiveBytes();
        // A folder stands where the archive file should be.
        QVERIFY(QDir(folder->path()).rename(ArchiveName, QStringLiteral("salvato.pro")));
        QVERIFY(QDir(folder->path()).mkdir(ArchiveName));

        // An arrow asks first; Sì saves, which fails, so the card stays.
        if (button != QStringLiteral("cmdSalva"))
            fake.expectYesNoCancel(Unsaved, Answer::Yes);
        fake.expectMessage(Kind::Error, AccessMessage);
        click(button);
        // After the failure the window stays on card 2 with the typed note; the moved-away archive
        // is untouched and the folder is still in place.
        QCOMPARE(position(), QStringLiteral("2"));
        QCOMPARE(text(QStringLiteral("txtNome")), QStringLiteral("Arredo 2"));
        QCOMPARE(text(QStringLiteral("txtNote")), QStringLiteral("modificata"));
        QCOMPARE(folder->read(QStringLiteral("salvato.pro")), before);
        QVERIFY(QFileInfo(folder->file(ArchiveName)).isDir());
    }

    // Card 2 of 3 with its name changed, left each way with each answer.
    void unsavedCardIsAskedAbout_data()
    {
        // Thirteen ways of leaving times three answers give 39 rows.
        QTest::addColumn<QString>("way");
        QTest::addColumn<Answer>("answer");
        // For New and Duplica the position is expected empty, since both end on a card not yet in
        // the archive.
        QTest::addColumn<QString>("then"); // the position after going on; "closed" for the window gone
        const std::pair<const char*, const char*> ways[] = {
            {"cmdAvanti", "3"}, {"cmdIndietro", "1"},  {"cmdPrimo", "1"},       {"cmdUltimo", "3"}, {"Page Down", "3"},
            {"Page Up", "1"},   {"Ctrl+Home", "1"},    {"Ctrl+End", "3"},       {"cmdNuovo", ""},   {"cmdDuplica", ""},
            {"search", "3"},    {"cmdEsci", "closed"}, {"close box", "closed"},
        };
        const std::pair<const char*, Answer> answers[] = {
            {"S\u00ec", Answer::Yes}, {"No", Answer::No}, {"Annulla", Answer::Cancel}};
        for (const auto& [way, then] : ways) {
            for (const auto& [name, answer] : answers)
                QTest::addRow("%s, %s", way, name) << QString::fromLatin1(way) << answer << QString::fromLatin1(then);
        }
    }
    void unsavedCardIsAskedAbout()
    {
        QFETCH(QString, way);
        QFETCH(Answer, answer);
        QFETCH(QString, then);
        writeArchive(3);
        click(QStringLiteral("cmdPrimo"));
        click(QStringLiteral("cmdAvanti"));
        typeIn(QStringLiteral("txtNome"), QStringLiteral("Arredo 2 bis"));
        const QByteArray before = archiveBytes();
        QSignalSpy closed(window.get(), &CardWindow::closed);

        // Queued in the order raised: the question, then the save's information if the answer is
        // Yes, then the duplication message unless the answer is Cancel.
        fake.expectYesNoCancel(Unsaved, answer);
        if (answer == Answer::Yes)
            fake.expectMessage(Kind::Information, Updated);
        if (way == u"cmdDuplica" && answer != Answer::Cancel)
            fake.expectMessage(Kind::Information, Duplicated);
        leave(way);
        // Checked straight away, so a missing or extra dialog is reported against this way of
        // leaving.
        VERIFY_DESKTOP(fake);

        if (answer == Answer::Cancel) {
            // Nothing lost, nothing written, nothing left.
            QCOMPARE(position(), QStringLiteral("2"));
            QCOMPARE(text(QStringLiteral("txtNome")), QStringLiteral("Arredo 2 bis"));
            QCOMPARE(archiveBytes(), before);
            QVERIFY(window->isVisible());
            QCOMPARE(closed.count(), 0);
            return;
        }
        // Yes overwrites record 2 with the new name; No leaves it as written. In both cases the
        // archive still holds three records.
        TSchedaArredo second = sampleCard(2);
        if (answer == Answer::Yes)
            second[TSchedaArredo::Nome] = QStringLiteral("Arredo 2 bis");
        QCOMPARE(record(2), second.encode());
        QCOMPARE(archiveBytes().size(), 3 * TSchedaArredo::Size);
        if (then == u"closed") {
            QCOMPARE(closed.count(), 1);
            QVERIFY(!window->isVisible());
            return;
        }
        QCOMPARE(position(), then);
        // Duplicating copies the fields on show, so after No the copy still has "Arredo 2 bis"
        // while record 2 on disk keeps its old name.
        if (way == u"cmdDuplica")
            QCOMPARE(text(QStringLiteral("txtNome")), QStringLiteral("Arredo 2 bis")); // the copy keeps what was typed
        else if (!then.isEmpty())
            QCOMPARE(text(QStringLiteral("txtNome")), sampleCard(then.toInt())[TSchedaArredo::Nome]);
        else
            QCOMPARE(text(QStringLiteral("txtNome")), QString());
    }

    // Whatever does not change the card leaves it without a word.
    void nothingAsksWhenNothingChanged()
    {
        writeArchive(3);
        // Card 2 has a stored photo, so it is shown with one; card 4's empty offer flag cannot be
        // shown by the box.
        TestImages::save(TestImages::quarters({120, 80}), folder->file(QStringLiteral("Catalogo/Camera_2.jpg")));
        TSchedaArredo odd = sampleCard(4);
        odd[TSchedaArredo::Offerta] = QString(); // neither Sì nor No: the box cannot show it
        ArchiveFile(folder->path()).append(odd);
        // New, then Next twice, ends on card 2.
        click(QStringLiteral("cmdNuovo"));
        click(QStringLiteral("cmdAvanti"));
        click(QStringLiteral("cmdAvanti"));
        // Blanks around a text and the price left as it was are no change.
        typeIn(QStringLiteral("txtNome"), QStringLiteral("  Arredo 2 "));
        edit(QStringLiteral("txtCategoria"))->setFocus();
        // Keys are sent to the window itself: Page Down goes to card 3 and Ctrl+End to card 4. No
        // question is queued on the fake, and Esci closes on the first click.
        QTest::keyClick(window.get(), Qt::Key_PageDown);
        QTest::keyClick(window.get(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(position(), QStringLiteral("4"));
        click(QStringLiteral("cmdEsci"));
        QVERIFY(!window->isVisible());
    }

    // The user's own day: a price changed then "successiva", an attachment applied then
    // "Nuova scheda", a photo chosen for a new card then the close box.
    void everyKindOfChangeCounts_data()
    {
        // Each row names one kind of change; those starting with "new" are made on a new card, the
        // others on card 1, which has a stored photo.
        QTest::addColumn<QString>("change");
        QTest::newRow("price") << "price";
        QTest::newRow("offer") << "offer";
        QTest::newRow("attachment applied") << "attachment";
        QTest::newRow("photo loaded") << "photo";
        QTest::newRow("photo cleared") << "clear photo";
        QTest::newRow("new card, a note") << "new note";
        QTest::newRow("new card, a photo") << "new photo";
    }
    void everyKindOfChangeCounts()
    {
        QFETCH(QString, change);
        writeArchive(2);
        const QString picture = folder->file(QStringLiteral("divano.png"));
        TestImages::save(TestImages::quarters({90, 60}), picture);
        TestImages::save(TestImages::quarters({90, 60}), folder->file(QStringLiteral("Catalogo/Camera_1.jpg")));
        if (!change.startsWith(u"new"))
            click(QStringLiteral("cmdPrimo"));
        if (change == u"price") {
            typeIn(QStringLiteral("txtPrezzo"), QStringLiteral("120,00"));
        } else if (change == u"offer") {
            // A click at a fixed point of the box, so the box toggles as it would under the user's
            // mouse.
            QTest::mouseClick(child<QCheckBox>(QStringLiteral("chkOfferta")), Qt::LeftButton, {}, QPoint(8, 12));
        } else if (change == u"attachment") {
            // Typing a description in the attachments window and applying counts as a change to
            // the card.
            ModalWatcher apply([](QWidget* dialog) {
                QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtDesc01")), QStringLiteral("Listino"));
                QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("btnApplica")), Qt::LeftButton);
            });
            click(QStringLiteral("cmdFile"));
        } else if (change.endsWith(u"photo") && !change.startsWith(u"clear")) {
            loadPhoto(picture);
        } else if (change == u"clear photo") {
            click(QStringLiteral("btnCancFoto"));
        } else if (change == u"new note") {
            typeIn(QStringLiteral("txtNote"), QStringLiteral("da ordinare"));
        }
        const QByteArray before = archiveBytes();
        // Cancel keeps the card on show: position 1, or empty for a new card.
        fake.expectYesNoCancel(Unsaved, Answer::Cancel);
        click(QStringLiteral("cmdAvanti"));
        VERIFY_DESKTOP(fake);
        QCOMPARE(position(), change.startsWith(u"new") ? QString() : QStringLiteral("1"));
        // No throws the change away: the card shows again as the file holds it, without asking.
        fake.expectYesNoCancel(Unsaved, Answer::No);
        click(QStringLiteral("cmdNuovo"));
        VERIFY_DESKTOP(fake);
        click(QStringLiteral("cmdPrimo"));
        click(QStringLiteral("cmdNuovo"));
        QCOMPARE(archiveBytes(), before);
    }

    // Sì saves as Salva does, and goes on only when the save did.
    void yesGoesOnOnlyAfterASave()
    {
        // A note without a name: Yes tries to save, which is refused with the name warning.
        typeIn(QStringLiteral("txtNote"), QStringLiteral("senza nome"));
        fake.expectYesNoCancel(Unsaved, Answer::Yes);
        fake.expectMessage(Kind::Warning,
                           QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il nome "
                                          "dell'arredo."));
        click(QStringLiteral("cmdEsci"));
        // The refused save stops the leaving: the window stays, focus moves to the name, the note
        // is kept and no archive exists.
        QVERIFY(window->isVisible());
        QCOMPARE(QApplication::focusWidget(), edit(QStringLiteral("txtNome")));
        QCOMPARE(text(QStringLiteral("txtNote")), QStringLiteral("senza nome"));
        QVERIFY(!QFile::exists(folder->file(ArchiveName)));

        // Typed without clearing, into the name field left empty.
        QTest::keyClicks(edit(QStringLiteral("txtNome")), QStringLiteral("Libreria"));
        typeIn(QStringLiteral("txtPrezzo"), QStringLiteral("340"));
        fake.expectYesNoCancel(Unsaved, Answer::Yes);
        fake.expectMessage(Kind::Information, Appended);
        // This time Yes saves as card 1 and then goes on to the new card, whose position is empty;
        // the card's photo file is written too.
        click(QStringLiteral("cmdNuovo"));
        QCOMPARE(position(), QString());
        QCOMPARE(TSchedaArredo::decode(record(1))[TSchedaArredo::Nome], QStringLiteral("Libreria"));
        QVERIFY(QFile::exists(folder->file(QStringLiteral("Catalogo/Camera_1.jpg"))));
    }

    // Tab reaches every button of the window, each once a round.
    void tabReachesEveryButton()
    {
        QStringList reached;
        // Tabs until a control comes round a second time, which ends one full round; 60 is only a
        // cap on the loop.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString name = QApplication::focusWidget()->objectName();
            if (reached.contains(name))
                break;
            reached << name;
        }
        for (const char* name :
             {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa", "cmdPrimo", "cmdIndietro",
              "cmdAvanti", "cmdUltimo", "cmdEsporta", "cmdOfferte", "cmdGuida", "cmdEsci", "btnCaricaFoto",
              "btnSalvaFoto", "btnCancFoto", "btnZoomFoto", "chkOfferta"})
            QVERIFY2(reached.contains(QString::fromLatin1(name)), qPrintable(reached.join(u',')));
    }

    // Ctrl+S saves from any field, as the save button does.
    void ctrlSSaves()
    {
        typeIn(QStringLiteral("txtNome"), QStringLiteral("Tavolo"));
        typeIn(QStringLiteral("txtPrezzo"), QStringLiteral("450"));
        fake.expectMessage(Kind::Information, Appended);
        // Ctrl+S moves no focus, so the price is stored as typed, "450", not "450,00".
        QTest::keyClick(edit(QStringLiteral("txtPrezzo")), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(position(), QStringLiteral("1"));
        QCOMPARE(TSchedaArredo::decode(record(1))[TSchedaArredo::Prezzo], QStringLiteral("450"));
        edit(QStringLiteral("txtNome"))->setFocus();
        fake.expectMessage(Kind::Information, Updated);
        QTest::keyClick(edit(QStringLiteral("txtNome")), Qt::Key_S, Qt::ControlModifier);
        // The second Ctrl+S, from the name, rewrites card 1: the file still holds one record.
        QCOMPARE(archiveBytes().size(), TSchedaArredo::Size);
    }

    // A card's photo keeps its proportions in its file, in the photo box and on the printed
    // card: the whole picture as large as its box allows, white beside it.
    void cardPhotosKeepTheirProportions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("printed"); // mm on the sheet; the photo box is 188 x 112 at 11, 24
        // Portrait 400 x 600 is limited by the 112 mm height: width 112 * 2 / 3, about 74.67 mm,
        // centred at x = 11 + (188 - 74.67) / 2, about 67.67 mm.
        QTest::newRow("portrait") << QSize(400, 600) << QRectF(11 + (188 - 112 * 2 / 3.0) / 2, 24, 112 * 2 / 3.0, 112);
        // 16:9 is limited by the 188 mm width: height 188 * 9 / 16 = 105.75 mm, centred at y = 24
        // + (112 - 105.75) / 2 = 27.125 mm.
        QTest::newRow("landscape 16:9") << QSize(1600, 900) << QRectF(11, 24 + (112 - 105.75) / 2, 188, 105.75);
        // Square is limited by the height: 112 x 112 mm at x = 11 + (188 - 112) / 2 = 49.
        QTest::newRow("square") << QSize(900, 900) << QRectF(49, 24, 112, 112);
    }
    void cardPhotosKeepTheirProportions()
    {
        QFETCH(QSize, size);
        QFETCH(QRectF, printed);
        const QString picture = folder->file(QStringLiteral("lampada.jpg"));
        QVERIFY(TestImages::save(TestImages::quarters(size), picture));
        loadPhoto(picture);
        typeIn(QStringLiteral("txtNome"), QStringLiteral("Lampada"));
        typeIn(QStringLiteral("txtPrezzo"), QStringLiteral("80"));
        click(QStringLiteral("cmdSalva"), Appended);

        const QImage stored(folder->file(QStringLiteral("Catalogo/Camera_1.jpg")));
        // The stored file keeps the source size; the shown image may be smaller but must keep its
        // proportions to within 0.01.
        QCOMPARE(stored.size(), size);
        const QImage shown = photo();
        QVERIFY(qAbs(double(shown.width()) / shown.height() - double(size.width()) / size.height()) < 0.01);
        for (const QImage& image : {stored, shown}) {
            const auto at = [&image](double x, double y) {
                // Samples at fractions of the width and height, so the same quarter checks hold
                // for any size.
                return image.pixelColor(qRound(image.width() * x), qRound(image.height() * y));
            };
            QVERIFY(TestImages::near(at(0.25, 0.25), Qt::red) && TestImages::near(at(0.75, 0.25), Qt::green));
            QVERIFY(TestImages::near(at(0.25, 0.75), Qt::blue) && TestImages::near(at(0.75, 0.75), Qt::yellow));
        }

        const QString pdf = folder->file(QStringLiteral("scheda.pdf"));
        ModalWatcher watcher([&](QWidget* modal) {
            // Only the print window is worked. The print dialog is accepted with the printer set
            // to write a PDF to the given path, then the print button is clicked.
            if (!qobject_cast<CardPrintWindow*>(modal))
                return;
            fake.expectPrintDialog(true, [pdf](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
            });
            QTest::mouseClick(modal->findChild<QWidget*>(QStringLiteral("btnStampa")), Qt::LeftButton);
        });
        click(QStringLiteral("cmdStampa"));
        QCOMPARE(watcher.count(), 1);
        // The first page is rasterised at 100 dots per inch; colourAt converts millimetres on the
        // sheet to pixels of that image.
        const QImage sheet = PdfProbe::raster(pdf, 0, 100);
        QVERIFY(!sheet.isNull());
        const auto at = [&](double x, double y) {
            return PrintProbe::colourAt(sheet, 100, printed.left() + printed.width() * x,
                                        printed.top() + printed.height() * y);
        };
        QVERIFY(TestImages::near(at(0.25, 0.25), Qt::red) && TestImages::near(at(0.75, 0.25), Qt::green));
        QVERIFY(TestImages::near(at(0.25, 0.75), Qt::blue) && TestImages::near(at(0.75, 0.75), Qt::yellow));
        // Near the edges of the picture, inside it.
        QVERIFY(TestImages::near(at(0.02, 0.02), Qt::red) && TestImages::near(at(0.98, 0.98), Qt::yellow));
        // Only where the picture is narrower than its box, as for portrait (about 67.67) and
        // square (49), are points at 12 and 198 mm inside the box but beside the picture; there
        // the sheet must be white within a tolerance of 6.
        if (printed.left() > 13) {
            QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 100, 12, 80), Qt::white, 6));
            QVERIFY(TestImages::near(PrintProbe::colourAt(sheet, 100, 198, 80), Qt::white, 6));
        }
    }

    void showCardFromOutside()
    {
        TSchedaArredo card = sampleCard(7);
        card[TSchedaArredo::Offerta] = TSchedaArredo::OnOffer;
        card[TSchedaArredo::File03] = QStringLiteral("foto.png");
        TestImages::save(TestImages::quarters({90, 60}), folder->file(QStringLiteral("Catalogo/Camera_7.jpg")));
        // The card is shown by number without the archive holding it; the photo is looked up by
        // the number given, Camera_7.jpg.
        window->showCard(7, card);
        QCOMPARE(position(), QStringLiteral("7"));
        QCOMPARE(text(QStringLiteral("txtProduttore")), QStringLiteral("Mobilificio 7"));
        QCOMPARE(text(QStringLiteral("txtPrezzo")), QStringLiteral("700,50"));
        QVERIFY(child<QCheckBox>(QStringLiteral("chkOfferta"))->isChecked());
        QCOMPARE(child<QLabel>(QStringLiteral("lblFile03"))->text(), QStringLiteral("foto.png"));
        QCOMPARE(photo().size(), QSize(90, 60));
    }

    void attachmentsTravelThroughApply()
    {
        writeArchive(1);
        click(QStringLiteral("cmdPrimo"));
        QString mode;
        {
            ModalWatcher apply([&mode](QWidget* dialog) {
                // The attachments window is read for its label and given a description for slot 2,
                // then applied.
                mode = dialog->findChild<QLabel*>(QStringLiteral("lblMemory"))->text();
                QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("txtDesc02")), QStringLiteral("Manuale"));
                QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("btnApplica")), Qt::LeftButton);
            });
            click(QStringLiteral("cmdFile"));
            QCOMPARE(apply.count(), 1);
            QCOMPARE(apply.seen(), QStringLiteral("AttachmentsWindow"));
            QCOMPARE(mode, QStringLiteral("cat_camere"));
        }
        QCOMPARE(child<QLabel>(QStringLiteral("lblDesc02"))->text(), QStringLiteral("Manuale"));
        // Apply updates the window's labels only; the archive still holds the single record
        // written before.
        QCOMPARE(archiveBytes().size(), TSchedaArredo::Size); // not saved by the dialog

        QString shownAgain;
        // Reopened, the attachments window shows the applied description; clearing it and
        // cancelling must leave the card's label as it was.
        ModalWatcher cancel([&shownAgain](QWidget* modal) {
            auto* description = modal->findChild<QLineEdit*>(QStringLiteral("txtDesc02"));
            shownAgain = description->text();
            description->clear();
            QTest::mouseClick(modal->findChild<QAbstractButton*>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
        });
        click(QStringLiteral("cmdFile"));
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(shownAgain, QStringLiteral("Manuale"));
        QCOMPARE(child<QLabel>(QStringLiteral("lblDesc02"))->text(), QStringLiteral("Manuale"));

        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        // Only the save writes the applied description into the record.
        QCOMPARE(TSchedaArredo::decode(record(1))[TSchedaArredo::Desc02], QStringLiteral("Manuale"));
    }

    void satelliteWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        // Each row pairs a button with the class name of the window it must open.
        QTest::newRow("search") << "cmdTrova"
                                << "SearchWindow";
        QTest::newRow("offers") << "cmdOfferte"
                                << "OffersWindow";
        QTest::newRow("export") << "cmdEsporta"
                                << "ExportWindow";
        QTest::newRow("print") << "cmdStampa"
                               << "CardPrintWindow";
        QTest::newRow("help") << "cmdGuida"
                              << "HelpWindow";
    }
    void satelliteWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        writeArchive(3);
        QString searchMode;
        // Only the search and offers windows act, picking card 2 as a user would; the search
        // window's label is recorded to be checked.
        ModalWatcher watcher([&searchMode](QWidget* modal) {
            // A card picked in the search or offers window lands here.
            if (auto* search = qobject_cast<SearchWindow*>(modal)) {
                searchMode = search->findChild<QLabel*>(QStringLiteral("lblMemory"))->text();
                Q_EMIT search->cardChosen(2, sampleCard(2));
            } else if (auto* offers = qobject_cast<OffersWindow*>(modal)) {
                Q_EMIT offers->cardChosen(2, sampleCard(2));
            }
        });
        click(button);
        QCOMPARE(watcher.seen(), window);
        QCOMPARE(searchMode, button == u"cmdTrova" ? QStringLiteral("cat_camere") : QString());
        // Only the two picking windows change the card on show; the others leave an empty new
        // card.
        const bool picks = button == u"cmdTrova" || button == u"cmdOfferte";
        QCOMPARE(position(), picks ? QStringLiteral("2") : QString());
        QCOMPARE(text(QStringLiteral("txtNome")), picks ? QStringLiteral("Arredo 2") : QString());
    }

    // "Stampa" prints the card as the window shows it, typing not yet saved: each field in the
    // box of its name, trimmed, and the photo the window shows.
    void printTakesTheCardOnShow()
    {
        writeArchive(2);
        click(QStringLiteral("cmdPrimo"));
        QVERIFY(TestImages::save(TestImages::quarters({600, 400}), folder->file(QStringLiteral("foto.jpg"))));
        loadPhoto(folder->file(QStringLiteral("foto.jpg")));
        const QString names[] = {"txtNome",     "txtCategoria", "txtProduttore", "txtComposizione",
                                 "txtVersioni", "txtMateriali", "txtMisure",     "txtTempi",
                                 "txtServizi",  "txtSpese",     "txtNote",       "txtPrezzo"};
        // Every field gets its own name without the "txt" prefix plus " 7", with blanks on both
        // sides, so "txtNome" gets "  Nome 7  ".
        for (const QString& name : names)
            typeIn(name, QStringLiteral("  ") + name.mid(3) + QStringLiteral(" 7  "));
        QCOMPARE(text(QStringLiteral("txtPrezzo")), QStringLiteral("7")); // the price takes figures only

        QList<PreparedPage> sheets;
        ModalWatcher watcher([&](QWidget* modal) {
            if (auto* print = qobject_cast<CardPrintWindow*>(modal)) {
                // The print dialog is turned down, but the prepared pages are still read from the
                // print window's document.
                fake.expectPrintDialog(false);
                QTest::mouseClick(print->findChild<QWidget*>(QStringLiteral("btnStampa")), Qt::LeftButton);
                sheets = print->repDocumento().preparedPages();
            }
        });
        click(QStringLiteral("cmdStampa"));
        QCOMPARE(watcher.seen(), QStringLiteral("CardPrintWindow"));
        QCOMPARE(sheets.size(), 1);
        // A field's text may be split over several printed items; joined with blanks they must
        // give the trimmed text, "Nome 7" for the name and just "7" for the price.
        for (const QString& name : names) {
            QStringList printed;
            for (const PreparedItem& item : sheets.first().itemsOf(name))
                printed.append(item.text);
            QCOMPARE(printed.join(u' '),
                     name == u"txtPrezzo" ? QStringLiteral("7") : name.mid(3) + QStringLiteral(" 7"));
        }
        QImage picture;
        // The photo is the picture item among those named imgLogo; its corners are checked with a
        // wide tolerance of 40.
        for (const PreparedItem& item : sheets.first().itemsOf(QStringLiteral("imgLogo"))) {
            if (item.kind == PreparedItem::Kind::Picture)
                picture = item.picture;
        }
        QVERIFY(!picture.isNull());
        QVERIFY(TestImages::near(picture.pixelColor(5, 5), Qt::red, 40));
        QVERIFY(TestImages::near(picture.pixelColor(picture.width() - 5, picture.height() - 5), Qt::yellow, 40));
    }

    void zoomShowsTheShownPhoto()
    {
        TestFolder elsewhere;
        QVERIFY(TestImages::save(TestImages::quarters({1200, 900}), elsewhere.file(QStringLiteral("a.jpg"))));
        loadPhoto(elsewhere.file(QStringLiteral("a.jpg")));
        QImage zoomed;
        bool closedByClick = false;
        ModalWatcher watcher([&](QWidget* modal) {
            auto* image = modal->findChild<ImageView*>(QStringLiteral("imgFoto"));
            zoomed = image->image();
            // A click on the picture closes the zoom window, checked while still inside the
            // callback.
            QTest::mouseClick(image, Qt::LeftButton);
            closedByClick = !modal->isVisible();
        });
        click(QStringLiteral("btnZoomFoto"));
        QCOMPARE(watcher.count(), 1);
        QCOMPARE(watcher.seen(), QStringLiteral("ZoomWindow"));
        QVERIFY(closedByClick);
        // Decoded afresh for the zoom's area, proportions kept.
        QCOMPARE(zoomed.width() * 3, zoomed.height() * 4);
        QVERIFY(TestImages::near(zoomed.pixelColor(5, 5), Qt::red));
        QVERIFY(TestImages::near(zoomed.pixelColor(zoomed.width() - 5, zoomed.height() - 5), Qt::yellow));
    }

    // Photos as cameras and phones make them today: shown, printed and stored whole.
    void cameraSizedPhotosShowPrintAndSurviveASave_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("35 MP") << QSize(7000, 5000);
        QTest::newRow("48 MP") << QSize(8000, 6000);
        QTest::newRow("200 MP") << QSize(16320, 12240);
    }
    void cameraSizedPhotosShowPrintAndSurviveASave()
    {
        QFETCH(QSize, size);
        TestFolder elsewhere;
        // A large JPEG built by the test helpers; its four corners have known grey levels, listed
        // in TestImages::LargeGreys.
        const QByteArray source = TestImages::largeJpeg(size);
        elsewhere.write(QStringLiteral("IMG_0001.jpg"), source);
        writeArchive(1);
        click(QStringLiteral("cmdPrimo"));
        loadPhoto(elsewhere.file(QStringLiteral("IMG_0001.jpg")));

        // Held at the size it is shown at, not at the camera's.
        const auto checkShown = [&] {
            const QImage shown = photo();
            // The image held for display is the camera size scaled into CardPhoto::ShownBound,
            // keeping proportions, with each corner within 8 grey levels of its expected value.
            QCOMPARE(shown.size(), size.scaled(CardPhoto::ShownBound, Qt::KeepAspectRatio));
            const int w = shown.width(), h = shown.height();
            const QPoint corners[] = {{5, 5}, {w - 5, 5}, {5, h - 5}, {w - 5, h - 5}};
            for (int i = 0; i < 4; ++i)
                QVERIFY(qAbs(qGray(shown.pixel(corners[i])) - TestImages::LargeGreys[i]) < 8);
        };
        checkShown();

        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        const QString stored = QStringLiteral("Catalogo/Camera_1.jpg");
        // The saved photo is the chosen file's bytes unchanged, not a new encoding.
        QVERIFY(folder->read(stored) == source);

        // Shown again from the archive; a later save of the card leaves the photo alone.
        click(QStringLiteral("cmdNuovo"));
        click(QStringLiteral("cmdPrimo"));
        checkShown();
        // A later change and save of the card must not rewrite the photo.
        typeIn(QStringLiteral("txtPrezzo"), QStringLiteral("1500"));
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        QVERIFY(folder->read(stored) == source);

        // The zoom decodes it afresh for its own area.
        QImage zoomed;
        {
            ModalWatcher watcher([&zoomed](QWidget* modal) {
                zoomed = modal->findChild<ImageView*>(QStringLiteral("imgFoto"))->image();
                modal->close();
            });
            click(QStringLiteral("btnZoomFoto"));
            QCOMPARE(watcher.count(), 1);
        }
        // The zoom decodes at a size of its own, no wider than 4096 pixels.
        QVERIFY(!zoomed.isNull() && zoomed.width() <= 4096);
        QVERIFY(qAbs(qGray(zoomed.pixel(5, 5)) - TestImages::LargeGreys[0]) < 8);

        // The printed card carries the photo in its box (188 x 112 mm at 11, 24 on the sheet).
        QImage sheet;
        ModalWatcher printWatcher([&sheet](QWidget* modal) {
            auto* print = qobject_cast<CardPrintWindow*>(modal);
            if (print) {
                // The print window is filled for the current date and its first prepared page
                // rendered at 100 dots per inch without printing.
                print->fill(QDateTime::currentDateTime());
                sheet = PageRenderer::image(print->repDocumento().preparedPages().first(), 100);
            }
            modal->close();
        });
        click(QStringLiteral("cmdStampa"));
        QCOMPARE(printWatcher.count(), 1);
        QVERIFY(!sheet.isNull());
        // The picture fitted into the 188 x 112 mm box and centred. For 7000 x 5000 it is
        // height-limited: 156.8 x 112 mm at x = 26.6, y = 24.
        const QSizeF fitted = QSizeF(size).scaled(188, 112, Qt::KeepAspectRatio);
        const QRectF box(QPointF(11 + (188 - fitted.width()) / 2, 24 + (112 - fitted.height()) / 2), fitted);
        const QPointF at[] = {box.topLeft() + QPointF(2, 2), box.topRight() + QPointF(-2, 2),
                              box.bottomLeft() + QPointF(2, -2), box.bottomRight() + QPointF(-2, -2)};
        for (int i = 0; i < 4; ++i) {
            // Millimetres to pixels at 100 dpi; the top-left sample of 7000 x 5000, at 28.6 x 26
            // mm, lands on pixel 113, 102.
            const QPoint pixel = (at[i] * 100 / 25.4).toPoint();
            QVERIFY(qAbs(qGray(sheet.pixel(pixel)) - TestImages::LargeGreys[i]) < 10);
        }
    }

    // A phone held upright writes a landscape picture with an orientation mark.
    void phonePhotosStandUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("upright");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("bottomRight");
        // The picture as stored: red, green over blue, yellow.
        QTest::newRow("as stored") << 1 << QSize(600, 400) << QColor(Qt::red) << QColor(Qt::yellow);
        QTest::newRow("upside down") << 3 << QSize(600, 400) << QColor(Qt::yellow) << QColor(Qt::red);
        // Code 6 turns clockwise, bringing bottom-left blue to the top-left and top-right green to
        // the bottom-right; code 8 turns the other way, which swaps the two.
        QTest::newRow("turned right") << 6 << QSize(400, 600) << QColor(Qt::blue) << QColor(Qt::green);
        QTest::newRow("turned left") << 8 << QSize(400, 600) << QColor(Qt::green) << QColor(Qt::blue);
    }
    void phonePhotosStandUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, upright);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomRight);
        TestFolder elsewhere;
        const QByteArray source =
            TestImages::withOrientation(TestImages::jpeg(TestImages::quarters({600, 400})), orientation);
        elsewhere.write(QStringLiteral("telefono.jpg"), source);
        loadPhoto(elsewhere.file(QStringLiteral("telefono.jpg")));
        const auto checkUpright = [&](const QImage& shown) {
            QCOMPARE(shown.size(), upright);
            QVERIFY(TestImages::near(shown.pixelColor(10, 10), topLeft));
            QVERIFY(TestImages::near(shown.pixelColor(shown.width() - 10, shown.height() - 10), bottomRight));
        };
        checkUpright(photo());

        typeIn(QStringLiteral("txtNome"), QStringLiteral("Armadio"));
        fake.expectMessage(Kind::Information, Appended);
        click(QStringLiteral("cmdSalva"));
        // The stored file keeps the source bytes, orientation mark included, and shown again it
        // stands upright the same way.
        QVERIFY(folder->read(QStringLiteral("Catalogo/Camera_1.jpg")) == source);
        click(QStringLiteral("cmdNuovo"));
        click(QStringLiteral("cmdPrimo"));
        checkUpright(photo());

        QImage zoomed;
        ModalWatcher watcher([&zoomed](QWidget* modal) {
            zoomed = modal->findChild<ImageView*>(QStringLiteral("imgFoto"))->image();
            modal->close();
        });
        click(QStringLiteral("btnZoomFoto"));
        // The zoom follows the same turn: landscape or portrait as the upright size is.
        QCOMPARE(zoomed.width() > zoomed.height(), upright.width() > upright.height());
    }

    // The blank picture only stands in for a stored photo that cannot be shown; the file
    // stays as it was through any number of saves.
    void unreadableStoredPhotoIsNeverOverwritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = TestImages::jpeg(TestImages::quarters({64, 48}));
        QTest::newRow("not a picture") << QByteArray("appunti del cliente\n");
        QTest::newRow("cut short") << jpeg.left(jpeg.size() / 2);
        // A few hundred bytes claiming 20000 x 20000 pixels: a decompression bomb.
        QByteArray bomb = jpeg;
        // Finds the baseline start-of-frame marker. After it come a two-byte length and a one-byte
        // precision, then height and width as two big-endian bytes each, at offsets 5 to 8, both
        // set to 20000.
        const qsizetype sof = bomb.indexOf("\xFF\xC0");
        QVERIFY(sof > 0);
        bomb[sof + 5] = char(20000 >> 8);
        bomb[sof + 6] = char(20000 & 0xFF);
        bomb[sof + 7] = char(20000 >> 8);
        bomb[sof + 8] = char(20000 & 0xFF);
        QTest::newRow("decompression bomb") << bomb;
    }
    void unreadableStoredPhotoIsNeverOverwritten()
    {
        QFETCH(QByteArray, bytes);
        writeArchive(2);
        folder->write(QStringLiteral("Catalogo/Camera_1.jpg"), bytes);
        click(QStringLiteral("cmdPrimo"));
        // None of the three can be shown, so the blank picture stands in for it.
        QCOMPARE(photo(), blank());
        typeIn(QStringLiteral("txtPrezzo"), QStringLiteral("99"));
        // Two saves with a changed price; the stored file must keep its bytes after each.
        for (int save = 0; save < 2; ++save) {
            fake.expectMessage(Kind::Information, Updated);
            click(QStringLiteral("cmdSalva"));
            QCOMPARE(folder->read(QStringLiteral("Catalogo/Camera_1.jpg")), bytes);
        }
        QCOMPARE(TSchedaArredo::decode(record(1))[TSchedaArredo::Prezzo], QStringLiteral("99"));

        // A photo the user chooses, or the blank picture chosen with the clear button, is stored.
        click(QStringLiteral("btnCancFoto"));
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(QImage(folder->file(QStringLiteral("Catalogo/Camera_1.jpg"))).size(), QSize(567, 378));
    }

    // A picture refused when chosen (a hostile file named like a photo, or no picture at
    // all) is refused with a message; the photo shown and the card's stored photo stay.
    void refusedPictureKeepsTheStoredPhoto_data()
    {
        QTest::addColumn<QString>("path");
        // One row per file in the test data's bad-pictures folder, named after the file.
        const QDir bad(QStringLiteral(VELMORA_TEST_DATA "/bad-pictures"));
        for (const QString& name : bad.entryList(QDir::Files))
            QTest::newRow(qPrintable(name)) << bad.filePath(name);
    }
    void refusedPictureKeepsTheStoredPhoto()
    {
        QFETCH(QString, path);
        writeArchive(1);
        const QByteArray stored = TestImages::jpeg(TestImages::quarters({64, 48}));
        folder->write(QStringLiteral("Catalogo/Camera_1.jpg"), stored);
        click(QStringLiteral("cmdPrimo"));
        const QImage shown = photo();
        QVERIFY(shown != blank());

        TestFolder elsewhere;
        // Copied under a photo's name, so only the content can make the window refuse it.
        QVERIFY(QFile::copy(path, elsewhere.file(QStringLiteral("foto.jpg"))));
        // Too large for its bytes or for memory, or not a photo at all: either is said.
        loadRefused(elsewhere.file(QStringLiteral("foto.jpg")), {});
        // The warning is queued with an empty text; which of the two refusals was raised is
        // checked from the fake's last recorded call.
        QVERIFY(QStringList({PictureOffer::TooLarge, PictureOffer::NotAPicture}).contains(fake.calls.last().text));
        QCOMPARE(photo(), shown);
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        // The save after the refusal leaves the stored photo's bytes untouched.
        QCOMPARE(folder->read(QStringLiteral("Catalogo/Camera_1.jpg")), stored);
    }

    // Sizes below and above the write buffers, with the disk full 100 bytes short.
    void fullDiskKeepsTheStoredPhoto_data()
    {
        // One photo that fits within a 16 KiB write buffer and one well above it.
        QTest::addColumn<QSize>("size");
        QTest::newRow("small photo") << QSize(100, 75);
        QTest::newRow("large photo") << QSize(2000, 1500);
    }
    void fullDiskKeepsTheStoredPhoto()
    {
        QFETCH(QSize, size);
        writeArchive(1);
        const QByteArray old = TestImages::jpeg(TestImages::quarters({8, 6}));
        folder->write(QStringLiteral("Catalogo/Camera_1.jpg"), old);
        TestFolder elsewhere;
        QImage noisy = TestImages::quarters(size);
        // A checkerboard of varied colours over every other pixel defeats JPEG compression, so the
        // file grows with the pixel count and its size can be checked against the limits below.
        for (int y = 0; y < size.height(); ++y) {
            for (int x = y % 2; x < size.width(); x += 2)
                noisy.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
        }
        const QByteArray chosen = TestImages::jpeg(noisy);
        // The record (3486 bytes, overwritten in place) must fit; the small photo stays
        // within a 16 KiB write buffer.
        QVERIFY(chosen.size() - 100 > TSchedaArredo::Size);
        QVERIFY(size.width() > 1000 || chosen.size() < 16384);
        elsewhere.write(QStringLiteral("nuova.jpg"), chosen);
        click(QStringLiteral("cmdPrimo"));
        loadPhoto(elsewhere.file(QStringLiteral("nuova.jpg")));
        typeIn(QStringLiteral("txtNote"), QStringLiteral("disco pieno"));
        {
            // The record (3486 bytes, overwritten in place) fits; the new photo does not.
            const FileSizeLimit full(rlim_t(chosen.size() - 100));
            fake.expectMessage(Kind::Information, Updated);
            click(QStringLiteral("cmdSalva"));
        }
        // The old photo survives whole, and no other file, hidden ones included, is left in the
        // folder.
        QCOMPARE(folder->read(QStringLiteral("Catalogo/Camera_1.jpg")), old);
        QCOMPARE(QDir(folder->file(QStringLiteral("Catalogo"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Camera_1.jpg")});
        QCOMPARE(TSchedaArredo::decode(record(1))[TSchedaArredo::Note], QStringLiteral("disco pieno"));
        // The note was saved; the photo shown after the failed photo write is the blank, and the
        // next save must not store it.
        QCOMPARE(photo(), blank());
        // The blank picture shown after the failure is not stored by the next save.
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(folder->read(QStringLiteral("Catalogo/Camera_1.jpg")), old);
    }

    // Every picture format a phone, a website or an image editor gives, by each way in:
    // shown upright with white where it was transparent, and stored as a JPEG of its own
    // size (a JPEG's own bytes kept).
    void everyFormatByEveryWay_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("way");
        // Eight formats times four ways give 32 rows, named "format by way".
        const QList<QByteArray> formats = {"jpeg", "bmp", "png", "webp", "tiff", "gif", "heic", "avif"};
        const struct {
            Way way;
            const char* name;
        } ways[] = {{Way::Dialog, "dialog"},
                    {Way::Drop, "drop"},
                    {Way::PasteFile, "copied file"},
                    {Way::PasteData, "copied data"}};
        for (const QByteArray& format : formats) {
            for (const auto& w : ways)
                QTest::addRow("%s by %s", format.constData(), w.name) << format << int(w.way);
        }
    }
    void everyFormatByEveryWay()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, way);
        // The transparent test picture in each format; an empty result means the format could not
        // be written and fails the row.
        const QByteArray bytes = PictureFiles::encode(photoWithTransparency(), format);
        QVERIFY(!bytes.isEmpty());
        TestFolder elsewhere;
        // Named as phones and websites name them; the content decides, not the name.
        const QString file = elsewhere.file(QStringLiteral("foto.") + QString::fromLatin1(format));
        elsewhere.write(QStringLiteral("foto.") + QString::fromLatin1(format), bytes);
        writeArchive(1);
        click(QStringLiteral("cmdPrimo"));

        auto* view = child<ImageView>(QStringLiteral("imgFoto"));
        switch (Way(way)) {
        case Way::Dialog:
            loadPhoto(file);
            QCOMPARE(fake.lastFilter, PictureOffer::DialogFilter);
            break;
        case Way::Drop:
            QVERIFY(PictureDrop::drop(view, PictureDrop::files({file})));
            break;
        case Way::PasteFile:
            PictureDrop::paste(view, PictureDrop::files({file}));
            break;
        case Way::PasteData:
            PictureDrop::paste(view, PictureDrop::data(QStringLiteral("image/") + QString::fromLatin1(format), bytes));
            break;
        }
        // JPEG and bitmap drop alpha, leaving red in the top-left quarter; the other formats keep
        // it, and the transparent area must be shown white.
        const bool keepsAlpha = format != "jpeg" && format != "bmp";
        const QColor topLeft = keepsAlpha ? QColor(Qt::white) : QColor(Qt::red);
        QCOMPARE(photo().size(), QSize(300, 200));
        // Whatever came in, the photo held for display carries no alpha channel.
        QVERIFY(!photo().hasAlphaChannel());
        QVERIFY(TestImages::near(photo().pixelColor(20, 20), topLeft, 12));
        QVERIFY(TestImages::near(photo().pixelColor(280, 180), Qt::yellow));

        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        const QByteArray stored = folder->read(QStringLiteral("Catalogo/Camera_1.jpg"));
        // A JPEG is stored with its own bytes; every other format is re-encoded as JPEG, checked
        // by reading it back with a wider tolerance of 24.
        if (format == "jpeg")
            QCOMPARE(stored, bytes);
        QCOMPARE(QImageReader(folder->file(QStringLiteral("Catalogo/Camera_1.jpg"))).format(), QByteArray("jpeg"));
        const QImage back = QImage::fromData(stored);
        QCOMPARE(back.size(), QSize(300, 200));
        QVERIFY(TestImages::near(back.pixelColor(20, 20), topLeft, 24));
        QVERIFY(TestImages::near(back.pixelColor(280, 180), Qt::yellow));
    }

    // A phone held sideways: the HEIC's own boxes turn the picture, and the EXIF mark
    // beside them, saying the same, does not turn it again; stored upright at full size.
    void heicFromAPhoneStandsUpright()
    {
        // The HEIC's own rotation and its EXIF mark both say the same quarter turn; the picture
        // must be turned once, not twice.
        HeifPictures::Options options;
        options.orientation = 6;
        options.exifOrientation = 6;
        TestFolder elsewhere;
        elsewhere.write(QStringLiteral("IMG_0001.HEIC"),
                        HeifPictures::encode(TestImages::quarters({600, 400}), options));
        loadPhoto(elsewhere.file(QStringLiteral("IMG_0001.HEIC")));
        // A single clockwise quarter turn of 600 x 400 gives 400 x 600 with blue top-left and
        // green bottom-right.
        QCOMPARE(photo().size(), QSize(400, 600));
        QVERIFY(TestImages::near(photo().pixelColor(10, 10), Qt::blue));
        QVERIFY(TestImages::near(photo().pixelColor(390, 590), Qt::green));
        typeIn(QStringLiteral("txtNome"), QStringLiteral("Credenza"));
        fake.expectMessage(Kind::Information, Appended);
        click(QStringLiteral("cmdSalva"));
        const QImage stored(folder->file(QStringLiteral("Catalogo/Camera_1.jpg")));
        // Stored upright at full size, not only shown that way.
        QCOMPARE(stored.size(), QSize(400, 600));
        QVERIFY(TestImages::near(stored.pixelColor(10, 10), Qt::blue));
    }

    // Odd and hostile input: shown correctly, or refused with a message; the photo shown
    // and the stored photo never change by a refusal.
    void oddPicturesShownOrRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        // An empty refusal means the picture must be shown; topLeft is then the colour expected at
        // the top-left.
        QTest::addColumn<QString>("refusal"); // empty: shown
        QTest::addColumn<QColor>("topLeft");
        const QImage sensor = TestImages::quarters({300, 200});
        const QByteArray heic = HeifPictures::encode(sensor);
        const QByteArray png = PictureFiles::pngClaiming(PictureFiles::encode(sensor, "png"), 100000, 100000);
        // The content, not the name, decides: a JPEG named .heic and a HEIC named .jpg both show.
        QTest::newRow("a JPEG named .heic") << TestImages::jpeg(sensor) << "foto.heic" << QString() << QColor(Qt::red);
        QTest::newRow("a HEIC named .jpg") << heic << "foto.jpg" << QString() << QColor(Qt::red);
        QTest::newRow("a HEIC cut short")
            << heic.left(heic.size() * 2 / 3) << "corta.heic" << PictureOffer::NotAPicture << QColor();
        QTest::newRow("a HEIC claiming 100000 x 100000")
            << HeifPictures::claiming(heic, 100000, 100000) << "enorme.heic" << PictureOffer::TooLarge << QColor();
        QTest::newRow("a PNG claiming 100000 x 100000") << png << "enorme.png" << PictureOffer::TooLarge << QColor();
        // The second frame of each animation is black, so a red top-left proves the first frame is
        // shown.
        QTest::newRow("an animated WebP, its first frame")
            << PictureFiles::animatedWebp({sensor, TestImages::quarters({300, 200}, Qt::black)}) << "animata.webp"
            << QString() << QColor(Qt::red);
        QTest::newRow("an animated GIF, its first frame")
            << PictureFiles::gif({sensor, TestImages::quarters({300, 200}, Qt::black)}) << "animata.gif" << QString()
            << QColor(Qt::red);
        QTest::newRow("a 16-bit PNG") << PictureFiles::png16(sensor) << "sedici.png" << QString() << QColor(Qt::red);
        QTest::newRow("a CMYK JPEG") << PictureFiles::cmykJpeg(sensor) << "stampa.jpg" << QString() << QColor(Qt::red);
        QTest::newRow("an empty file") << QByteArray() << "vuota.png" << PictureOffer::NotAPicture << QColor();
        QTest::newRow("a document") << QByteArray("Preventivo n. 12\n") << "preventivo.jpg" << PictureOffer::NotAPicture
                                    << QColor();
    }
    void oddPicturesShownOrRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        QFETCH(QColor, topLeft);
        writeArchive(1);
        const QByteArray old = TestImages::jpeg(TestImages::quarters({64, 48}, Qt::cyan));
        folder->write(QStringLiteral("Catalogo/Camera_1.jpg"), old);
        click(QStringLiteral("cmdPrimo"));
        const QImage before = photo();
        TestFolder elsewhere;
        elsewhere.write(name, bytes);
        // Shown pictures are checked at three corners and the test ends there.
        if (refusal.isEmpty()) {
            loadPhoto(elsewhere.file(name));
            QCOMPARE(photo().size(), QSize(300, 200));
            QVERIFY(TestImages::near(photo().pixelColor(20, 20), topLeft));
            QVERIFY(TestImages::near(photo().pixelColor(280, 20), Qt::green));
            QVERIFY(TestImages::near(photo().pixelColor(280, 180), Qt::yellow));
            return;
        }
        // A refusal through the dialog, then by drop and by paste, each with the same warning, and
        // none of them changes the photo on show.
        loadRefused(elsewhere.file(name), refusal);
        QCOMPARE(photo(), before);
        // Dropped or pasted, the same file is refused the same way.
        fake.expectMessage(Kind::Warning, refusal);
        QVERIFY(
            PictureDrop::drop(child<ImageView>(QStringLiteral("imgFoto")), PictureDrop::files({elsewhere.file(name)})));
        fake.expectMessage(Kind::Warning, refusal);
        PictureDrop::paste(child<ImageView>(QStringLiteral("imgFoto")), PictureDrop::files({elsewhere.file(name)}));
        QCOMPARE(photo(), before);
        fake.expectMessage(Kind::Information, Updated);
        click(QStringLiteral("cmdSalva"));
        // After the refusals a save leaves the stored cyan photo's bytes as they were.
        QCOMPARE(folder->read(QStringLiteral("Catalogo/Camera_1.jpg")), old);
    }

    // What cannot be one photo: several files, a folder, a clipboard without a picture.
    void dropsAndPastesThatAreNoPhoto_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("refusal");
        // Several files and a folder are refused whether dropped or pasted; pasting text alone has
        // no picture to take.
        QTest::newRow("two files dropped") << int(Way::Drop) << "two" << PictureOffer::SeveralFiles;
        QTest::newRow("a folder dropped") << int(Way::Drop) << "folder" << PictureOffer::FolderOffered;
        QTest::newRow("two files pasted") << int(Way::PasteFile) << "two" << PictureOffer::SeveralFiles;
        QTest::newRow("text pasted") << int(Way::PasteData) << "text" << PictureOffer::NothingToPaste;
    }
    void dropsAndPastesThatAreNoPhoto()
    {
        QFETCH(int, way);
        QFETCH(QString, what);
        QFETCH(QString, refusal);
        TestFolder elsewhere;
        QVERIFY(TestImages::save(TestImages::quarters({64, 48}), elsewhere.file(QStringLiteral("a.jpg"))));
        QVERIFY(TestImages::save(TestImages::quarters({64, 48}), elsewhere.file(QStringLiteral("b.png"))));
        QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("Cartella")));
        // A good photo is loaded first so the refusal can be seen to keep it.
        loadPhoto(elsewhere.file(QStringLiteral("a.jpg")));
        const QImage before = photo();

        QMimeData* mime = nullptr;
        if (what == u"two")
            mime =
                PictureDrop::files({elsewhere.file(QStringLiteral("a.jpg")), elsewhere.file(QStringLiteral("b.png"))});
        else if (what == u"folder")
            mime = PictureDrop::files({elsewhere.file(QStringLiteral("Cartella"))});
        else {
            // Plain text only, no file list and no image.
            mime = new QMimeData;
            mime->setText(QStringLiteral("Divano angolare"));
        }
        fake.expectMessage(Kind::Warning, refusal);
        auto* view = child<ImageView>(QStringLiteral("imgFoto"));
        if (Way(way) == Way::Drop)
            QVERIFY(PictureDrop::drop(view, mime));
        else
            PictureDrop::paste(view, mime);
        QCOMPARE(photo(), before);
    }

    // The photo takes the focus when clicked, shows it with a frame, and offers the paste
    // in its menu.
    void photoTakesTheFocusForThePaste()
    {
        auto* view = child<ImageView>(QStringLiteral("imgFoto"));
        // The focus frame is a child of the photo named imgFoto_fuoco, hidden until the photo has
        // focus.
        auto* mark = view->findChild<QWidget*>(QStringLiteral("imgFoto_fuoco"));
        QVERIFY(mark);
        QVERIFY(!mark->isVisible());
        QTest::mouseClick(view, Qt::LeftButton);
        QVERIFY(view->hasFocus());
        QVERIFY(mark->isVisible());
        // The frame is drawn over the photo's edge.
        const QImage shot = view->grab().toImage();
        // Compared with the blank view at the same spot, one pixel in from the left edge, the
        // focused photo shows the frame drawn over its edge.
        QVERIFY(shot.pixelColor(1, view->height() / 2) !=
                child<ImageView>(QStringLiteral("imgBianco"))->grab().toImage().pixelColor(1, view->height() / 2));
        // The context menu is built from the view's own actions, exactly one: the paste entry with
        // the standard paste shortcut.
        QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(view->actions().size(), 1);
        QAction* paste = view->actions().constFirst();
        QCOMPARE(paste->text(), PictureTarget::PasteText);
        QCOMPARE(paste->shortcut(), QKeySequence(QKeySequence::Paste));

        // The menu's entry takes a picture copied in an image editor.
        QApplication::clipboard()->setImage(TestImages::quarters({120, 80}, Qt::magenta));
        // Triggered, it takes the image on the clipboard, here 120 x 80 magenta.
        paste->trigger();
        QCOMPARE(photo().size(), QSize(120, 80));
        QVERIFY(TestImages::near(photo().pixelColor(5, 5), Qt::magenta));
        edit(QStringLiteral("txtNome"))->setFocus();
        // Focus moving elsewhere hides the frame again.
        QVERIFY(!mark->isVisible());
    }
};

// Creates the application and runs every private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this source.
QTEST_MAIN(TestCardWindow)
#include "tst_cardwindow.moc"
