/*
 * Tests UnsavedChanges::isChanged, which decides whether the record a window holds differs from
 * the record a RecordEditor last showed or saved, or whether a picture has changed. Each data row
 * applies an edit to a copy of a card or page and says whether isChanged must report a change. For
 * a new record the editor has shown nothing, and the copy starts from UnsavedChanges::blank or an
 * empty page. For a shown record the editor is given the stored record first. The last test saves
 * through an editor backed by a temporary folder, and checks that the saved record becomes the new
 * reference.
 */
#include "core/recordeditor.h"
#include "core/unsavedchanges.h"

#include "testfolder.h"
#include "testrecords.h"

#include <QtTest>

namespace {

// Besides the name, the stored card has a price, a note, and one attachment with its description,
// so the rows can change or empty each of these.
TSchedaArredo storedCard()
{
    TSchedaArredo card = TestRecords::cardNamed(QStringLiteral("Divano letto"));
    card[TSchedaArredo::Prezzo] = QStringLiteral("1.200,00");
    card[TSchedaArredo::Note] = QStringLiteral("Consegna in tre settimane");
    card[TSchedaArredo::File01] = QStringLiteral("scheda tecnica.pdf");
    card[TSchedaArredo::Desc01] = QStringLiteral("Scheda tecnica");
    return card;
}

// Only slot A (index 0) holds text, so every other slot of the stored page starts empty.
TPaginaCatalogo storedPage()
{
    TPaginaCatalogo page;
    page.riquadri[0][TRiquadro::Nome] = QStringLiteral("Madia");
    page.riquadri[0][TRiquadro::Codice] = QStringLiteral("MD-01");
    page.riquadri[0][TRiquadro::Prezzo] = QStringLiteral("€ 640,00");
    return page;
}

using CardEdit = std::function<void(TSchedaArredo&)>;
using PageEdit = std::function<void(TPaginaCatalogo&)>;

} // namespace

// These declarations let the std::function aliases serve as QTest data columns, so each row can
// carry its own edit.
Q_DECLARE_METATYPE(CardEdit)
Q_DECLARE_METATYPE(PageEdit)

// When leaving a card or a page would lose work, without any window: the record as a window
// holds it against the record as the file held it.
class TestUnsavedChanges : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void questionsNameTheRecord()
    {
        // The two questions differ only in the noun for the record being left.
        QCOMPARE(UnsavedChanges::question(RecordMessages::Subject::Card),
                 QStringLiteral("Le modifiche alla scheda corrente non sono state salvate. Salvarle ora?"));
        QCOMPARE(UnsavedChanges::question(RecordMessages::Subject::Page),
                 QStringLiteral("Le modifiche alla pagina corrente non sono state salvate. Salvarle ora?"));
    }

    void newCard_data()
    {
        QTest::addColumn<CardEdit>("edit");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("changed");
        QTest::newRow("as a fresh window shows it") << CardEdit([](TSchedaArredo&) {}) << false << false;
        // A name of blanks alone counts as no change, so texts are trimmed before they are
        // compared.
        QTest::newRow("only blanks typed")
            << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Nome] = "   "; }) << false << false;
        QTest::newRow("a name") << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Nome] = "Comò"; }) << false << true;
        QTest::newRow("a note") << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Note] = "x"; }) << false << true;
        QTest::newRow("a price") << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Prezzo] = "12,00"; }) << false
                                 << true;
        // Emptying the price counts as a change against the blank card, unlike typing blanks into
        // the name.
        QTest::newRow("the price emptied")
            << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Prezzo] = ""; }) << false << true;
        QTest::newRow("on offer") << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Offerta] = "Sì"; }) << false
                                  << true;
        QTest::newRow("an attachment") << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::File02] = "listino.xls"; })
                                       << false << true;
        QTest::newRow("an attachment's description")
            << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Desc03] = "Listino"; }) << false << true;
        // No text is edited here; the picture flag alone makes the card count as changed.
        QTest::newRow("a photo") << CardEdit([](TSchedaArredo&) {}) << true << true;
    }

    void newCard()
    {
        QFETCH(CardEdit, edit);
        QFETCH(bool, picture);
        QFETCH(bool, changed);
        // A default editor has shown no record, so the window's card is compared as a new one.
        RecordEditor<TSchedaArredo> editor;
        TSchedaArredo shown = UnsavedChanges::blank<TSchedaArredo>();
        edit(shown);
        QCOMPARE(UnsavedChanges::isChanged(editor, shown, picture), changed);
    }

    void shownCard_data()
    {
        QTest::addColumn<CardEdit>("edit");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("changed");
        QTest::newRow("as loaded") << CardEdit([](TSchedaArredo&) {}) << false << false;
        // Only blanks are added around the stored name, and they are trimmed away, so nothing
        // counts as changed.
        QTest::newRow("blanks around a text")
            << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Nome] = "  Divano letto "; }) << false << false;
        // The archive keeps 50 characters of a name: typing past them changes nothing stored.
        QTest::newRow("past the field's size")
            << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Nome] = "Divano letto" + QString(40, u' ') + "X"; })
            << false << false;
        QTest::newRow("the price") << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Prezzo] = "1.250,00"; }) << false
                                   << true;
        // A single letter's case is enough to count as a change: the comparison is exact once
        // blanks are gone.
        QTest::newRow("one letter's case")
            << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Nome] = "Divano Letto"; }) << false << true;
        QTest::newRow("an accent") << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Note] += "è"; }) << false
                                   << true;
        QTest::newRow("the offer") << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::Offerta] = "Sì"; }) << false
                                   << true;
        QTest::newRow("attachment applied")
            << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::File02] = "foto ambiente.jpg"; }) << false << true;
        QTest::newRow("attachment cleared")
            << CardEdit([](TSchedaArredo& c) { c[TSchedaArredo::File01] = ""; }) << false << true;
        QTest::newRow("the photo") << CardEdit([](TSchedaArredo&) {}) << true << true;
    }

    void shownCard()
    {
        QFETCH(CardEdit, edit);
        QFETCH(bool, picture);
        QFETCH(bool, changed);
        RecordEditor<TSchedaArredo> editor;
        // The editor shows, at position 3, the card after an encode and decode round trip, as the
        // file would give it back; the window's copy has never been encoded.
        editor.show(3, TSchedaArredo::decode(storedCard().encode()));
        TSchedaArredo shown = storedCard();
        edit(shown);
        QCOMPARE(UnsavedChanges::isChanged(editor, shown, picture), changed);
    }

    void pages_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<PageEdit>("edit");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("changed");
        // One empty edit is shared by the rows that change no text.
        const PageEdit none = [](TPaginaCatalogo&) {};
        // New rows reset the page to empty, because with no page shown it is compared with an
        // empty page.
        QTest::newRow("new, empty") << true << PageEdit([](TPaginaCatalogo& p) { p = {}; }) << false << false;
        // Slot H is index 7, the last of the eight slots.
        QTest::newRow("new, a code in slot H") << true << PageEdit([](TPaginaCatalogo& p) {
            p = {};
            p.riquadri[7][TRiquadro::Codice] = "H8";
        }) << false << true;
        QTest::newRow("new, a slot picture") << true << PageEdit([](TPaginaCatalogo& p) { p = {}; }) << true << true;
        QTest::newRow("shown, as loaded") << false << none << false << false;
        QTest::newRow("shown, a price retyped")
            << false << PageEdit([](TPaginaCatalogo& p) { p.riquadri[0][TRiquadro::Prezzo] = "€ 590,00"; }) << false
            << true;
        QTest::newRow("shown, slot E filled")
            << false << PageEdit([](TPaginaCatalogo& p) { p.riquadri[4][TRiquadro::Nome] = "Credenza"; }) << false
            << true;
        // Clearing slot A's whole record counts as a change against the stored page.
        QTest::newRow("shown, slot A emptied")
            << false << PageEdit([](TPaginaCatalogo& p) { p.riquadri[0] = {}; }) << false << true;
        QTest::newRow("shown, a slot picture") << false << none << true << true;
    }

    void pages()
    {
        QFETCH(bool, isNew);
        QFETCH(PageEdit, edit);
        QFETCH(bool, picture);
        QFETCH(bool, changed);
        RecordEditor<TPaginaCatalogo> editor;
        // Only rows for a shown page give the editor the stored page, at position 2.
        if (!isNew)
            editor.show(2, storedPage());
        TPaginaCatalogo shown = storedPage();
        edit(shown);
        QCOMPARE(UnsavedChanges::isChanged(editor, shown, picture), changed);
    }

    void aSaveMakesTheRecordUnchanged()
    {
        // After a save the window's record is what the file keeps, blanks and all.
        TestFolder folder;
        // This editor is built on the temporary folder, so save() has a place to write to.
        RecordEditor<TSchedaArredo> editor(folder.path());
        TSchedaArredo shown = storedCard();
        shown[TSchedaArredo::Nome] = QStringLiteral("  Divano letto  ");
        // The editor has shown nothing yet, so a filled card is a change against the blank one.
        QVERIFY(UnsavedChanges::isChanged(editor, shown, false));
        // After the save, the editor's reference is the saved card, including the blanks around
        // the name.
        QVERIFY(editor.save(shown).isSaved());
        QVERIFY(!UnsavedChanges::isChanged(editor, shown, false));
        // A field the save never saw changes the card again.
        shown[TSchedaArredo::Misure] = QStringLiteral("200 x 90");
        QVERIFY(UnsavedChanges::isChanged(editor, shown, false));
    }
};

// No GUI application is created, since none of these tests opens a window.
QTEST_GUILESS_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
