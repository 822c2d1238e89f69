/*
 * Qt Test suite that drives a PageEditor window through its named child widgets, with mouse clicks
 * and key presses, and then checks both the screen and the catalogue file on disk. init gives each
 * test a fresh TestFolder and an editor opened on the catalogue "Camere" inside it. Every message
 * box, question and file dialog the editor raises must first be announced to m_fake with an expect
 * call, in the order they will appear. cleanup then destroys the editor and folder and verifies
 * that each expectation was consumed. Pages are built with page(), written with CatalogueFile and
 * read back with storedPage() to compare what was saved.
 */
#include "catalogue/pageeditor.h"
#include "core/cataloguefile.h"
#include "printwindows/pagepreviewwindow.h"
#include "printwindows/pageprintwindow.h"

#include "cataloguetexts.h"
#include "fakedesktopservices.h"
#include "modalwatcher.h"
#include "testfolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using Kind = DesktopServices::Message;
using Answer = DesktopServices::Answer;

// Registers Answer with the meta-type system so it can be a QTest::addColumn type and be read back
// with QFETCH in unsavedPageIsAskedAbout.
Q_DECLARE_METATYPE(DesktopServices::Answer)

namespace {
// The exact question text that m_fake must see whenever leaving a changed page prompts to save it;
// expectYesNoCancel matches against it.
const QString Unsaved = QStringLiteral("Le modifiche alla pagina corrente non sono state salvate. Salvarle ora?");
}

class TestPageEditor : public QObject {
    Q_OBJECT

private:
    // Answers dialogs and records expected messages for the editor; it outlives every editor,
    // since the editor is given its address through AppContext in init.
    FakeDesktopServices m_fake;
    // Recreated for each test, so every test starts with no catalogue file unless it writes one.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<PageEditor> m_editor;

    // Full path of the catalogue file inside the test folder; the file need not exist yet.
    QString cataloguePath() const { return m_folder->file(QStringLiteral("Camere.cat")); }
    QLineEdit* edit(const QString& name) const { return m_editor->findChild<QLineEdit*>(name); }
    // Text of the page-number label; empty while the editor shows a new, unsaved page, otherwise
    // the 1-based page number.
    QString position() const { return m_editor->findChild<QLabel*>(QStringLiteral("lblPosizione"))->text(); }
    // The status line, which shows hints and state texts.
    QString status() const { return m_editor->findChild<QLabel*>(QStringLiteral("panInfo"))->text(); }
    // Clicks the centre of the named child; a wrong name gives a null widget.
    void click(const QString& name) { QTest::mouseClick(m_editor->findChild<QWidget*>(name), Qt::LeftButton); }

    // Builds a predictable page: every slot gets a name and price from the page number and slot
    // index, and only slot A gets description, features and code. For example, page(2) gives slot
    // H the name "Pagina 2 H" and the price "207,00", and slot A the code "CM-2".
    static TPaginaCatalogo page(int number)
    {
        TPaginaCatalogo p;
        for (int s = 0; s < TPaginaCatalogo::SlotCount; ++s) {
            p.riquadri[s][TRiquadro::Nome] =
                QStringLiteral("Pagina %1 %2").arg(number).arg(TPaginaCatalogo::slotLetter(s));
            p.riquadri[s][TRiquadro::Prezzo] = QStringLiteral("%1,00").arg(number * 100 + s);
        }
        p.riquadri[0][TRiquadro::UM] = QStringLiteral("Noce canaletto");
        p.riquadri[0][TRiquadro::Caratteristiche] = QStringLiteral("Cassetti con chiusura ammortizzata");
        p.riquadri[0][TRiquadro::Codice] = QStringLiteral("CM-%1").arg(number);
        return p;
    }
    // Appends pages 1 to count, in order, through a CatalogueFile that lives only for this call.
    void writePages(int count)
    {
        CatalogueFile file(cataloguePath());
        for (int n = 1; n <= count; ++n)
            file.append(page(n));
    }
    // Reads page number (1-based) straight from the file, bypassing the editor, so tests see what
    // was really stored.
    TPaginaCatalogo storedPage(int number)
    {
        CatalogueFile file(cataloguePath());
        return file.read(number);
    }
    // Types after what slot A's edits hold, as after a click past the end of their texts
    // (a page the program shows has the cursor at the start of each text).
    void fillSlotA(const QString& name = QStringLiteral("Divano Aurora"))
    {
        // Moves the cursor to the end before typing, so on a shown page the text is appended to
        // the stored one instead of being put in front of it.
        const auto typeAtEnd = [this](const char* control, const QString& typed) {
            QLineEdit* e = edit(QString::fromLatin1(control));
            e->end(false);
            QTest::keyClicks(e, typed);
        };
        typeAtEnd("txtNome_A", name);
        typeAtEnd("txtUM_A", QStringLiteral("Tessuto color sabbia"));
        typeAtEnd("txtCaratteristiche_A", QStringLiteral("Tre posti"));
        typeAtEnd("txtCodice_A", QStringLiteral("DV-0231"));
        typeAtEnd("txtPrezzo_A", QStringLiteral("1.250,00"));
    }
    // Saves with the message the save is expected to show.
    void save(const QString& message)
    {
        // AccessFailed is the one save outcome shown as an error; every other expected save
        // message is informational.
        m_fake.expectMessage(message == PageTexts::AccessFailed ? Kind::Error : Kind::Information, message);
        click(QStringLiteral("cmdSalva"));
    }
    // Reaches a page only through the editor's own arrows: first, then forward number-1 times. The
    // check at the end makes any test that relies on it stop early if navigation lands elsewhere.
    void showPage(int number)
    {
        click(QStringLiteral("cmdPrimo"));
        for (int n = 1; n < number; ++n)
            click(QStringLiteral("cmdAvanti"));
        QCOMPARE(position(), QString::number(number));
    }

private Q_SLOTS:
    // Opens the catalogue under the display name "Camere", which the title band must show.
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        m_editor = std::make_unique<PageEditor>(AppContext{&m_fake, m_folder->path()});
        m_editor->openCatalogue(cataloguePath(), QStringLiteral("Camere"));
        m_editor->show();
    }

    void cleanup()
    {
        // The editor is destroyed before the folder it was opened on. VERIFY_DESKTOP comes last,
        // so any expectation raised during teardown is also checked.
        m_editor.reset();
        m_folder.reset();
        VERIFY_DESKTOP(m_fake);
    }

    // Hiding and showing again drops the page that was on screen: no position, empty edits, and
    // focus back on slot A's name.
    void showingStartsFromAClearedPage()
    {
        QCOMPARE(m_editor->findChild<QLabel*>(QStringLiteral("lblNome"))->text(), QStringLiteral("Camere"));
        QCOMPARE(status(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        // Two pages are written and page 2 is shown, so the clearing on re-show has something to
        // clear.
        writePages(2);
        showPage(2);
        m_editor->hide();
        m_editor->show();
        QVERIFY(position().isEmpty());
        QVERIFY(edit(QStringLiteral("txtNome_A"))->text().isEmpty());
        QCOMPARE(m_editor->focusWidget(), edit(QStringLiteral("txtNome_A")));
    }

    // Maximum lengths typed into each kind of slot edit, sampled over several slots.
    void typingLimits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::newRow("name A") << "txtNome_A" << 50;
        QTest::newRow("first line C") << "txtUM_C" << 90;
        QTest::newRow("second line F") << "txtCaratteristiche_F" << 90;
        QTest::newRow("code G") << "txtCodice_G" << 40;
        QTest::newRow("price H") << "txtPrezzo_H" << 30;
    }

    void typingLimits()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        // Types 120 characters, more than any limit, so the text must stop exactly at the limit.
        QTest::keyClicks(edit(name), QString(120, u'x'));
        QCOMPARE(edit(name)->text().size(), limit);
    }

    // Name B already holds 45 of its 50 characters, so pasting ten keeps only "abcde", the five
    // that still fit.
    void pasteKeepsWhatFitsTheLimit()
    {
        QLineEdit* name = edit(QStringLiteral("txtNome_B"));
        QTest::keyClicks(name, QString(45, u'n'));
        QGuiApplication::clipboard()->setText(QStringLiteral("abcdefghij"));
        name->paste();
        QCOMPARE(name->text(), QString(45, u'n') + QStringLiteral("abcde"));
    }

    // Stored fields may be longer than what can be typed (an imported card, for one):
    // they are shown whole and survive a save; typing can shorten them but not add.
    void storedTextsLongerThanTheTypingLimitStayWhole()
    {
        // Slot A gets a 200-character description and a 40-character code, both longer than those
        // fields can be typed. The description is 200 against its 90-character limit.
        TPaginaCatalogo long1 = page(1);
        long1.riquadri[0][TRiquadro::UM] = QString(200, u'u');
        long1.riquadri[0][TRiquadro::Codice] = QString(40, u'c');
        long1.riquadri[0][TRiquadro::Caratteristiche] = QStringLiteral("Piano in rovere");
        long1.riquadri[0][TRiquadro::Prezzo] = QStringLiteral("€ 990,00");
        {
            CatalogueFile file(cataloguePath());
            file.append(long1);
        }
        click(QStringLiteral("cmdPrimo"));
        QLineEdit* um = edit(QStringLiteral("txtUM_A"));
        QCOMPARE(um->text().size(), 200);
        // A shown page puts the cursor at position 0, so the start of a long text is what is in
        // view.
        QCOMPARE(um->cursorPosition(), 0); // its beginning in view
        um->setFocus();
        um->end(false);
        // At 200 characters the edit is over its 90 limit, so typing adds nothing. Backspace still
        // removes one, and the save stores the shortened 199-character text.
        QTest::keyClicks(um, QStringLiteral("zz"));
        QCOMPARE(um->text().size(), 200);
        QTest::keyClick(um, Qt::Key_Backspace);
        QCOMPARE(um->text().size(), 199);
        save(PageTexts::Updated);
        QCOMPARE(storedPage(1).riquadri[0][TRiquadro::UM], QString(199, u'u'));
    }

    // Key presses and the edit that must have focus afterwards. Enter and Tab both move within a
    // slot, then to the next slot, and Enter from price H wraps back to name A. Key_Return and
    // Key_Enter are each covered once.
    void focusOrder_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Enter within a slot") << "txtCodice_C" << int(Qt::Key_Return) << "txtPrezzo_C";
        QTest::newRow("Enter to the next column") << "txtPrezzo_D" << int(Qt::Key_Return) << "txtNome_E";
        QTest::newRow("Enter wraps around") << "txtPrezzo_H" << int(Qt::Key_Enter) << "txtNome_A";
        QTest::newRow("Tab within a slot") << "txtNome_A" << int(Qt::Key_Tab) << "txtUM_A";
        QTest::newRow("Tab to the next slot") << "txtPrezzo_A" << int(Qt::Key_Tab) << "txtNome_B";
        QTest::newRow("Tab to the next column") << "txtPrezzo_D" << int(Qt::Key_Tab) << "txtNome_E";
    }

    void focusOrder()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        // Focus changes need an active window; without one setFocus leaves focusWidget unchanged
        // and every row would fail.
        QApplication::setActiveWindow(m_editor.get());
        edit(from)->setFocus();
        QTest::keyClick(edit(from), Qt::Key(key));
        QCOMPARE(m_editor->focusWidget(), edit(to));
    }

    // Hint each control must put in the status line while the mouse is over it. An empty hint, for
    // the slot background and the title band, means the status line is emptied.
    void statusLineHints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("save") << "cmdSalva"
                              << "Salva la scheda corrente.";
        QTest::newRow("preview") << "cmdAnteprima"
                                 << "Visualizza l'anteprima di stampa della scheda corrente.";
        QTest::newRow("print") << "cmdStampa"
                               << "Stampa la scheda corrente.";
        QTest::newRow("print the whole catalogue") << "cmdStampaCatalogo"
                                                   << "Stampa tutte le pagine del catalogo in un'unica stampa.";
        QTest::newRow("the whole catalogue as PDF") << "cmdSalvaPdf"
                                                    << "Salva tutte le pagine del catalogo in un file PDF.";
        QTest::newRow("first") << "cmdPrimo"
                               << "Visualizza la prima scheda in archivio.";
        QTest::newRow("previous") << "cmdIndietro"
                                  << "Visualizza la scheda precedente in archivio.";
        QTest::newRow("next") << "cmdAvanti"
                              << "Visualizza la scheda successiva in archivio.";
        QTest::newRow("last") << "cmdUltimo"
                              << "Visualizza l'ultima scheda in archivio.";
        QTest::newRow("help") << "cmdGuida"
                              << "Visualizza la pagina della guida sensibile al contesto.";
        QTest::newRow("exit") << "cmdEsci"
                              << "Esci da questa schermata di lavoro.";
        QTest::newRow("photo B") << "imgFoto_B"
                                 << "Carica la foto del bene di arredo.";
        QTest::newRow("import G") << "impProdotto_G"
                                  << "Importa i dati dall'archivio dei beni di arredo.";
        QTest::newRow("name C") << "txtNome_C"
                                << "Nome del bene di arredo.";
        QTest::newRow("description A") << "txtUM_A"
                                       << "Descrizione del bene di arredo.";
        QTest::newRow("features H") << "txtCaratteristiche_H"
                                    << "Caratteristiche del bene di arredo.";
        QTest::newRow("code E") << "txtCodice_E"
                                << "Codice del bene di arredo.";
        QTest::newRow("price B") << "txtPrezzo_B"
                                 << "Prezzo del bene di arredo, stampato cos\u00ec come \u00e8 scritto.";
        QTest::newRow("slot background") << "bkgProdotto_05"
                                         << "";
        QTest::newRow("title band") << "lblNome"
                                    << "";
    }

    // Each empty slot edit says in grey what it holds, in the words of the import; screen
    // readers hear the same with the slot's letter. A filled edit shows its text instead.
    void slotEditsSayWhatTheyHold_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("name A") << "txtNome_A"
                                << "Nome"
                                << "Nome, riquadro A";
        QTest::newRow("description D") << "txtUM_D"
                                       << "Descrizione"
                                       << "Descrizione, riquadro D";
        QTest::newRow("features F") << "txtCaratteristiche_F"
                                    << "Caratteristiche"
                                    << "Caratteristiche, riquadro F";
        QTest::newRow("code G") << "txtCodice_G"
                                << "Codice"
                                << "Codice, riquadro G";
        QTest::newRow("price H") << "txtPrezzo_H"
                                 << "Prezzo"
                                 << "Prezzo, riquadro H";
    }
    void slotEditsSayWhatTheyHold()
    {
        QFETCH(QString, edit);
        QFETCH(QString, placeholder);
        QFETCH(QString, accessible);
        // The column name shadows the member function, hence this->edit.
        QLineEdit* e = this->edit(edit);
        QCOMPARE(e->placeholderText(), placeholder);
        QCOMPARE(e->accessibleName(), accessible);
        // Drawn in grey while empty, gone once something is typed.
        e->clearFocus();
        const QImage empty = e->grab().toImage();
        QTest::keyClicks(e, QStringLiteral(" "));
        const QImage blank = e->grab().toImage();
        QVERIFY(empty != blank);
        bool grey = false;
        // Scans for any pixel that counts as grey: all three channels within 12 of each other and
        // an HSV value between 60 and 200. For example, (128,128,128) passes, while pure white
        // (value 255) and near black (value under 60) do not.
        for (int y = 0; y < empty.height() && !grey; ++y) {
            for (int x = 0; x < empty.width() && !grey; ++x) {
                const QColor c = empty.pixelColor(x, y);
                grey = qAbs(c.red() - c.green()) < 12 && qAbs(c.green() - c.blue()) < 12 && c.value() > 60 &&
                       c.value() < 200;
            }
        }
        QVERIFY(grey);
    }

    void statusLineHints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QWidget* w = m_editor->findChild<QWidget*>(control);
        QVERIFY(w);
        // Hovering cmdNuovo first puts a known hint in the status line. The later check then
        // proves the status changed because of the target, not because it already held that text,
        // which matters for the empty hints.
        QTest::mouseMove(m_editor->findChild<QWidget*>(QStringLiteral("cmdNuovo")));
        QTRY_COMPARE(status(), QStringLiteral("Prepara la schermata per l'inserimento di una nuova scheda."));
        // Two moves inside the target, at (2,2) and then its centre, make sure the widget gets the
        // mouse inside it; QTRY_COMPARE waits for the status update.
        QTest::mouseMove(w, QPoint(2, 2));
        QTest::mouseMove(w);
        QTRY_COMPARE(status(), hint);
    }

    void arrowsOnAnEmptyCatalogue_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* b : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
            QTest::newRow(b) << b;
    }

    // With no catalogue file at all, every arrow reports that there are no pages and leaves the
    // new page in place.
    void arrowsOnAnEmptyCatalogue()
    {
        QFETCH(QString, button);
        m_fake.expectMessage(Kind::Information, PageTexts::NoPages);
        click(button);
        QVERIFY(position().isEmpty());
        // The missing file is created empty by the navigation.
        QVERIFY(QFile::exists(cataloguePath()));
        QCOMPARE(QFileInfo(cataloguePath()).size(), 0);
    }

    // Pages 1 to 3 exist. From a new page, first, next and previous all land on page 1 and last on
    // page 3. The arrows stop at the ends instead of wrapping.
    void arrows_data()
    {
        QTest::addColumn<int>("from"); // 0: a new page
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("first from new") << 0 << "cmdPrimo" << 1;
        QTest::newRow("last from new") << 0 << "cmdUltimo" << 3;
        QTest::newRow("next from new") << 0 << "cmdAvanti" << 1;
        QTest::newRow("previous from new") << 0 << "cmdIndietro" << 1;
        QTest::newRow("previous from 2") << 2 << "cmdIndietro" << 1;
        QTest::newRow("next from 2") << 2 << "cmdAvanti" << 3;
        QTest::newRow("previous on the first") << 1 << "cmdIndietro" << 1;
        QTest::newRow("next on the last") << 3 << "cmdAvanti" << 3;
        QTest::newRow("first from 3") << 3 << "cmdPrimo" << 1;
    }

    void arrows()
    {
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, to);
        writePages(3);
        if (from > 0)
            showPage(from);
        click(button);
        QCOMPARE(position(), QString::number(to));
        // The slot texts must match page(to): name A is "Pagina n A", price H is n*100+7 (slot H
        // has index 7), and code D is empty because page() sets a code only in slot A.
        QCOMPARE(edit(QStringLiteral("txtNome_A"))->text(), QStringLiteral("Pagina %1 A").arg(to));
        QCOMPARE(edit(QStringLiteral("txtPrezzo_H"))->text(), QStringLiteral("%1,00").arg(to * 100 + 7));
        QVERIFY(edit(QStringLiteral("txtCodice_D"))->text().isEmpty());
    }

    void catalogueRemovedWhileShown()
    {
        writePages(2);
        showPage(1);
        // The file is removed behind the editor's back while page 1 is shown.
        QFile::remove(cataloguePath());
        // On page 1 the previous arrow does nothing, even with no page left.
        click(QStringLiteral("cmdIndietro"));
        QCOMPARE(position(), QStringLiteral("1"));
        // Even the previous arrow that did nothing has recreated the missing file.
        QVERIFY(QFile::exists(cataloguePath()));
        m_fake.expectMessage(Kind::Information, PageTexts::NoPages);
        click(QStringLiteral("cmdAvanti"));
        QVERIFY(position().isEmpty());
        // What is on screen becomes the first page of the recreated file.
        save(PageTexts::Inserted);
        // The recreated file had no pages, so the page-1 texts still on screen are inserted as new
        // page 1 and match page(1) exactly.
        QCOMPARE(position(), QStringLiteral("1"));
        QCOMPARE(storedPage(1), page(1));
    }

    // One row per slot A field; each is in turn left blank.
    void savingNeedsSlotA_data()
    {
        QTest::addColumn<QString>("empty");
        for (const char* e : {"txtNome_A", "txtUM_A", "txtCaratteristiche_A", "txtCodice_A", "txtPrezzo_A"})
            QTest::newRow(e) << e;
    }

    void savingNeedsSlotA()
    {
        QFETCH(QString, empty);
        fillSlotA();
        // Three spaces count as empty, so saving is refused with a warning. Focus goes to that
        // field, no file is created and the page stays new.
        edit(empty)->setText(QStringLiteral("   "));
        m_fake.expectMessage(Kind::Warning, PageTexts::SlotAIncomplete);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(m_editor->focusWidget(), edit(empty));
        QVERIFY(!QFile::exists(cataloguePath()));
        QVERIFY(position().isEmpty());
    }

    void savingANewPageAppendsIt()
    {
        // Seven 5000-byte pages make 35000 bytes, so the new page must start at byte 35000 and the
        // file grow to 40000.
        writePages(7);
        const QByteArray before = m_folder->read(QStringLiteral("Camere.cat"));
        // Name A gets "  Divano  " with outer spaces, and fillSlotA then appends nothing to it.
        // The stored name must be the trimmed "Divano".
        QTest::keyClicks(edit(QStringLiteral("txtNome_A")), QStringLiteral("  Divano  "));
        fillSlotA(QString());
        save(PageTexts::Inserted);
        QCOMPARE(position(), QStringLiteral("8"));
        const QByteArray bytes = m_folder->read(QStringLiteral("Camere.cat"));
        QCOMPARE(bytes.size(), 40000);
        // At the checked offsets a length byte comes first and the text follows: 6 then "Divano",
        // and 8 then "1.250,00". Slot A therefore starts right at byte 35000 of page 8.
        QCOMPARE(bytes.mid(35000 + 41, 7), QByteArray("\x06"
                                                      "Divano"));
        QCOMPARE(bytes.mid(35000 + 594, 9), QByteArray("\x08"
                                                       "1.250,00"));
        // Slots B to H are 625 bytes apart. A zero byte at each of the five checked positions of
        // every empty slot means their fields were stored empty.
        for (int slot = 1; slot < 8; ++slot) {
            for (int offset : {0, 41, 92, 343, 594})
                QCOMPARE(int(bytes.at(35000 + slot * 625 + offset)), 0);
        }
        // The seven earlier pages stay byte for byte as they were.
        QCOMPARE(bytes.left(35000), before);
        TPaginaCatalogo expected;
        // Slot A's fields in their stored order: code, name, description, features, price.
        expected.riquadri[0] = {QStringLiteral("DV-0231"), QStringLiteral("Divano"),
                                QStringLiteral("Tessuto color sabbia"), QStringLiteral("Tre posti"),
                                QStringLiteral("1.250,00")};
        QCOMPARE(storedPage(8), expected);
        QCOMPARE(storedPage(7), page(7));
    }

    void savingAShownPageOverwritesIt()
    {
        writePages(3);
        click(QStringLiteral("cmdUltimo"));
        // Text is appended to the stored slot A texts, so name A becomes "Pagina 3 A nuovo".
        // Clearing name B must store it empty.
        fillSlotA(QStringLiteral(" nuovo"));
        edit(QStringLiteral("txtNome_B"))->clear();
        save(PageTexts::Updated);
        QCOMPARE(position(), QStringLiteral("3"));
        // Overwriting page 3 keeps the file at three pages, 15000 bytes. The second save below
        // must not grow it either.
        QCOMPARE(QFileInfo(cataloguePath()).size(), 15000);
        QCOMPARE(storedPage(3).riquadri[0][TRiquadro::Nome], QStringLiteral("Pagina 3 A nuovo"));
        QVERIFY(storedPage(3).riquadri[1][TRiquadro::Nome].isEmpty());
        QCOMPARE(storedPage(2), page(2));
        // A second save overwrites the same page again.
        save(PageTexts::Updated);
        QCOMPARE(QFileInfo(cataloguePath()).size(), 15000);
    }

    void clearingThenSavingAddsAPage()
    {
        writePages(3);
        click(QStringLiteral("cmdUltimo"));
        // New clears the shown page, empties every edit and puts focus on name A. The save that
        // follows therefore appends page 4 instead of overwriting page 3.
        click(QStringLiteral("cmdNuovo"));
        QVERIFY(position().isEmpty());
        QVERIFY(edit(QStringLiteral("txtPrezzo_H"))->text().isEmpty());
        QCOMPARE(m_editor->focusWidget(), edit(QStringLiteral("txtNome_A")));
        fillSlotA();
        save(PageTexts::Inserted);
        QCOMPARE(position(), QStringLiteral("4"));
        QCOMPARE(storedPage(3), page(3));
        QCOMPARE(storedPage(4).riquadri[0][TRiquadro::Nome], QStringLiteral("Divano Aurora"));
    }

    void incompleteTailIsWrittenOver()
    {
        // One full page followed by 2500 bytes, half a page, of filler. The last arrow still
        // reaches only page 1, so the partial tail is not counted as a page.
        QByteArray bytes = page(1).encode() + QByteArray(2500, '\x7f');
        m_folder->write(QStringLiteral("Camere.cat"), bytes);
        click(QStringLiteral("cmdUltimo"));
        QCOMPARE(position(), QStringLiteral("1"));
        click(QStringLiteral("cmdNuovo"));
        fillSlotA();
        save(PageTexts::Inserted);
        QCOMPARE(position(), QStringLiteral("2"));
        // The new page is written over the tail at the second page slot: two pages, 10000 bytes,
        // not one page plus the tail plus a page.
        QCOMPARE(QFileInfo(cataloguePath()).size(), 10000);
        QCOMPARE(storedPage(2).riquadri[0][TRiquadro::Codice], QStringLiteral("DV-0231"));
    }

    void unreachableCatalogueShowsTheAccessMessage()
    {
        // A folder stands where the catalogue file should be.
        QDir().mkdir(cataloguePath());
        m_fake.expectMessage(Kind::Error, PageTexts::AccessFailed);
        click(QStringLiteral("cmdUltimo"));
        fillSlotA();
        save(PageTexts::AccessFailed);
        QVERIFY(position().isEmpty());
        QVERIFY(QDir(cataloguePath()).isEmpty());
        // The failed save does not create the photo folder either.
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Foto_Arredi"))));
        // The access message must contain this line-break sequence exactly once.
        QCOMPARE(PageTexts::AccessFailed.count(QStringLiteral("\n\r\n\r")), 1);
    }

    // Page 2 of 3 with a code changed in slot C, left each way with each answer.
    void unsavedPageIsAskedAbout_data()
    {
        // Eleven ways to leave times three answers make 33 rows. "then" is the expected position
        // afterwards: empty for a new page, or "closed" when the window goes away.
        QTest::addColumn<QString>("way");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("then"); // the position after going on; "closed" for the window gone
        const std::pair<const char*, const char*> ways[] = {
            {"cmdAvanti", "3"}, {"cmdIndietro", "1"},  {"cmdPrimo", "1"},       {"cmdUltimo", "3"},
            {"Page Down", "3"}, {"Page Up", "1"},      {"Ctrl+Home", "1"},      {"Ctrl+End", "3"},
            {"cmdNuovo", ""},   {"cmdEsci", "closed"}, {"close box", "closed"},
        };
        const std::pair<const char*, Answer> answers[] = {
            {"S\u00ec", Answer::Yes}, {"No", Answer::No}, {"Annulla", Answer::Cancel}};
        for (const auto& [way, then] : ways) {
            for (const auto& [name, answer] : answers)
                QTest::addRow("%s, %s", way, name) << QString::fromLatin1(way) << answer << QString::fromLatin1(then);
        }
    }
    void unsavedPageIsAskedAbout()
    {
        QFETCH(QString, way);
        QFETCH(Answer, answer);
        QFETCH(QString, then);
        // The keys work in the active window, as the user's.
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
        writePages(3);
        showPage(2);
        QLineEdit* code = edit(QStringLiteral("txtCodice_C"));
        code->setFocus();
        // Typing into slot C's code is enough to make page 2 count as changed.
        QTest::keyClicks(code, QStringLiteral("X-12"));
        // Created before leaving, so a close by cmdEsci or by the close box is counted.
        QSignalSpy closed(m_editor.get(), &PageEditor::closed);

        m_fake.expectYesNoCancel(Unsaved, answer);
        // Sì saves before going on, so the Updated message is expected right after the question.
        if (answer == Answer::Yes)
            m_fake.expectMessage(Kind::Information, PageTexts::Updated);
        static const QHash<QString, QKeyCombination> keys = {
            {QStringLiteral("Page Down"), QKeyCombination(Qt::Key_PageDown)},
            {QStringLiteral("Page Up"), QKeyCombination(Qt::Key_PageUp)},
            {QStringLiteral("Ctrl+Home"), QKeyCombination(Qt::ControlModifier, Qt::Key_Home)},
            {QStringLiteral("Ctrl+End"), QKeyCombination(Qt::ControlModifier, Qt::Key_End)},
        };
        // Keys go to the focused code edit. The close box is done with close(), and any other way
        // is a button name to click.
        if (keys.contains(way))
            QTest::keyClick(code, keys.value(way).key(), keys.value(way).keyboardModifiers());
        else if (way == u"close box")
            m_editor->close();
        else
            click(way);
        // Checked here rather than only in cleanup, so a missing or extra question fails this row
        // before the page checks run.
        VERIFY_DESKTOP(m_fake);

        TPaginaCatalogo second = page(2);
        if (answer == Answer::Yes)
            second.riquadri[2][TRiquadro::Codice] = QStringLiteral("X-12");
        // Page 2 keeps "X-12" only with Sì. The file stays at three pages in every case, so saving
        // a shown page overwrites it.
        QCOMPARE(storedPage(2), second);
        QCOMPARE(QFileInfo(cataloguePath()).size(), 3 * TPaginaCatalogo::Size);
        // Annulla cancels the leaving: same page, typed text kept, window visible, no closed
        // signal.
        if (answer == Answer::Cancel) {
            QCOMPARE(position(), QStringLiteral("2"));
            QCOMPARE(code->text(), QStringLiteral("X-12"));
            QVERIFY(m_editor->isVisible());
            QCOMPARE(closed.count(), 0);
        } else if (then == u"closed") {
            QCOMPARE(closed.count(), 1);
            QVERIFY(!m_editor->isVisible());
        } else {
            QCOMPARE(position(), then);
            // On going on, the code edit shows the reached page's slot C code. page() sets none
            // there, so it is empty; a new page is empty too.
            QCOMPARE(code->text(), then.isEmpty() ? QString() : page(then.toInt()).riquadri[2][TRiquadro::Codice]);
        }
    }

    // A slot picture chosen or imported is a change; the pictures coming back from their
    // preview files for a preview are not.
    void slotPicturesCount()
    {
        writePages(2);
        showPage(1);
        // Nothing changed, a preview made: the arrows go on without asking.
        ModalWatcher preview([](QWidget*) {});
        click(QStringLiteral("cmdAnteprima"));
        QCOMPARE(preview.count(), 1);
        // The preview alone did not mark the page as changed, so moving on does not ask.
        click(QStringLiteral("cmdAvanti"));
        QCOMPARE(position(), QStringLiteral("2"));

        const QString picture = m_folder->file(QStringLiteral("lampada.png"));
        // A 200×300 test picture is chosen through the photo dialog for slot F of page 2, which
        // marks the page as changed.
        QVERIFY(TestImages::save(TestImages::quarters({200, 300}), picture));
        m_fake.expectOpenFile(picture, PageTexts::PhotoDialogTitle);
        QTest::mouseClick(m_editor->findChild<QWidget*>(QStringLiteral("imgFoto_F")), Qt::LeftButton);
        // A preview after choosing the picture keeps the change: going back still asks.
        click(QStringLiteral("cmdAnteprima"));
        QCOMPARE(preview.count(), 2);
        m_fake.expectYesNoCancel(Unsaved, Answer::Cancel);
        click(QStringLiteral("cmdIndietro"));
        QCOMPARE(position(), QStringLiteral("2"));
        m_fake.expectYesNoCancel(Unsaved, Answer::Yes);
        m_fake.expectMessage(Kind::Information, PageTexts::Updated);
        click(QStringLiteral("cmdIndietro"));
        QCOMPARE(position(), QStringLiteral("1"));
        // Saving stores the picture in the photo folder, named after the catalogue, the slot
        // letter and the page number.
        QVERIFY(QFile::exists(m_folder->file(QStringLiteral("Foto_Arredi/Camere_Foto_F_2.jpg"))));
        click(QStringLiteral("cmdAvanti"));
        // Page 2 was saved by the Sì above, so after returning to it New clears it without asking.
        click(QStringLiteral("cmdNuovo")); // saved, so nothing asks
        QCOMPARE(position(), QString());
    }

    // A new page asks once it holds any text or picture, and Sì on an incomplete one stays.
    void newPageAsksOnceItHoldsSomething()
    {
        // An untouched new page leaves without asking, and exit hides the editor.
        click(QStringLiteral("cmdNuovo"));
        click(QStringLiteral("cmdEsci"));
        QVERIFY(!m_editor->isVisible());
        m_editor->show();
        // Text in any slot, here D, is enough to make a new page ask.
        QTest::keyClicks(edit(QStringLiteral("txtNome_D")), QStringLiteral("Specchio"));
        m_fake.expectYesNoCancel(Unsaved, Answer::Yes);
        // Sì tries to save, but slot A is incomplete, so after the warning the editor stays open.
        // Focus goes to name A and nothing is written; the file may be absent or empty.
        m_fake.expectMessage(Kind::Warning, PageTexts::SlotAIncomplete);
        click(QStringLiteral("cmdEsci"));
        QVERIFY(m_editor->isVisible());
        QCOMPARE(m_editor->focusWidget(), edit(QStringLiteral("txtNome_A")));
        QCOMPARE(edit(QStringLiteral("txtNome_D"))->text(), QStringLiteral("Specchio"));
        QVERIFY(!QFile::exists(cataloguePath()) || QFileInfo(cataloguePath()).size() == 0);
    }

    // Tab reaches every button, import arrow and slot picture, each once a round.
    void tabReachesEveryButtonAndPicture()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
        QStringList reached;
        // Collects focus names until one repeats, which marks a full round. The cap of 120 presses
        // ends the loop if focus never comes back to a widget already seen.
        for (int i = 0; i < 120; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString name = QApplication::focusWidget()->objectName();
            if (reached.contains(name))
                break;
            reached << name;
        }
        QStringList expected = {"cmdNuovo",    "cmdSalva",  "cmdAnteprima", "cmdStampa", "cmdPrimo",
                                "cmdIndietro", "cmdAvanti", "cmdUltimo",    "cmdGuida",  "cmdEsci"};
        for (int s = 0; s < TPaginaCatalogo::SlotCount; ++s) {
            expected << QStringLiteral("imgFoto_%1").arg(TPaginaCatalogo::slotLetter(s))
                     << QStringLiteral("impProdotto_%1").arg(TPaginaCatalogo::slotLetter(s));
        }
        // Only presence is checked, not order; the failure text lists everything reached.
        for (const QString& name : std::as_const(expected))
            QVERIFY2(reached.contains(name), qPrintable(name + QStringLiteral(" not in ") + reached.join(u',')));
        // Space on a slot picture opens its photo dialog, as a click does.
        m_fake.expectOpenFile(QString(), PageTexts::PhotoDialogTitle);
        m_editor->findChild<QWidget*>(QStringLiteral("imgFoto_C"))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }

    // Ctrl+S saves the page from any edit, as the save button does.
    void ctrlSSaves()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
        fillSlotA();
        m_fake.expectMessage(Kind::Information, PageTexts::Inserted);
        // Ctrl+S is pressed in the last field of slot A. The page was new, so it is inserted as
        // page 1.
        QTest::keyClick(edit(QStringLiteral("txtPrezzo_A")), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(position(), QStringLiteral("1"));
        QCOMPARE(storedPage(1).riquadri[0][TRiquadro::Nome], QStringLiteral("Divano Aurora"));
    }

    void exitAndCloseBoxLeave()
    {
        QSignalSpy closed(m_editor.get(), &PageEditor::closed);
        // Both the exit button and close() hide the editor and emit closed once each; showing it
        // again lets the second way be counted.
        click(QStringLiteral("cmdEsci"));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_editor->isVisible());
        m_editor->show();
        m_editor->close();
        QCOMPARE(closed.count(), 2);
    }

    void previewAndPrintShowThePageOnShow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("preview") << "cmdAnteprima";
        QTest::newRow("print") << "cmdStampa";
    }

    // The page as the editor shows it, typing not yet saved, reaches the printed sheet: the
    // catalogue name, the page number and each slot's texts in their own boxes, trimmed.
    void previewAndPrintShowThePageOnShow()
    {
        QFETCH(QString, button);
        writePages(2);
        showPage(2);
        // Unsaved typing: slot A texts are appended to page 2's, name H is replaced with trailing
        // spaces, and price H is replaced.
        fillSlotA(QStringLiteral(" e Poltrona"));
        edit(QStringLiteral("txtNome_H"))->selectAll();
        QTest::keyClicks(edit(QStringLiteral("txtNome_H")), QStringLiteral("Lampada Stella  "));
        edit(QStringLiteral("txtPrezzo_H"))->selectAll();
        QTest::keyClicks(edit(QStringLiteral("txtPrezzo_H")), QStringLiteral("89,00"));

        QList<PreparedPage> sheets;
        // The handler reads the prepared sheets from whichever window opened. The print window
        // also needs the print dialog expected as dismissed before its print button is clicked.
        ModalWatcher watcher([&](QWidget* modal) {
            if (auto* preview = qobject_cast<PagePreviewWindow*>(modal)) {
                // Lives only while the preview's print button is clicked.
                const ModalWatcher previewWindow(nullptr); // looked at, then closed
                QTest::mouseClick(preview->findChild<QWidget*>(QStringLiteral("btnStampa")), Qt::LeftButton);
                sheets = preview->repDocumento().preparedPages();
            } else if (auto* print = qobject_cast<PagePrintWindow*>(modal)) {
                m_fake.expectPrintDialog(false);
                QTest::mouseClick(print->findChild<QWidget*>(QStringLiteral("btnStampa")), Qt::LeftButton);
                sheets = print->repDocumento().preparedPages();
            }
        });
        click(button);
        QCOMPARE(watcher.count(), 1);
        QCOMPARE(sheets.size(), 1);
        // Joins with spaces the texts of every item named memo on the single sheet; a memo with no
        // items gives an empty string.
        const auto printed = [&sheets](const char* memo) {
            QStringList texts;
            for (const PreparedItem& item : sheets.first().itemsOf(QString::fromLatin1(memo)))
                texts.append(item.text);
            return texts.join(u' ');
        };
        // Catalogue name and page number come from the editor. Name A is "Pagina 2 A" plus " e
        // Poltrona", code A is "CM-2" plus "DV-0231", and name H loses its trailing spaces.
        QCOMPARE(printed("txtNome"), QStringLiteral("Camere"));
        QCOMPARE(printed("txtPagina"), QStringLiteral("2"));
        QCOMPARE(printed("txtNome_A"), QStringLiteral("Pagina 2 A e Poltrona"));
        QCOMPARE(printed("txtCodice_A"), QStringLiteral("CM-2DV-0231"));
        QCOMPARE(printed("txtNome_H"), QStringLiteral("Lampada Stella"));
        QCOMPARE(printed("txtPrezzo_H"), QStringLiteral("89,00"));
        // Description H is empty because page() fills description only in slot A.
        QCOMPARE(printed("txtUM_H"), QString());
        // Slot A has no chosen picture, yet the sheet still carries an item for it.
        QVERIFY(!sheets.first().itemsOf(QStringLiteral("imgFoto_A")).isEmpty());
    }

    void helpShowsThePageEditorTopic()
    {
        QString title;
        // Reads the title label of the modal window that help opens.
        ModalWatcher watcher([&](QWidget* w) { title = w->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text(); });
        click(QStringLiteral("cmdGuida"));
        QCOMPARE(title, QStringLiteral("App Catalogo Arredi"));
    }
};

QTEST_MAIN(TestPageEditor)
#include "tst_pageeditor.moc"
