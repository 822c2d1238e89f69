/*
 * Drives a shown PageEditor, opened on a catalogue in a fresh test folder, and checks what
 * importCard and the per-slot import buttons put into the slot edits, the photo view and
 * lblRecord, and what a later save writes to the catalogue and photo files. Cards reach the editor
 * either directly through importCard or from an archive written with ArchiveFile and picked in the
 * search window. Card photos are read from Catalogo/Camera_<record>.jpg. Each test gets a new
 * folder and editor from init, and cleanup destroys the editor before the folder, then runs
 * VERIFY_DESKTOP on the fake.
 */
#include "catalogue/pageeditor.h"
#include "catalogue/slotphotos.h"
#include "core/archivefile.h"
#include "core/cataloguefile.h"
#include "ui/imageview.h"

#include "cataloguetexts.h"
#include "fakedesktopservices.h"
#include "modalwatcher.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QtTest>

using Kind = DesktopServices::Message;
using F = TSchedaArredo;

// Archive cards imported into the slots of the page editor.
class TestCardImport : public QObject {
    Q_OBJECT

private:
    // Answers messages for the editor; each test queues the message it expects before the click
    // that should raise it.
    FakeDesktopServices m_fake;
    std::unique_ptr<TestFolder> m_folder;
    // Reset before m_folder in cleanup, so the editor is gone before its folder is removed.
    std::unique_ptr<PageEditor> m_editor;

    // findChild gives a null pointer when no child has the name, so a renamed widget crashes these
    // helpers rather than failing a check.
    QString text(int slot, PageEditor::Edit e) const { return m_editor->edit(slot, e)->text(); }
    QString label(const QString& name) const { return m_editor->findChild<QLabel*>(name)->text(); }
    void click(const QString& name) { QTest::mouseClick(m_editor->findChild<QWidget*>(name), Qt::LeftButton); }

    // A complete card in which only the name and price vary; the note is non-empty here, and tests
    // clear it to reach the empty-note cases.
    static TSchedaArredo card(const QString& nome, const QString& prezzo = QStringLiteral("1250,00"))
    {
        TSchedaArredo c;
        c[F::Nome] = nome;
        c[F::Categoria] = QStringLiteral("Soggiorno");
        c[F::Produttore] = QStringLiteral("Mobilificio Brenta");
        c[F::Composizione] = QStringLiteral("Divano tre posti con chaise longue");
        c[F::Note] = QStringLiteral("Tessuto antimacchia");
        c[F::Misure] = QStringLiteral("L 280 x P 160 x H 85 cm");
        c[F::Prezzo] = prezzo;
        c[F::Offerta] = F::NotOnOffer;
        return c;
    }
    // Appends in order, so the first card is record 1 and the last is record cards.size(); the
    // search test relies on this when it expects record 4.
    void writeArchive(const QList<TSchedaArredo>& cards)
    {
        ArchiveFile archive(m_folder->path());
        for (const TSchedaArredo& c : cards)
            archive.append(c);
    }
    // Writes the photo that an import of record number picks up, with topLeft in its top-left
    // quarter; the checks tell photos apart by their size and that colour.
    void writeCardPhoto(int number, QSize size, QColor topLeft)
    {
        QVERIFY(TestImages::save(TestImages::quarters(size, topLeft),
                                 m_folder->file(QStringLiteral("Catalogo/Camera_%1.jpg").arg(number))));
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<TestFolder>();
        // The test folder serves as the program folder, so every file the editor reads or writes
        // lands there.
        m_editor = std::make_unique<PageEditor>(AppContext{&m_fake, m_folder->path()});
        // The catalogue name Soggiorni reappears in the saved photo names, as in
        // Soggiorni_Foto_C_4.jpg.
        m_editor->openCatalogue(m_folder->file(QStringLiteral("Soggiorni.cat")), QStringLiteral("Soggiorni"));
        // Shown, so that focus and mouse clicks reach the editor's widgets.
        m_editor->show();
    }

    void cleanup()
    {
        m_editor.reset();
        m_folder.reset();
        VERIFY_DESKTOP(m_fake);
    }

    void fieldMapping_data()
    {
        QTest::addColumn<TSchedaArredo>("card");
        QTest::addColumn<QStringList>("shown"); // name, first line, second line, code, price
        QTest::addColumn<QString>("storedCode");
        TSchedaArredo plain = card(QStringLiteral("Divano Aurora"));
        QTest::newRow("plain") << plain
                               << QStringList{"Divano Aurora", "Divano tre posti con chaise longue",
                                              "Tessuto antimacchia", "L 280 x P 160 x H 85 cm",
                                              QString::fromUtf8("€ 1250,00")}
                               << "L 280 x P 160 x H 85 cm";
        // The padded name and price are trimmed on import. The price " 99 " becomes "€ 99": it is
        // trimmed and given the euro sign and a space, with no decimals added. The empty note
        // leaves the second line empty.
        TSchedaArredo blanks = card(QStringLiteral("  Poltrona  "), QStringLiteral(" 99 "));
        blanks[F::Note] = QString();
        QTest::newRow("blanks, empty note") << blanks
                                            << QStringList{"Poltrona", "Divano tre posti con chaise longue", "",
                                                           "L 280 x P 160 x H 85 cm", QString::fromUtf8("€ 99")}
                                            << "L 280 x P 160 x H 85 cm";
        TSchedaArredo longMeasures = plain;
        // The edit shows all 60 characters, but the stored code keeps only its first 40.
        longMeasures[F::Misure] = QString(60, u'm');
        QTest::newRow("measures past the code's capacity")
            << longMeasures
            << QStringList{"Divano Aurora", "Divano tre posti con chaise longue", "Tessuto antimacchia",
                           QString(60, u'm'), QString::fromUtf8("€ 1250,00")}
            << QString(40, u'm');
    }

    void fieldMapping()
    {
        QFETCH(TSchedaArredo, card);
        QFETCH(QStringList, shown);
        QFETCH(QString, storedCode);
        // Slot index 5 is F, and record 12 is the number that lblRecord shows.
        m_editor->importCard(5, 12, card);
        for (int e = 0; e < PageEditor::EditCount; ++e) {
            QCOMPARE(text(5, PageEditor::Edit(e)), shown[e]);
            // A text longer than its edit shows its beginning.
            QCOMPARE(m_editor->edit(5, PageEditor::Edit(e))->cursorPosition(), 0);
        }
        QCOMPARE(label(QStringLiteral("lblRecord")), QStringLiteral("12"));

        // Saved into slot F, the code keeps its stored capacity.
        for (int e = 0; e < PageEditor::EditCount; ++e)
            m_editor->edit(0, PageEditor::Edit(e))->setText(QStringLiteral("x"));
        // Every edit of slot A is first filled with x, because a save with slot A incomplete stops
        // with a warning. The page is not yet in the file, so the save reports Inserted rather
        // than Updated.
        m_fake.expectMessage(Kind::Information, PageTexts::Inserted);
        click(QStringLiteral("cmdSalva"));
        CatalogueFile file(m_folder->file(QStringLiteral("Soggiorni.cat")));
        // Pages count from 1, as lblPosizione does.
        const TRiquadro stored = file.read(1).riquadri[5];
        QCOMPARE(stored[TRiquadro::Codice], storedCode);
        // The price is stored as shown, euro sign included.
        QCOMPARE(stored[TRiquadro::Prezzo], shown[PageEditor::Prezzo]);
    }

    void importReplacesOneSlotOfTheShownPage()
    {
        {
            // Four pages, each with slot A filled, so that saving the last one passes the slot-A
            // check.
            CatalogueFile file(m_folder->file(QStringLiteral("Soggiorni.cat")));
            TPaginaCatalogo page;
            page.riquadri[0] = {QStringLiteral("C"), QStringLiteral("N"), QStringLiteral("U"), QStringLiteral("K"),
                                QStringLiteral("P")};
            for (int n = 0; n < 4; ++n)
                file.append(page);
        }
        // The photo for record 3 is 640x480, unlike the 100x100 picture set by hand below, so the
        // check can tell which one won.
        writeCardPhoto(3, {640, 480}, Qt::magenta);
        // Moves to page 4, which the later save updates in place.
        click(QStringLiteral("cmdUltimo"));
        // The pointer is kept to show that the import overwrites this very edit: the card's
        // measures go into the code edit.
        QLineEdit* typed = m_editor->edit(2, PageEditor::Codice);
        typed->setText(QStringLiteral("scritto a mano"));
        m_editor->edit(1, PageEditor::Nome)->setText(QStringLiteral("Lampada"));
        m_editor->photo(2)->setImage(TestImages::quarters({100, 100}));
        // Focus is put elsewhere to show that an import leaves it there.
        m_editor->edit(0, PageEditor::Nome)->setFocus();

        m_editor->importCard(2, 3, card(QStringLiteral("Divano Aurora")));
        QCOMPARE(typed->text(), QStringLiteral("L 280 x P 160 x H 85 cm"));
        QCOMPARE(m_editor->photo(2)->image().size(), QSize(640, 480));
        // Slot B's typed name survives, because only slot C is replaced.
        QCOMPARE(text(1, PageEditor::Nome), QStringLiteral("Lampada"));
        QCOMPARE(label(QStringLiteral("lblPosizione")), QStringLiteral("4"));
        QCOMPARE(m_editor->focusWidget(), m_editor->edit(0, PageEditor::Nome));

        m_fake.expectMessage(Kind::Information, PageTexts::Updated);
        click(QStringLiteral("cmdSalva"));
        CatalogueFile file(m_folder->file(QStringLiteral("Soggiorni.cat")));
        // Still four pages, since Updated rewrote page 4 in place.
        QCOMPARE(file.count(), 4);
        QCOMPARE(file.read(4).riquadri[2][TRiquadro::Nome], QStringLiteral("Divano Aurora"));
        // Photos are saved as Foto_Arredi/<catalogue>_Foto_<slot letter>_<page>.jpg at 312x208,
        // here slot C of page 4.
        const QImage stored(m_folder->file(QStringLiteral("Foto_Arredi/Soggiorni_Foto_C_4.jpg")));
        QCOMPARE(stored.size(), QSize(312, 208));
        // (60,40) lies in the top-left quarter (156x104) of the stored picture.
        QVERIFY(TestImages::near(stored.pixelColor(60, 40), Qt::magenta));
    }

    void cardWithoutPhotoGivesThePlaceholder()
    {
        // A hand-set picture comes first, to show that an import of a card without a photo
        // replaces it.
        m_editor->photo(4)->setImage(TestImages::quarters({100, 100}));
        // No Catalogo/Camera_7.jpg exists for record 7.
        m_editor->importCard(4, 7, card(QStringLiteral("Madia")));
        QCOMPARE(m_editor->photo(4)->image(), SlotPhotos::placeholder());
        // The Catalogo folder exists afterwards, although no step of this test writes to it.
        QVERIFY(QFileInfo(m_folder->file(QStringLiteral("Catalogo"))).isDir());
    }

    void importingAnEmptyNoteIntoSlotALeavesTheSaveToAskForIt()
    {
        TSchedaArredo noNote = card(QStringLiteral("Credenza"));
        noNote[F::Note] = QString();
        // Slot index 0 is A. The save refuses A with its note empty and then puts focus in the
        // note edit.
        m_editor->importCard(0, 1, noNote);
        m_fake.expectMessage(Kind::Warning, PageTexts::SlotAIncomplete);
        click(QStringLiteral("cmdSalva"));
        QCOMPARE(m_editor->focusWidget(), m_editor->edit(0, PageEditor::Caratteristiche));
    }

    // Through the archive search, as a person does it: the slot's import button, a search
    // without criteria, a double click on a line that two cards share.
    void importButtonOpensTheSearchAndTheLastSharingCardWins()
    {
        // The two Tavolo Ardesia cards differ only in composition, so the imported first line
        // tells which one was taken.
        TSchedaArredo first = card(QStringLiteral("Tavolo Ardesia"), QStringLiteral("890,00"));
        TSchedaArredo second = first;
        second[F::Composizione] = QStringLiteral("Piano allungabile");
        writeArchive({card(QStringLiteral("Armadio Nebbia")), first, card(QStringLiteral("Sedia Vela")), second});
        // Photos for records 2 and 4, the two Tavolo cards, in different sizes so that the
        // imported one can be identified.
        writeCardPhoto(2, {300, 200}, Qt::cyan);
        writeCardPhoto(4, {500, 250}, Qt::magenta);

        QString mode;
        int found = -1;
        // Receives the modal search window once it is shown, and fills mode and found for the
        // checks after click().
        ModalWatcher watcher([&](QWidget* search) {
            // lblMemory holds the search's mode; opened from slot C's button it reads arredo_c.
            mode = search->findChild<QLabel*>(QStringLiteral("lblMemory"))->text();
            QTest::mouseClick(search->findChild<QAbstractButton*>(QStringLiteral("btnCerca")), Qt::LeftButton);
            auto* list = search->findChild<QListView*>(QStringLiteral("lstRecords"));
            // A search with no criteria finds every card, one row each.
            found = list->model()->rowCount();
            if (found != 4)
                return; // the search window is closed unanswered; the checks below tell
            // The single click selects row 2 before the double click picks it.
            const QPoint line = list->visualRect(list->model()->index(2, 0)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
        });
        // The import button of slot C.
        click(QStringLiteral("impProdotto_C"));
        QCOMPARE(watcher.seen(), QStringLiteral("SearchWindow"));
        QCOMPARE(found, 4);
        QCOMPARE(mode, QStringLiteral("arredo_c"));
        QCOMPARE(text(2, PageEditor::Nome), QStringLiteral("Tavolo Ardesia"));
        // UM is the first-line edit, so it carries the composition of record 4, the later card.
        QCOMPARE(text(2, PageEditor::UM), QStringLiteral("Piano allungabile"));
        QCOMPARE(text(2, PageEditor::Prezzo), QString::fromUtf8("€ 890,00"));
        // Record 4 wins over record 2, although the chosen line fits both.
        QCOMPARE(label(QStringLiteral("lblRecord")), QStringLiteral("4"));
        QCOMPARE(m_editor->photo(2)->image().size(), QSize(500, 250));
        // Only slot C changes.
        for (int slot : {0, 1, 3})
            QVERIFY(text(slot, PageEditor::Nome).isEmpty());
    }

    void closingTheSearchImportsNothing()
    {
        writeArchive({card(QStringLiteral("Armadio Nebbia"))});
        // An empty handler picks nothing, so the search ends without an answer.
        ModalWatcher watcher({});
        // Slot H is index 7.
        click(QStringLiteral("impProdotto_H"));
        QCOMPARE(watcher.seen(), QStringLiteral("SearchWindow"));
        QVERIFY(text(7, PageEditor::Nome).isEmpty());
        // lblRecord stays empty when nothing is imported.
        QVERIFY(label(QStringLiteral("lblRecord")).isEmpty());
        QCOMPARE(m_editor->photo(7)->image(), SlotPhotos::placeholder());
    }
};

QTEST_MAIN(TestCardImport)
#include "tst_cardimport.moc"
