/*
 * Exercises RecordEditor, a template over the card type TSchedaArredo and the page type
 * TPaginaCatalogo, which keeps the record on show, walks its file with the cursor moves and saves
 * it. Each call returns a RecordOutcome whose kind says what happened and whose message is the
 * Italian text for the user, with missingField naming the field to fill when a save is refused. A
 * card editor is opened on a program folder and finds its archive there, while a page editor is
 * opened on the catalogue file itself. Every test works in its own TestFolder, so files start
 * absent.
 */
#include "core/archivefile.h"
#include "core/cataloguefile.h"
#include "core/recordeditor.h"

#include "testfolder.h"
#include "testrecords.h"

#include <QtTest>

using Move = RecordCursor::Move;

namespace {

// Builds a card with a name and a price, the two fields a card save is refused without.
TSchedaArredo pricedCard(const QString& name, const QString& price = QStringLiteral("100,00"))
{
    TSchedaArredo card = TestRecords::cardNamed(name);
    card[TSchedaArredo::Prezzo] = price;
    return card;
}

// Fills slot A, the page's first slot, with name, UM, features, code and price; pageNeedsSlotA
// shows that emptying the code alone makes the page incomplete.
TPaginaCatalogo pageWithSlotA(const QString& name, const QString& code = QStringLiteral("C1"))
{
    TPaginaCatalogo page;
    page.riquadri[0][TRiquadro::Nome] = name;
    page.riquadri[0][TRiquadro::UM] = QStringLiteral("Noce");
    page.riquadri[0][TRiquadro::Caratteristiche] = QStringLiteral("Tre ante");
    page.riquadri[0][TRiquadro::Codice] = code;
    page.riquadri[0][TRiquadro::Prezzo] = QStringLiteral("€ 900,00");
    return page;
}

// The expected messages are compared exactly, so any change of wording in the editor must be
// matched here.
const QString Appended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString Overwritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString Empty = QStringLiteral("L'archivio non contiene nessuna scheda.");

} // namespace

// The model behind the card window and the page editor: what is on show, walking the file,
// saving with its outcome, and what the user is told, without any window.
class TestRecordEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void walksTheArchive()
    {
        TestFolder folder;
        RecordEditor<TSchedaArredo> editor(folder.path());
        QVERIFY(editor.isNew());
        // No archive yet: every arrow says so, and a new card stays new.
        RecordOutcome outcome = editor.move(Move::Next);
        QCOMPARE(outcome.kind, RecordOutcome::Empty);
        QCOMPARE(outcome.message, Empty);
        QVERIFY(editor.isNew());

        // The archive is written after the editor was built and the next move still finds both
        // cards, so the file is looked at on each move, not only when the editor is made.
        TestRecords::writeArchive(folder.path(), {pricedCard("Divano"), pricedCard("Poltrona")});
        QCOMPARE(editor.move(Move::Last).kind, RecordOutcome::Shown);
        QCOMPARE(editor.position(), 2);
        QCOMPARE(editor.loaded()[TSchedaArredo::Nome], QStringLiteral("Poltrona"));
        // Next on the last card is Unmoved with an empty message, leaving nothing to tell the
        // user.
        outcome = editor.move(Move::Next);
        QCOMPARE(outcome.kind, RecordOutcome::Unmoved);
        QVERIFY(outcome.message.isEmpty());
        QCOMPARE(editor.move(Move::Previous).kind, RecordOutcome::Shown);
        QCOMPARE(editor.loaded()[TSchedaArredo::Nome], QStringLiteral("Divano"));

        // startNew drops the shown card and loads a default-constructed one.
        editor.startNew();
        QVERIFY(editor.isNew());
        QCOMPARE(editor.loaded(), TSchedaArredo());
    }

    void incompleteRecordsAreNotSaved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        // A name made only of blanks counts as missing, so the check runs on trimmed text.
        QTest::newRow("no name") << "   "
                                 << "10" << int(TSchedaArredo::Nome)
                                 << "Attenzione: per salvare la scheda è necessario indicare il nome dell'arredo.";
        QTest::newRow("no price") << "Divano"
                                  << "" << int(TSchedaArredo::Prezzo)
                                  << "Attenzione: per salvare la scheda è necessario indicare il prezzo dell'arredo.";
    }
    void incompleteRecordsAreNotSaved()
    {
        QFETCH(QString, name);
        QFETCH(QString, price);
        QFETCH(int, field);
        QFETCH(QString, message);
        TestFolder folder;
        RecordEditor<TSchedaArredo> editor(folder.path());
        // A refused save leaves the editor new and never creates the archive file.
        const RecordOutcome outcome = editor.save(pricedCard(name, price));
        QCOMPARE(outcome.kind, RecordOutcome::Incomplete);
        QCOMPARE(outcome.missingField, field);
        QCOMPARE(outcome.message, message);
        QVERIFY(editor.isNew());
        QVERIFY(!QFile::exists(folder.file(ArchiveFile::FileName)));
    }

    void savesAppendThenOverwrite()
    {
        TestFolder folder;
        TestRecords::writeArchive(folder.path(), {pricedCard("Divano")});
        RecordEditor<TSchedaArredo> editor(folder.path());
        // With one card already stored, saving from a new record appends it as number 2; the
        // blanks around the name are trimmed before it is stored.
        RecordOutcome outcome = editor.save(pricedCard("  Letto  "));
        QCOMPARE(outcome.kind, RecordOutcome::Appended);
        QCOMPARE(outcome.message, Appended);
        QCOMPARE(editor.position(), 2);
        // What is loaded is the card as the archive keeps it.
        QCOMPARE(editor.loaded()[TSchedaArredo::Nome], QStringLiteral("Letto"));

        // Now that the editor shows record 2, saving again overwrites that record in place and the
        // count stays 2.
        outcome = editor.save(pricedCard("Letto matrimoniale"));
        QCOMPARE(outcome.kind, RecordOutcome::Overwritten);
        QCOMPARE(outcome.message, Overwritten);
        QCOMPARE(editor.position(), 2);
        ArchiveFile archive(folder.path());
        QCOMPARE(archive.count(), 2);
        QCOMPARE(archive.read(2)[TSchedaArredo::Nome], QStringLiteral("Letto matrimoniale"));
    }

    // Another workstation saved the page after it was shown here: nothing is written until
    // the user chooses, and either choice leaves the file and the model agreeing.
    void pageChangedElsewhere()
    {
        TestFolder folder;
        const QString path = folder.file(QStringLiteral("Camere.cat"));
        // Each temporary CatalogueFile opens the file on its own, standing for another workstation
        // that rewrites page 1 after this editor has shown it.
        CatalogueFile(path).append(pageWithSlotA("Armadio"));
        RecordEditor<TPaginaCatalogo> editor(path);
        QCOMPARE(editor.move(Move::First).kind, RecordOutcome::Shown);
        CatalogueFile(path).overwrite(1, pageWithSlotA("Armadio", "ALTRA"));

        const TPaginaCatalogo mine = pageWithSlotA("Armadio", "MIA");
        // Because page 1 changed in the file since it was shown, save writes nothing, reports
        // ChangedElsewhere and offers the file's version through theirs.
        QCOMPARE(editor.save(mine).kind, RecordOutcome::ChangedElsewhere);
        QCOMPARE(editor.theirs().riquadri[0][TRiquadro::Codice], QStringLiteral("ALTRA"));
        QCOMPARE(CatalogueFile(path).read(1).riquadri[0][TRiquadro::Codice], QStringLiteral("ALTRA"));

        // saveOver writes the user's page anyway, the first of the two choices.
        const RecordOutcome outcome = editor.saveOver(mine);
        QCOMPARE(outcome.kind, RecordOutcome::Overwritten);
        QCOMPARE(CatalogueFile(path).read(1).riquadri[0][TRiquadro::Codice], QStringLiteral("MIA"));

        CatalogueFile(path).overwrite(1, pageWithSlotA("Armadio", "TERZA"));
        QCOMPARE(editor.save(pageWithSlotA("Armadio", "QUARTA")).kind, RecordOutcome::ChangedElsewhere);
        // takeTheirs loads the file's version instead; saving it afterwards meets no conflict
        // because what is shown now matches the file.
        editor.takeTheirs();
        QCOMPARE(editor.loaded().riquadri[0][TRiquadro::Codice], QStringLiteral("TERZA"));
        QCOMPARE(editor.save(editor.loaded()).kind, RecordOutcome::Overwritten);
    }

    void pageNeedsSlotA()
    {
        TestFolder folder;
        RecordEditor<TPaginaCatalogo> editor(folder.file(QStringLiteral("Camere.cat")));
        TPaginaCatalogo page = pageWithSlotA("Armadio");
        // Clearing only the code of slot A refuses the page, and missingField points at that field
        // of the slot.
        page.riquadri[0][TRiquadro::Codice].clear();
        const RecordOutcome outcome = editor.save(page);
        QCOMPARE(outcome.kind, RecordOutcome::Incomplete);
        QCOMPARE(outcome.missingField, int(TRiquadro::Codice));
        QCOMPARE(outcome.message, QStringLiteral("Attenzione: per salvare la scheda è necessario compilare i campi "
                                                 "riguardanti il bene di arredo che appare in cima alla pagina."));
    }

    void failuresSayWhy()
    {
        TestFolder folder;
        // A folder stands where the catalogue file should be.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Camere.cat")));
        RecordEditor<TPaginaCatalogo> broken(folder.file(QStringLiteral("Camere.cat")));
        // The folder standing where the file should be makes the save Failed, a failure by
        // isFailure, with the privileges message, and the editor stays new.
        RecordOutcome outcome = broken.save(pageWithSlotA("Armadio"));
        QCOMPARE(outcome.kind, RecordOutcome::Failed);
        QVERIFY(outcome.isFailure());
        QCOMPARE(outcome.message, QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                                 "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                                 "installazione del programma."));
        QVERIFY(broken.isNew());

        // Another workstation keeps the archive locked past the wait.
        TestRecords::writeArchive(folder.path(), {pricedCard("Divano")});
        // A second RecordFile on the archive, opened with the card record size, takes an exclusive
        // lock held for as long as held is in scope.
        RecordFile other(folder.file(ArchiveFile::FileName), TSchedaArredo::Size);
        const RecordFile::Lock held = other.lock(RecordFile::Access::Exclusive);
        const auto wait = RecordFile::lockWait();
        // The lock wait is cut to 50 ms so the move gives up quickly, and the previous wait is
        // restored straight after the move, before any check can end the test.
        RecordFile::setLockWait(std::chrono::milliseconds(50));
        RecordEditor<TSchedaArredo> editor(folder.path());
        outcome = editor.move(Move::First);
        RecordFile::setLockWait(wait);
        // A lock not granted within the wait gives Busy with the retry message, and the editor
        // stays on the new record.
        QCOMPARE(outcome.kind, RecordOutcome::Busy);
        QCOMPARE(outcome.message,
                 QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione di lavoro e "
                                "l'operazione non è stata eseguita.\n\nRiprovare tra qualche istante."));
        QVERIFY(editor.isNew());
    }
};

QTEST_GUILESS_MAIN(TestRecordEditor)
#include "tst_recordeditor.moc"
