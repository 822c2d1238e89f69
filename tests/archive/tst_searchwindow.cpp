/*
 * Drives the archive search window as a user would: typing criteria, pressing Cerca or Enter,
 * finding inside the list, double clicking a line, and printing, all against archives written into
 * a fresh folder. open chooses the card opener from a mode tag before showing the window. search
 * types each criterion with typeText and then clicks Cerca. names, selectLine, selectedRow and
 * find read and drive the result list. Messages and print dialogs are queued on the fake desktop
 * services before the action that shows them, and cleanup destroys the window before
 * VERIFY_DESKTOP checks that fake.
 */
#include "archive/searchwindow.h"
#include "core/archivefile.h"
#include "core/fonts.h"
#include "core/summaryline.h"

#include "fakedesktopservices.h"
#include "pdfprobe.h"
#include "progressprobe.h"
#include "retype.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>

using F = TSchedaArredo;
using Criteria = QList<std::pair<QString, QString>>;

namespace {

// Each card has the price "100,00" and is not on offer, so only the name, category, producer, note
// and materials tell cards apart.
TSchedaArredo card(const QString& nome, const QString& categoria, const QString& produttore, const QString& note = {},
                   const QString& materiali = {})
{
    TSchedaArredo c;
    c[F::Nome] = nome;
    c[F::Categoria] = categoria;
    c[F::Produttore] = produttore;
    c[F::Prezzo] = u"100,00"_qs;
    c[F::Note] = note;
    c[F::Materiali] = materiali;
    c[F::Offerta] = F::NotOnOffer;
    return c;
}

// The message the window must show when the archive can be neither read nor created, word for
// word.
const QString AccessMessage =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

} // namespace

// The archive search window driven as a user does: criteria typed, Cerca, Trova, double click.
class TestSearchWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void search_data();
    void search();
    void tabOrderAndFocusFrames();
    void enterRunsTheSearch_data();
    void enterRunsTheSearch();
    void archiveOutOfReach();
    void missingArchiveListsNothing();
    void largeArchiveWithIncompleteTail();
    void largeArchiveShowsProgress_data();
    void largeArchiveShowsProgress();
    void failureDuringALongSearchEndsTheWait();
    void findInList();
    void findInEmptyList();
    void doubleClick_data();
    void doubleClick();
    void doubleClickWithoutSelection();
    void printsTheList();

private:
    void writeArchive(const QList<TSchedaArredo>& cards);
    // An archive of `count` kitchen chairs, "Sedia 0001" on.
    void writeChairs(int count);
    // The mode tag chooses the opener set before the window is shown; doubleClick_data lists which
    // tags lead to cards being handed on.
    SearchWindow* open(const QString& mode = u"cat_camere"_qs);
    void search(SearchWindow* w, const QList<std::pair<QString, QString>>& criteria = {});
    QStringList names(SearchWindow* w);
    void selectLine(SearchWindow* w, int row);
    void find(SearchWindow* w, const QString& text);
    int selectedRow(SearchWindow* w);

    std::unique_ptr<TestFolder> m_folder;
    FakeDesktopServices m_fake;
    std::unique_ptr<SearchWindow> m_window;
};

void TestSearchWindow::initTestCase() { Fonts::installSubstitutions(); }

void TestSearchWindow::init() { m_folder = std::make_unique<TestFolder>(); }

void TestSearchWindow::cleanup()
{
    m_window.reset();
    VERIFY_DESKTOP(m_fake);
}

void TestSearchWindow::writeArchive(const QList<TSchedaArredo>& cards)
{
    ArchiveFile file(m_folder->path());
    for (const TSchedaArredo& c : cards)
        file.append(c);
}

void TestSearchWindow::writeChairs(int count)
{
    QByteArray archive;
    for (int n = 1; n <= count; ++n)
        archive += card(u"Sedia %1"_qs.arg(n, 4, 10, QChar(u'0')), u"Cucina"_qs, u"Verdi"_qs).encode();
    m_folder->write(ArchiveFile::FileName, archive);
}

SearchWindow* TestSearchWindow::open(const QString& mode)
{
    m_window = std::make_unique<SearchWindow>(AppContext{&m_fake, m_folder->path()}, nullptr);
    m_window->setOpener(CardOpener::fromTag(mode));
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("search window not active");
    return m_window.get();
}

void TestSearchWindow::search(SearchWindow* w, const QList<std::pair<QString, QString>>& criteria)
{
    for (const auto& [edit, text] : criteria)
        typeText(w->findChild<QLineEdit*>(edit), text);
    QTest::mouseClick(w->findChild<QAbstractButton*>(u"btnCerca"_qs), Qt::LeftButton);
}

QStringList TestSearchWindow::names(SearchWindow* w)
{
    auto* list = w->findChild<QListView*>(u"lstRecords"_qs);
    QStringList out;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        out.append(list->model()->index(row, 0).data().toString().left(SummaryLine::NameWidth).trimmed());
    return out;
}

void TestSearchWindow::selectLine(SearchWindow* w, int row)
{
    auto* list = w->findChild<QListView*>(u"lstRecords"_qs);
    // Clicks the centre of the row's rectangle, as a user selecting that line would.
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

int TestSearchWindow::selectedRow(SearchWindow* w)
{
    const QModelIndexList rows = w->findChild<QListView*>(u"lstRecords"_qs)->selectionModel()->selectedIndexes();
    // Returns -1 when nothing is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TestSearchWindow::find(SearchWindow* w, const QString& text)
{
    auto* edit = w->findChild<QLineEdit*>(u"txtTrova"_qs);
    // Clearing first makes the typed text replace the old one; the Trova click then searches with
    // it.
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::mouseClick(w->findChild<QAbstractButton*>(u"btnTrova"_qs), Qt::LeftButton);
}

void TestSearchWindow::search_data()
{
    QTest::addColumn<Criteria>("criteria");
    // filled is what lblConta must show, that is the number of criteria that hold more than
    // blanks.
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QStringList>("expected");

    using C = Criteria;
    // With no criterion every card is listed, sorted, and "Èlite poltrona" sorts after the
    // unaccented names.
    QTest::newRow("no criterion, all in order")
        << C{} << "0"
        << QStringList{u"Armadio ante scorrevoli"_qs, u"Divano letto"_qs, u"Letto"_qs, u"Letto matrimoniale"_qs,
                       u"Èlite poltrona"_qs};
    // Matching ignores case for unaccented letters: "ARMADIO" finds "Armadio".
    QTest::newRow("partial name in capitals")
        << C{{u"txtNome"_qs, u"ARMADIO"_qs}} << "1" << QStringList{u"Armadio ante scorrevoli"_qs};
    QTest::newRow("two fields") << C{{u"txtCategoria"_qs, u"camera"_qs}, {u"txtProduttore"_qs, u"ROSSI"_qs}} << "2"
                                << QStringList{u"Armadio ante scorrevoli"_qs};
    // "letto" finds three names, but only Divano letto is also in Soggiorno.
    QTest::newRow("two fields, one misses") << C{{u"txtNome"_qs, u"letto"_qs}, {u"txtCategoria"_qs, u"soggiorno"_qs}}
                                            << "2" << QStringList{u"Divano letto"_qs};
    // Lowercase "è" does not find "Èlite": case is not folded for accented letters.
    QTest::newRow("accents are not folded") << C{{u"txtNome"_qs, u"è"_qs}} << "1" << QStringList{};
    QTest::newRow("accented capital as typed")
        << C{{u"txtNome"_qs, u"È"_qs}} << "1" << QStringList{u"Èlite poltrona"_qs};
    // "letto " with its blank matches inside "Letto matrimoniale" only; "Letto" and "Divano letto"
    // end right after the word.
    QTest::newRow("trailing blank") << C{{u"txtNome"_qs, u"letto "_qs}} << "1" << QStringList{u"Letto matrimoniale"_qs};
    // Blanks alone do not count as filled, yet their hit makes up for another criterion.
    QTest::newRow("blanks make up for a miss") << C{{u"txtNome"_qs, u"zzz"_qs}, {u"txtNote"_qs, u"  "_qs}} << "1"
                                               << QStringList{u"Armadio ante scorrevoli"_qs};
    QTest::newRow("only blanks list all") << C{{u"txtNote"_qs, u"  "_qs}} << "0"
                                          << QStringList{u"Armadio ante scorrevoli"_qs, u"Divano letto"_qs, u"Letto"_qs,
                                                         u"Letto matrimoniale"_qs, u"Èlite poltrona"_qs};
    // "legno" is found in Materiali and "Contenitore" in the note, both on the same card.
    QTest::newRow("materials and notes") << C{{u"txtMateriali"_qs, u"legno"_qs}, {u"txtNote"_qs, u"Contenitore"_qs}}
                                         << "2" << QStringList{u"Letto matrimoniale"_qs};
    // A criterion holding a character outside the code page matches no card.
    QTest::newRow("outside the code page matches nothing") << C{{u"txtNome"_qs, u"letto Ω"_qs}} << "1" << QStringList{};
    QTest::newRow("no match") << C{{u"txtProduttore"_qs, u"Verdi"_qs}} << "1" << QStringList{};
}

void TestSearchWindow::search()
{
    QFETCH(Criteria, criteria);
    QFETCH(QString, filled);
    QFETCH(QStringList, expected);

    writeArchive({
        card(u"Letto matrimoniale"_qs, u"Camera da letto"_qs, u"Arredi Bianchi"_qs, u"Con contenitore"_qs,
             u"Legno di noce"_qs),
        card(u"Armadio ante scorrevoli"_qs, u"Camera da letto"_qs, u"Mobilificio Rossi"_qs, u"Laccato  bianco"_qs),
        card(u"Èlite poltrona"_qs, u"Soggiorno"_qs, u"Arredi Bianchi"_qs),
        card(u"Divano letto"_qs, u"Soggiorno"_qs, u"Mobilificio Rossi"_qs, {}, u"Tessuto"_qs),
        card(u"Letto"_qs, u"Camera singola"_qs, u"Arredi Bianchi"_qs),
    });
    SearchWindow* w = open();
    search(w, criteria);

    // After a search the result panel replaces the start panel.
    QVERIFY(w->findChild<QWidget*>(u"panContainer"_qs)->isVisible());
    QVERIFY(!w->findChild<QWidget*>(u"panAvvio"_qs)->isVisible());
    QCOMPARE(names(w), expected);
    // lblConta shows the number of filled criteria.
    QCOMPARE(w->findChild<QLabel*>(u"lblConta"_qs)->text(), filled);
    // The count agrees with its noun.
    QCOMPARE(w->findChild<QLabel*>(u"lblTrovate"_qs)->text(),
             expected.size() == 1 ? u"Il presente riepilogo contiene 1 scheda."_qs
                                  : u"Il presente riepilogo contiene %1 schede."_qs.arg(expected.size()));
    // The focus moves to the find edit after the search.
    QVERIFY(w->findChild<QLineEdit*>(u"txtTrova"_qs)->hasFocus());
    QVERIFY(!w->findChild<QLabel*>(u"lblAttendere"_qs)->isVisible());
}

void TestSearchWindow::enterRunsTheSearch_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the name") << u"txtNome"_qs << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the notes") << u"txtNote"_qs << int(Qt::Key_Enter);
}

// Enter in any criterion searches as Cerca does, with what every criterion holds.
void TestSearchWindow::enterRunsTheSearch()
{
    QFETCH(QString, criterion);
    QFETCH(int, key);
    writeArchive({card(u"Divano letto"_qs, u"Soggiorno"_qs, u"Rossi"_qs), card(u"Letto"_qs, u"Notte"_qs, u"Rossi"_qs),
                  card(u"Armadio"_qs, u"Notte"_qs, u"Bianchi"_qs)});
    SearchWindow* w = open();
    // The category criterion is typed before Enter is pressed in a different edit, and it still
    // counts.
    QTest::keyClicks(w->findChild<QLineEdit*>(u"txtCategoria"_qs), u"notte"_qs);
    auto* edit = w->findChild<QLineEdit*>(criterion);
    edit->setFocus();
    // The keypad Enter is sent with KeypadModifier, as a real keypad sends it.
    QTest::keyClick(edit, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(w->findChild<QWidget*>(u"panContainer"_qs)->isVisible());
    // Only the two Notte cards are listed, sorted.
    QCOMPARE(names(w), (QStringList{u"Armadio"_qs, u"Letto"_qs}));
    QCOMPARE(w->findChild<QLabel*>(u"lblTrovate"_qs)->text(), u"Il presente riepilogo contiene 2 schede."_qs);
}

void TestSearchWindow::tabOrderAndFocusFrames()
{
    SearchWindow* w = open();
    const QStringList order = {u"txtNome"_qs,     u"txtCategoria"_qs, u"txtProduttore"_qs, u"txtComposizione"_qs,
                               u"txtVersioni"_qs, u"txtMateriali"_qs, u"txtMisure"_qs,     u"txtTempi"_qs,
                               u"txtServizi"_qs,  u"txtNote"_qs};
    // The frames are listed in tab order; their numbers do not follow that order.
    const QStringList frames = {u"effCampo01"_qs, u"effCampo02"_qs, u"effCampo09"_qs, u"effCampo10"_qs,
                                u"effCampo05"_qs, u"effCampo06"_qs, u"effCampo07"_qs, u"effCampo08"_qs,
                                u"effCampo03"_qs, u"effCampo04"_qs};
    // Tab walks the criteria; Enter in any of them searches.
    for (int at = 0; at < order.size(); ++at) {
        auto* edit = w->findChild<QLineEdit*>(order[at]);
        QVERIFY2(edit->hasFocus(), qPrintable(order[at]));
        for (int f = 0; f < frames.size(); ++f)
            QCOMPARE(w->findChild<QWidget*>(frames[f])->isVisible(), f == at);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // Before any search, the start panel is showing.
    QVERIFY(w->findChild<QWidget*>(u"panAvvio"_qs)->isVisible());
    // The wait text shows as the mouse goes down on Cerca.
    auto* cerca = w->findChild<QAbstractButton*>(u"btnCerca"_qs);
    QTest::mousePress(cerca, Qt::LeftButton);
    // The wait text appears on the press, before the click is complete, and the release hides it
    // again.
    QVERIFY(w->findChild<QLabel*>(u"lblAttendere"_qs)->isVisible());
    QTest::mouseRelease(cerca, Qt::LeftButton);
    QVERIFY(!w->findChild<QLabel*>(u"lblAttendere"_qs)->isVisible());
}

void TestSearchWindow::archiveOutOfReach()
{
    // A folder where the archive file should be: it can be neither opened nor created.
    QVERIFY(QDir(m_folder->path()).mkdir(ArchiveFile::FileName));
    SearchWindow* w = open();
    m_fake.expectMessage(DesktopServices::Message::Plain, AccessMessage);
    search(w, {{u"txtNome"_qs, u"letto"_qs}});
    // After the failure the start panel stays, and the typed criterion is kept.
    QVERIFY(w->findChild<QWidget*>(u"panAvvio"_qs)->isVisible());
    QVERIFY(!w->findChild<QWidget*>(u"panContainer"_qs)->isVisible());
    QCOMPARE(w->findChild<QLineEdit*>(u"txtNome"_qs)->text(), u"letto"_qs);
}

void TestSearchWindow::missingArchiveListsNothing()
{
    SearchWindow* w = open();
    search(w);
    QCOMPARE(names(w), QStringList());
    QCOMPARE(w->findChild<QLabel*>(u"lblTrovate"_qs)->text(), u"Il presente riepilogo contiene 0 schede."_qs);
    // After a search with no archive file, the archive file, if there is one, is empty.
    QCOMPARE(QFileInfo(m_folder->file(ArchiveFile::FileName)).size(), 0);
}

// Every whole card counts, however many; the bytes of an incomplete last record do not.
void TestSearchWindow::largeArchiveWithIncompleteTail()
{
    QByteArray archive;
    for (int n = 1; n <= 700; ++n)
        archive += card(u"Sedia %1"_qs.arg(n, 4, 10, QChar(u'0')), u"Cucina"_qs, u"Verdi"_qs).encode();
    // Only the first 1000 bytes of one more record are written, so the archive ends with part of a
    // record.
    archive += card(u"Sedia incompleta"_qs, u"Cucina"_qs, u"Verdi"_qs).encode().left(1000);
    m_folder->write(ArchiveFile::FileName, archive);
    SearchWindow* w = open();
    search(w, {{u"txtCategoria"_qs, u"CUCINA"_qs}});
    const QStringList found = names(w);
    // All 700 whole cards match "CUCINA"; the partial record is not listed.
    QCOMPARE(found.size(), 700);
    QCOMPARE(found.first(), u"Sedia 0001"_qs);
    QCOMPARE(found.last(), u"Sedia 0700"_qs);
}

void TestSearchWindow::largeArchiveShowsProgress_data() { progressRows(); }

// A search of a large archive shows the count of cards read, with the rest of the window
// waiting, and can be stopped: the list then holds what was found until then.
void TestSearchWindow::largeArchiveShowsProgress()
{
    QFETCH(bool, stop);
    writeChairs(2400);
    SearchWindow* w = open();
    ProgressSeen seen;
    watchProgress(
        this, [this] { return m_window.get(); }, seen, u"txtNome"_qs, stop);
    search(w, {{u"txtCategoria"_qs, u"cucina"_qs}});
    VERIFY_PROGRESS_SHOWN(seen, u"Schede lette: 0 di 2400"_qs);
    QVERIFY(progressEnded(w, u"txtNome"_qs));
    // A stopped search shows no lines in this run; a finished one lists all 2400 chairs.
    QCOMPARE(names(w).size(), stop ? 0 : 2400);
    QCOMPARE(w->findChild<QLabel*>(u"lblTrovate"_qs)->text(),
             u"Il presente riepilogo contiene %1 schede."_qs.arg(stop ? 0 : 2400));
}

// The archive cut short under a running search: the failure is reported, and the wait
// cursor and the progress strip are gone.
void TestSearchWindow::failureDuringALongSearchEndsTheWait()
{
    writeChairs(2400);
    SearchWindow* w = open();
    const QString path = m_folder->file(ArchiveFile::FileName);
    ProgressSeen seen;
    watchProgress(
        this, [this] { return m_window.get(); }, seen, u"txtNome"_qs, false);
    // The timer fires only once the search has started reading, and empties the archive under it.
    QTimer::singleShot(0, this, [path] { QFile::resize(path, 0); });
    m_fake.expectMessage(DesktopServices::Message::Plain, AccessMessage);
    search(w, {{u"txtCategoria"_qs, u"cucina"_qs}});
    // The wait cursor was seen before the failure ended the search.
    QVERIFY(seen.waitCursor);
    QVERIFY(progressEnded(w, u"txtNome"_qs));
    // The window goes back to its start panel after the failure message.
    QVERIFY(w->findChild<QWidget*>(u"panAvvio"_qs)->isVisible());
}

void TestSearchWindow::findInList()
{
    writeArchive({card(u"Armadio"_qs, u"Notte"_qs, u"Rossi"_qs), card(u"Divano letto"_qs, u"Giorno"_qs, u"Rossi"_qs),
                  card(u"Libreria"_qs, u"Giorno"_qs, u"Verdi"_qs), card(u"Letto"_qs, u"Notte"_qs, u"Verdi"_qs)});
    SearchWindow* w = open();
    search(w);
    // The list is sorted by name, whatever the order in the file.
    QCOMPARE(names(w), (QStringList{u"Armadio"_qs, u"Divano letto"_qs, u"Letto"_qs, u"Libreria"_qs}));

    // "LETTO" matches rows 1 and 2 whatever the case; the first search with a new text starts from
    // the top.
    find(w, u"LETTO"_qs); // a new text starts from the top
    QCOMPARE(selectedRow(w), 1);
    QTest::mouseClick(w->findChild<QAbstractButton*>(u"btnTrova"_qs), Qt::LeftButton);
    QCOMPARE(selectedRow(w), 2);
    QTest::mouseClick(w->findChild<QAbstractButton*>(u"btnTrova"_qs), Qt::LeftButton);
    QCOMPARE(selectedRow(w), 1); // wraps around
    // Find looks at the whole line: "verdi" is the producer of Letto (row 2) and of Libreria (row
    // 3), and searching from the top finds row 2.
    find(w, u"verdi"_qs);
    QCOMPARE(selectedRow(w), 2);
    find(w, u"nowhere"_qs); // not found: selection stays, no message
    QCOMPARE(selectedRow(w), 2);
    find(w, u"libreria"_qs); // found only in the selected line: it stays selected
    QCOMPARE(selectedRow(w), 3);
    QTest::mouseClick(w->findChild<QAbstractButton*>(u"btnTrova"_qs), Qt::LeftButton);
    QCOMPARE(selectedRow(w), 3);

    // Enter in the find edit moves to Trova without finding; Enter there finds.
    auto* edit = w->findChild<QLineEdit*>(u"txtTrova"_qs);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, u"armadio"_qs);
    QTest::keyClick(edit, Qt::Key_Return);
    // Enter in the find edit only moves the focus to Trova; the selection stays on row 3.
    QVERIFY(w->findChild<QAbstractButton*>(u"btnTrova"_qs)->hasFocus());
    QCOMPARE(selectedRow(w), 3);
    QTest::keyClick(w->findChild<QAbstractButton*>(u"btnTrova"_qs), Qt::Key_Return);
    // Enter on Trova finds "armadio" on row 0.
    QCOMPARE(selectedRow(w), 0);
}

void TestSearchWindow::findInEmptyList()
{
    SearchWindow* w = open();
    // A search that finds nothing leaves the list empty before Find is tried.
    search(w, {{u"txtNome"_qs, u"nothing"_qs}});
    m_fake.expectMessage(DesktopServices::Message::Plain,
                         u"Ricerca non applicabile: la lista non contiene nessuna voce."_qs);
    find(w, u"x"_qs);
}

void TestSearchWindow::doubleClick_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("opens");
    // The mode tags as the tests use them: blanks around a tag are ignored, case is not, tags from
    // arredo_a to arredo_h are accepted, and arredo_i and an empty tag are not.
    QTest::newRow("card window") << "cat_camere" << true;
    QTest::newRow("slot A") << "arredo_a" << true;
    QTest::newRow("slot H, blanks around") << " arredo_h " << true;
    QTest::newRow("capital letter") << "arredo_C" << false;
    QTest::newRow("no slot I") << "arredo_i" << false;
    QTest::newRow("no mode") << "" << false;
}

// Two cards share one line: both are handed on in file order, so the later one wins.
void TestSearchWindow::doubleClick()
{
    QFETCH(QString, mode);
    QFETCH(bool, opens);
    TSchedaArredo first = card(u"Sedia"_qs, u"Cucina"_qs, u"Verdi"_qs, u"Faggio"_qs);
    TSchedaArredo second = first;
    second[F::Misure] = u"45 x 50"_qs;
    // Both Sedia cards share one summary line, since Misure is not part of it; they sit at records
    // 2 and 4 of the file.
    writeArchive(
        {card(u"Armadio"_qs, u"Notte"_qs, u"Rossi"_qs), first, card(u"Tavolo"_qs, u"Cucina"_qs, u"Verdi"_qs), second});
    SearchWindow* w = open(mode);
    QSignalSpy chosen(w, &SearchWindow::cardChosen);
    search(w);
    auto* list = w->findChild<QListView*>(u"lstRecords"_qs);
    // The two Sedia cards give two identical lines, sorted between Armadio and Tavolo.
    QCOMPARE(names(w), (QStringList{u"Armadio"_qs, u"Sedia"_qs, u"Sedia"_qs, u"Tavolo"_qs}));
    // A double click as the mouse makes it: a press that selects the line, then the double click.
    const QPoint line = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);

    // The window closes as accepted even when its opener hands nothing on.
    QVERIFY(!w->isVisible());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    if (!opens) {
        QCOMPARE(chosen.size(), 0);
        return;
    }
    QCOMPARE(chosen.size(), 2);
    // Every card with the clicked line is handed on with its record number: 2, then 4.
    QCOMPARE(chosen[0][0].toInt(), 2);
    QCOMPARE(chosen[0][1].value<TSchedaArredo>(), first);
    QCOMPARE(chosen[1][0].toInt(), 4);
    QCOMPARE(chosen[1][1].value<TSchedaArredo>(), second);
    QCOMPARE(list->model()->rowCount(), 0); // the list is emptied on close
}

void TestSearchWindow::doubleClickWithoutSelection()
{
    writeArchive({card(u"Armadio"_qs, u"Notte"_qs, u"Rossi"_qs)});
    SearchWindow* w = open();
    QSignalSpy chosen(w, &SearchWindow::cardChosen);
    search(w);
    auto* list = w->findChild<QListView*>(u"lstRecords"_qs);
    // (40, 200) lies below the only line, so the press selects nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, 200)); // below the only line
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, 200));
    // The double click still closes the window, but hands no card on.
    QVERIFY(!w->isVisible());
    QCOMPARE(chosen.size(), 0);
}

// Stampa prints the found lines; the window stays open and a cancelled dialog prints nothing.
void TestSearchWindow::printsTheList()
{
    writeArchive({card(u"Armadio"_qs, u"Notte"_qs, u"Rossi"_qs), card(u"Letto"_qs, u"Notte"_qs, u"Verdi"_qs)});
    SearchWindow* w = open();
    search(w, {{u"txtNome"_qs, u"letto"_qs}});
    // Only the Letto line is in the list that will be printed.
    QCOMPARE(w->lines(), QStringList{SummaryLine::of(card(u"Letto"_qs, u"Notte"_qs, u"Verdi"_qs))});
    const QString pdf = m_folder->file(u"riepilogo.pdf"_qs);
    const auto toPdf = [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    auto* stampa = w->findChild<QAbstractButton*>(u"btnStampa"_qs);
    // A cancelled dialog writes no file.
    m_fake.expectPrintDialog(false, toPdf);
    QTest::mouseClick(stampa, Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(pdf));
    m_fake.expectPrintDialog(true, toPdf);
    QTest::mouseClick(stampa, Qt::LeftButton);
    QVERIFY(m_folder->read(u"riepilogo.pdf"_qs).startsWith("%PDF"));
    const QString printed = PdfProbe::text(pdf);
    QVERIFY(printed.contains(u"Riepilogo arredi in archivio"_qs));
    // The printout holds the found line only, not the card that the search left out.
    QVERIFY(printed.contains(u"Letto"_qs) && !printed.contains(u"Armadio"_qs));
    QVERIFY(w->isVisible());
}

QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
