/*
 * Drives the export window through its grid and its Esporta button against a fresh folder, and
 * compares the spreadsheet file it writes byte for byte with pieces assembled here. Head and Tail
 * are the fixed start and end of the file; card builds numbered cards whose every cell names its
 * field and card, and row and cells turn such a card into its expected row, so a whole file can be
 * predicted and compared. Each test gets a new TestFolder from init. Before clicking, a test
 * queues on the fake desktop services the questions and messages the window must show, with their
 * answers. cleanup destroys the window first and then lets VERIFY_DESKTOP check the fake.
 */
#include "archive/exporthelp.h"
#include "archive/exportwindow.h"
#include "core/archivefile.h"
#include "core/fonts.h"
#include "core/programfolder.h"

#include "fakedesktopservices.h"
#include "filesizelimit.h"
#include "progressprobe.h"
#include "testfolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using F = TSchedaArredo;

namespace {

// The file's pieces as they must appear, one after the other with no line break.
const QByteArray Head =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Archivio Arredi</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head><body><table x:str><tr>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Nome</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Categoria</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Produttore</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Composizione</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Versioni disponibili</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=350>Materiali</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=350>Misure</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Tempi di consegna</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=350>Servizi inclusi</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Spese accessorie</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=400>Note</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=200>Prezzo</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=180>Offerta</td>"
    "</tr>";
const QByteArray Tail = "</table></body></html>";

// Builds one expected data row: each cell wrapped in a plain left-aligned td, in the given order,
// with nothing between them; for example {"a","b"} gives <tr><td style="text-align:
// left;">a</td><td style="text-align: left;">b</td></tr>.
QByteArray row(const QList<QByteArray>& cells)
{
    QByteArray out = "<tr>";
    for (const QByteArray& cell : cells)
        out += "<td style=\"text-align: left;\">" + cell + "</td>";
    return out + "</tr>";
}

// Fills each field with "f<field>c<n>", so every exported cell shows which field and card it came
// from; for example field 0 (Nome) of card 2 reads "f0c2". Odd n are on offer and even n are not.
TSchedaArredo card(int n)
{
    TSchedaArredo c;
    // Walks the field indices as plain ints, so it relies on Nome through Prezzo being
    // consecutive.
    for (int f = F::Nome; f <= F::Prezzo; ++f)
        c.fields[f] = QStringLiteral("f%1c%2").arg(f).arg(n);
    c[F::Offerta] = n % 2 ? F::OnOffer : F::NotOnOffer;
    c[F::File01] = u"scheda.pdf"_qs; // attachments are not exported
    return c;
}

// Gives the expected cell bytes of a card in file column order. The text fields are converted to
// Latin-1, which only matches because card() fills them with ASCII. The offer column becomes the
// Windows-1252 bytes of the on-offer word, or "No".
QList<QByteArray> cells(const TSchedaArredo& c)
{
    QList<QByteArray> out;
    for (int f = F::Nome; f <= F::Offerta; ++f)
        out.append(f == F::Offerta ? (c[F::Offerta] == F::OnOffer ? QByteArray("S\xEC") : QByteArray("No"))
                                   : c.fields[f].toLatin1());
    return out;
}

// What the window asks and says, word for word.
const QString AskExport = QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                                         "numero di schede presenti in archivio.\r\n\r\n"
                                         "Si vuole esportare i dati adesso?");
const QString AskOpen =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString ExportFailed = QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                            "Accertarsi che il file di Excel non sia già aperto.");

} // namespace

// The export window: its grid, and the file written piece by piece and byte by byte.
class TestExportWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void gridShowsTheArchive();
    void exportWritesExactFile();
    void emptyArchive();
    void textsArriveIntact();
    void editedCellsReachTheFileOnly();
    void formulasStayText();
    void answers_data();
    void answers();
    void exportFailure_data();
    void exportFailure();
    void archiveOutOfReachIsSilent();
    void statusLineAndHelpTopic();
    void largeArchiveShowsProgress_data();
    void largeArchiveShowsProgress();

private:
    void writeArchive(const QList<TSchedaArredo>& cards);
    ExportWindow* open();
    void exportAnswering(bool first, bool second);
    // The path that the tests compare with the file handed to the fake for opening, and whose
    // existence they check.
    QString exportPath() const { return ProgramFolder::spreadsheetExport(m_folder->path()); }

    // Recreated by init for every test, so no archive or export carries over from one test to the
    // next.
    std::unique_ptr<TestFolder> m_folder;
    // Records the files the window asks to open, answers the questions queued with expectMessage,
    // and is checked in cleanup.
    FakeDesktopServices m_fake;
    // Owned by the test, so cleanup can destroy the window at a chosen moment and a test can
    // replace it with a new one.
    std::unique_ptr<ExportWindow> m_window;
};

// Runs once, before any window is built, so every grid and every printed page uses the same
// substituted fonts.
void TestExportWindow::initTestCase() { Fonts::installSubstitutions(); }

void TestExportWindow::init() { m_folder = std::make_unique<TestFolder>(); }

void TestExportWindow::cleanup()
{
    // The window goes first, so the fake's expectations are verified only once nothing can still
    // call it.
    m_window.reset();
    VERIFY_DESKTOP(m_fake);
}

void TestExportWindow::writeArchive(const QList<TSchedaArredo>& cards)
{
    // The ArchiveFile lives only in this scope, so the archive is written and closed before any
    // window reads it.
    ArchiveFile file(m_folder->path());
    for (const TSchedaArredo& c : cards)
        file.append(c);
}

ExportWindow* TestExportWindow::open()
{
    // The context points the window at the fake services and the test folder. It has no parent
    // widget, so m_window alone owns it.
    m_window = std::make_unique<ExportWindow>(AppContext{&m_fake, m_folder->path()}, nullptr);
    m_window->show();
    m_window->activateWindow();
    // A window that fails to become active only warns here; the focus checks that come later fail
    // instead.
    if (!QTest::qWaitForWindowActive(m_window.get()))
        qWarning("export window not active");
    return m_window.get();
}

void TestExportWindow::exportAnswering(bool first, bool second)
{
    // Questions are queued in the order the window asks them: first whether to export, then
    // whether to open the file. The second is queued only when the first is answered yes, because
    // a no ends the exchange.
    m_fake.expectMessage(DesktopServices::Message::Question, AskExport, first);
    if (first)
        m_fake.expectMessage(DesktopServices::Message::Question, AskOpen, second);
    // The tests read the file right after this click returns, so the whole exchange has run by
    // then.
    QTest::mouseClick(m_window->findChild<QAbstractButton*>(u"cmdEsporta"_qs), Qt::LeftButton);
}

void TestExportWindow::gridShowsTheArchive()
{
    TSchedaArredo padded = card(2);
    writeArchive({card(1), padded, card(3)});
    ExportWindow* w = open();
    auto* grid = w->findChild<QTableView*>(u"grdRecords"_qs);
    QAbstractItemModel* model = grid->model();
    // Three cards in the archive give three grid rows.
    QCOMPARE(model->rowCount(), 3);
    // Fourteen columns: a numbering column "N." and then the 13 columns that also appear in the
    // file.
    QCOMPARE(model->columnCount(), 14);
    // clang-format off
    const QStringList headers = {u"N."_qs,        u"Nome"_qs,     u"Categoria"_qs,         u"Produttore"_qs,
                                 u"Composizione"_qs, u"Versioni disponibili"_qs, u"Materiali"_qs, u"Misure"_qs,
                                 u"Tempi di consegna"_qs, u"Servizi inclusi"_qs, u"Spese accessorie"_qs,
                                 u"Note"_qs,      u"Prezzo"_qs,   u"In offerta"_qs};
    // clang-format on
    const QList<int> widths = {60, 250, 250, 250, 300, 300, 300, 300, 250, 300, 250, 350, 150, 120};
    for (int c = 0; c < 14; ++c) {
        QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headers[c]);
        QCOMPARE(grid->columnWidth(c), widths[c]);
        // Only column 6 (Materiali) and column 11 (Note) accept edits.
        const bool editable = c == 6 || c == 11;
        QCOMPARE(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable), editable);
    }
    for (int r = 0; r < 3; ++r) {
        // Column 0 numbers the rows from 1. Column 1 is Nome, so row 0 shows "f0c1".
        QCOMPARE(model->index(r, 0).data().toString(), QString::number(r + 1));
        QCOMPARE(model->index(r, 1).data().toString(), u"f0c%1"_qs.arg(r + 1));
        // Row 0 holds card 1, which is odd and therefore on offer, so it shows "Sì". Row 1 holds
        // card 2 and shows "No".
        QCOMPARE(model->index(r, 13).data().toString(), r % 2 ? u"No"_qs : u"Sì"_qs);
    }
    QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 21);
}

void TestExportWindow::exportWritesExactFile()
{
    const QList<TSchedaArredo> cards = {card(1), card(2), card(3)};
    writeArchive(cards);
    open();
    exportAnswering(true, true);

    const QString path = exportPath();
    // The window hands the path to the fake for opening wrapped in double quotes.
    QCOMPARE(m_fake.opened, QStringList{u"\""_qs + path + u"\""_qs});
    QCOMPARE(m_window->findChild<QLabel*>(u"panInfo"_qs)->text(), u"Archivio esportato nel file "_qs + path);
    const QByteArray file = m_folder->read(u"Archivio_Arredi.xls"_qs);
    QVERIFY(file.startsWith(Head));
    QVERIFY(file.endsWith(Tail));
    QCOMPARE(file, Head + row(cells(cards[0])) + row(cells(cards[1])) + row(cells(cards[2])) + Tail);
    // The whole file sits on one line, with no CR or LF anywhere.
    QVERIFY(!file.contains('\n'));
    QVERIFY(!file.contains('\r'));
    // The file starts straight with the html tag, with no UTF-8 byte order mark before it.
    QVERIFY(!file.startsWith("\xEF\xBB\xBF"));
    QVERIFY(file.contains("<td style=\"text-align: left;\">S\xEC</td></tr>"));
    // One header row and three data rows.
    QCOMPARE(file.count("<tr>"), 4);
    // 3 cards times 13 cells. Header cells carry a bold style, so this plain-style count leaves
    // them out.
    QCOMPARE(file.count("<td style=\"text-align: left;\">"), 3 * 13);
}

void TestExportWindow::emptyArchive()
{
    ExportWindow* w = open();
    // With no archive file at all, the grid opens empty.
    QCOMPARE(w->findChild<QTableView*>(u"grdRecords"_qs)->model()->rowCount(), 0);
    exportAnswering(true, false);
    // An empty grid still exports a valid file: the head, no data rows, then the tail.
    QCOMPARE(m_folder->read(u"Archivio_Arredi.xls"_qs), Head + Tail);
    QVERIFY(m_fake.opened.isEmpty());
}

// "&", "<" and ">" go out as entities, so the sheet shows the stored text; Windows-1252
// letters go out as their single bytes.
void TestExportWindow::textsArriveIntact()
{
    TSchedaArredo c = card(1);
    c[F::Note] = u"<Nuovo> & usato"_qs;
    c[F::Nome] = u"Comò città €"_qs;
    writeArchive({c});
    open();
    exportAnswering(true, false);
    const QByteArray file = m_folder->read(u"Archivio_Arredi.xls"_qs);
    QVERIFY(file.contains("<td style=\"text-align: left;\">&lt;Nuovo&gt; &amp; usato</td>"));
    // Each of the three non-ASCII letters is written as one byte, not as a multi-byte UTF-8
    // sequence.
    QVERIFY(file.contains("<td style=\"text-align: left;\">Com\xF2 citt\xE0 \x80</td>"));
}

void TestExportWindow::editedCellsReachTheFileOnly()
{
    writeArchive({card(1), card(2)});
    ExportWindow* w = open();
    auto* grid = w->findChild<QTableView*>(u"grdRecords"_qs);
    // Edit a Materiali cell as a user does, and leave the edit open while exporting.
    const QModelIndex cell = grid->model()->index(1, 6);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // The in-place editor that edit() opened has taken the focus.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    // The leading and trailing blanks typed here must not reach the file.
    QTest::keyClicks(editor, u"  Rovere & ferro "_qs);
    // Ω is sent as text with no key code, so it reaches the editor as a typed character.
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, u"Ω"_qs, Qt::NoModifier);
    exportAnswering(true, false);

    const QByteArray file = m_folder->read(u"Archivio_Arredi.xls"_qs);
    // Trimmed, escaped, and a character beyond the code page as a character reference.
    QVERIFY(file.contains("<td style=\"text-align: left;\">Rovere &amp; ferro &#937;</td>"));
    // Card 1's Materiali cell is unchanged. Grid column 6 is field 5, because of the numbering
    // column, hence "f5c1".
    QVERIFY(file.contains("<td style=\"text-align: left;\">f5c1</td>"));
    // The stored second card still equals card(2), so the edit changed the exported file and never
    // the archive.
    QCOMPARE(ArchiveFile(m_folder->path()).read(2), card(2));

    // A new window shows the stored text again.
    m_window.reset();
    w = open();
    // The fresh grid reads "f5c2" from the archive, not the edited text.
    QCOMPARE(w->findChild<QTableView*>(u"grdRecords"_qs)->model()->index(1, 6).data().toString(), u"f5c2"_qs);
}

// A note typed as "=1+1" is a note, not a formula: its cell is marked as text for the
// spreadsheet programs, every other cell stays as it was.
void TestExportWindow::formulasStayText()
{
    TSchedaArredo c = card(1);
    c[F::Nome] = u"=SOMMA(1;2)"_qs;
    c[F::Note] = u"=1+1"_qs;
    c[F::Categoria] = u"+1+1"_qs;
    // A comma decimal is left as it is, without the text marker.
    c[F::Prezzo] = u"1250,00"_qs;
    writeArchive({c});
    ExportWindow* w = open();
    auto* grid = w->findChild<QTableView*>(u"grdRecords"_qs);
    // An edit made through the model, with no editor open, must be marked as text and escaped too.
    grid->model()->setData(grid->model()->index(0, 6), u"=2*3 & <x>"_qs);
    exportAnswering(true, false);

    const QByteArray file = m_folder->read(u"Archivio_Arredi.xls"_qs);
    // The marker set on cells that begin with "=": a text number format and an sdnum attribute.
    const QByteArray text = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
    QVERIFY(file.contains(text + "=SOMMA(1;2)</td>"));
    QVERIFY(file.contains(text + "=1+1</td>"));
    QVERIFY(file.contains(text + "=2*3 &amp; &lt;x&gt;</td>"));
    // Exactly three cells begin with "=": Nome, Note and the edited Materiali.
    QCOMPARE(file.count(text), 3);
    // A leading "+" does not get the marker.
    QVERIFY(file.contains("<td style=\"text-align: left;\">+1+1</td>"));
    QVERIFY(file.contains("<td style=\"text-align: left;\">1250,00</td>"));
    // The 13 cells of the card minus the three marked ones leave 10 plain cells.
    QCOMPARE(file.count("<td style=\"text-align: left;\">"), 10);

    // LibreOffice Calc, where installed, shows the texts as typed.
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
    // The checks on the file above have already run when this part is skipped.
    if (soffice.isEmpty())
        QSKIP("LibreOffice is not installed");
    // A throwaway user profile, passed through -env:UserInstallation, keeps soffice away from any
    // existing profile.
    QTemporaryDir profile;
    QProcess convert;
    convert.setWorkingDirectory(m_folder->path());
    convert.start(soffice, {u"-env:UserInstallation=file://"_qs + profile.path(), u"--headless"_qs, u"--convert-to"_qs,
                            u"csv"_qs, u"--outdir"_qs, profile.path(), exportPath()});
    // Waits at most 300000 ms, that is five minutes, for the conversion.
    QVERIFY(convert.waitForFinished(300000));
    QFile csv(profile.path() + u"/Archivio_Arredi.csv"_qs);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QVERIFY(lines.size() >= 2);
    // In the CSV, Nome and Categoria come first, separated by commas.
    const QByteArray card1 = lines[1];
    QVERIFY2(card1.startsWith("=SOMMA(1;2),+1+1,"), card1.constData());
    QVERIFY2(card1.contains(",=2*3 & <x>,"), card1.constData());
    QVERIFY2(card1.contains(",=1+1,"), card1.constData());
}

void TestExportWindow::answers_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::newRow("no to export") << false << false;
    QTest::newRow("no to open") << true << false;
    QTest::newRow("yes to both") << true << true;
}

void TestExportWindow::answers()
{
    QFETCH(bool, first);
    QFETCH(bool, second);
    writeArchive({card(1)});
    open();
    exportAnswering(first, second);
    // The file exists only when the first question was answered yes.
    QCOMPARE(QFileInfo::exists(exportPath()), first);
    // The file is opened once, and only when both questions were answered yes.
    QCOMPARE(m_fake.opened.size(), first && second ? 1 : 0);
    // No answer closes the window.
    QVERIFY(m_window->isVisible());
}

void TestExportWindow::exportFailure_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<int>("cards");
    // A folder with the export's name can be neither replaced nor written to.
    QTest::newRow("a folder in the file's place") << false << 40;
    // Files below and above a 16 KiB write buffer, the disk full 100 bytes short of them.
    QTest::newRow("disk full, small export") << true << 1;
    QTest::newRow("disk full, large export") << true << 40;
}

// Any failure shows the message, and an earlier export stays as it was.
void TestExportWindow::exportFailure()
{
    QFETCH(bool, fullDisk);
    QFETCH(int, cards);
    QList<TSchedaArredo> archive;
    for (int n = 1; n <= cards; ++n)
        archive.append(card(n));
    writeArchive(archive);
    open();
    qint64 size = 0;
    const QByteArray earlier = "earlier export";
    if (fullDisk) {
        // A first export that succeeds measures the size that the second export will also need.
        exportAnswering(true, false);
        size = QFileInfo(exportPath()).size();
        // Checks that the two cases really lie on either side of 16384 bytes: 1 card below it, 40
        // cards above it.
        QVERIFY(cards == 1 ? size < 16384 : size > 16384);
        // A marker content shows whether the failed export touched the earlier file.
        m_folder->write(u"Archivio_Arredi.xls"_qs, earlier);
    } else {
        QVERIFY(QDir(m_folder->path()).mkdir(u"Archivio_Arredi.xls"_qs));
    }

    m_fake.expectMessage(DesktopServices::Message::Question, AskExport, true);
    m_fake.expectMessage(DesktopServices::Message::Plain, ExportFailed);
    {
        // While limit is in scope, files are capped at 100 bytes below the measured size, so the
        // same export cannot be completed. RLIM_INFINITY sets no cap when a folder blocks the path
        // instead.
        const FileSizeLimit limit(fullDisk ? rlim_t(size - 100) : RLIM_INFINITY);
        QTest::mouseClick(m_window->findChild<QAbstractButton*>(u"cmdEsporta"_qs), Qt::LeftButton);
    }

    // The failed write left the earlier export byte for byte as it was.
    if (fullDisk)
        QCOMPARE(m_folder->read(u"Archivio_Arredi.xls"_qs), earlier);
    else
        QVERIFY(QFileInfo(exportPath()).isDir());
    // Apart from the export and Catalogo_Camere.pro, no file is left in the folder, hidden or not.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             fullDisk ? QStringList({u"Archivio_Arredi.xls"_qs, u"Catalogo_Camere.pro"_qs})
                      : QStringList({u"Catalogo_Camere.pro"_qs}));
    QVERIFY(m_window->isVisible());
    QVERIFY(m_fake.opened.isEmpty());
}

void TestExportWindow::archiveOutOfReachIsSilent()
{
    // A folder under the archive's name makes the archive impossible to read.
    QVERIFY(QDir(m_folder->path()).mkdir(ArchiveFile::FileName));
    ExportWindow* w = open();
    // The grid stays empty and no message is expected, so the failure goes unreported.
    QCOMPARE(w->findChild<QTableView*>(u"grdRecords"_qs)->model()->rowCount(), 0);
}

void TestExportWindow::statusLineAndHelpTopic()
{
    ExportWindow* w = open();
    auto* info = w->findChild<QLabel*>(u"panInfo"_qs);
    QCOMPARE(info->text(), u"Esportazione archivio in Microsoft Excel."_qs);
    const QList<std::pair<QString, QString>> hints = {
        {u"cmdEsporta"_qs, u"Esporta l'archivio in formato Microsoft Excel."_qs},
        {u"cmdGuida"_qs, u"Visualizza la pagina della guida sensibile al contesto."_qs},
        {u"cmdEsci"_qs, u"Esci da questo ambiente di lavoro."_qs},
    };
    for (const auto& [button, hint] : hints) {
        // Hovering over a button shows its hint; moving onto the grid clears the status line. QTRY
        // waits because the text changes through events.
        QTest::mouseMove(w->findChild<QWidget*>(button));
        QTRY_COMPARE(info->text(), hint);
        QTest::mouseMove(w->findChild<QTableView*>(u"grdRecords"_qs)->viewport());
        QTRY_COMPARE(info->text(), QString());
    }
    // The help topic has a title and three paragraphs; the first two are only checked by their
    // start.
    const HelpTopic topic = ExportHelp::topic();
    QCOMPARE(topic.title, u"Esportazione catalogo beni di arredo in Microsoft Excel"_qs);
    QCOMPARE(topic.paragraphs.size(), 3);
    QVERIFY(topic.paragraphs[0].startsWith(u"Il pulsante Esporta archivio consente di esportare l'archivio dei beni "
                                           u"di arredo in un foglio di lavoro di Microsoft Excel"_qs));
    QVERIFY(topic.paragraphs[1].startsWith(u"Dopo aver aperto la finestra contenente la griglia dei dati, bisogna "
                                           u"fare clic sull'icona di Excel."_qs));
    QCOMPARE(topic.paragraphs[2], u"A questo punto è sufficiente salvare il file sul proprio disco fisso "
                                  u"assegnandogli un nome qualsiasi."_qs);
    QTest::mouseClick(w->findChild<QAbstractButton*>(u"cmdEsci"_qs), Qt::LeftButton);
    // Esci hides the window.
    QVERIFY(!w->isVisible());
}

// The rows come from progressRows and supply the stop column read below.
void TestExportWindow::largeArchiveShowsProgress_data() { progressRows(); }

// Filling the grid from a large archive shows the count of cards read and can be stopped;
// a grid holding only part of the archive is not offered for export: the window closes.
void TestExportWindow::largeArchiveShowsProgress()
{
    QFETCH(bool, stop);
    QByteArray archive;
    for (int n = 1; n <= 2000; ++n)
        archive += card(n).encode();
    m_folder->write(ArchiveFile::FileName, archive);
    ProgressSeen seen;
    watchProgress(
        this, [this] { return m_window.get(); }, seen, u"cmdEsporta"_qs, stop);
    ExportWindow* w = open();
    // The first count shown is 0 of the 2000 cards.
    VERIFY_PROGRESS_SHOWN(seen, u"Schede lette: 0 di 2000"_qs);
    QVERIFY(progressEnded(w, u"cmdEsporta"_qs));
    if (stop) {
        QTRY_VERIFY(!w->isVisible());
        // A stopped fill closes the window as rejected.
        QCOMPARE(w->result(), int(QDialog::Rejected));
    } else {
        QCOMPARE(w->findChild<QTableView*>(u"grdRecords"_qs)->model()->rowCount(), 2000);
        QVERIFY(w->isVisible());
    }
    // Neither case writes an export file.
    QVERIFY(!QFileInfo::exists(ProgramFolder::spreadsheetExport(m_folder->path())));
}

QTEST_MAIN(TestExportWindow)
#include "tst_exportwindow.moc"
