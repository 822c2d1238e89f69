/*
 * Tests ExportGridModel, which loads an archive folder's cards into a 14-column table, and
 * SpreadsheetExport::appendRow, which writes one table row as an HTML table row of 13 cells in
 * Windows-1252 bytes. The table shows trimmed stored texts and accepts edits in only two columns,
 * keeping them in memory. The export escapes markup and line breaks, writes characters outside the
 * code page as numeric references, and marks cells that begin with = as text. Each test writes raw
 * archive bytes into a fresh TestFolder, loads it and inspects the table or the exported row.
 */
#include "core/archivefile.h"
#include "core/cp1252.h"
#include "core/exportgridmodel.h"
#include "core/spreadsheetexport.h"
#include "core/storageerror.h"

#include "testfolder.h"
#include "testrecords.h"

#include <QDir>
#include <QTest>

using F = TSchedaArredo;

namespace {

// Indexes into ExportGridModel::Columns. Column 0 holds the row number, which the export leaves
// out, so 14 table columns give 13 cells and table column c is cell c - 1.
constexpr int NomeColumn = 1;
constexpr int MaterialiColumn = 6; // editable
constexpr int NoteColumn = 11;     // editable
constexpr int PrezzoColumn = 12;

const QByteArray Cell = "<td style=\"text-align: left;\">";
// The extra attributes mark the cell as text, so spreadsheet programs do not evaluate its value.
const QByteArray TextCell = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";

// The cells of one exported row, each with its opening tag, without the closing one.
QByteArrayList rowCells(const QByteArray& row)
{
    QByteArrayList cells;
    // Skips the row's opening tag. Each cell keeps its own opening td tag, so "<tr><td
    // ...>A</td></tr>" gives the single element "<td ...>A".
    qsizetype at = qsizetype(strlen("<tr>"));
    const qsizetype end = row.size() - qsizetype(strlen("</tr>"));
    while (at < end) {
        // Relies on every cell being closed. A missing </td> would give -1 here and break the
        // loop's progress.
        const qsizetype close = row.indexOf("</td>", at);
        cells.append(row.mid(at, close - at));
        at = close + qsizetype(strlen("</td>"));
    }
    return cells;
}

} // namespace

// The export table and the rows of the spreadsheet file, without the export window.
class TestExportTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function, so each one gets a new, empty folder.
    void init() { m_folder = std::make_unique<TestFolder>(); }

    void cells_data();
    void cells();
    void tableHoldsTheTrimmedStoredTexts();
    void editsStayInTheTable();
    void stoppedOrFailedLoadsKeepTheRowsRead();

private:
    void writeArchive(const QList<TSchedaArredo>& cards) const { TestRecords::writeArchive(m_folder->path(), cards); }

    std::unique_ptr<TestFolder> m_folder;
};

// One cell of the file, from a stored field or from an edited cell.
void TestExportTable::cells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("edited"); // null: not edited
    QTest::addColumn<QByteArray>("cell");

    // A null string means the cell is not edited. The "edited to empty" row streams "", which is
    // empty but not null, so it does count as an edit.
    const QString none;
    QTest::newRow("plain text") << NomeColumn << "Divano" << none << Cell + "Divano";
    QTest::newRow("empty field") << NomeColumn << "" << none << Cell;
    // ò, à and € are single bytes in Windows-1252 (F2, E0, 80), so they are written as those bytes
    // and not as references.
    QTest::newRow("Windows-1252 letters as their bytes")
        << NomeColumn << "Comò città €" << none << Cell + "Com\xF2 citt\xE0 \x80";
    QTest::newRow("markup as entities") << NomeColumn << "<b>Letto</b> & rete" << none
                                        << Cell + "&lt;b&gt;Letto&lt;/b&gt; &amp; rete";
    // CR and LF become numeric references, so each exported row stays on one line of the file.
    QTest::newRow("line breaks keep the file one line")
        << NoteColumn << "Riga uno\r\nriga due" << none << Cell + "Riga uno&#13;&#10;riga due";
    // Spreadsheet programs would take these for formulas and show their result.
    QTest::newRow("leading = is text") << NoteColumn << "=1+1" << none << TextCell + "=1+1";
    // Leading blanks are trimmed before the = check, and the text marking applies even in the
    // price column.
    QTest::newRow("= after blanks is text") << PrezzoColumn << "  =A1" << none << TextCell + "=A1";
    QTest::newRow("= inside is plain") << NoteColumn << "1+1=2" << none << Cell + "1+1=2";
    // Edited text is trimmed and escaped just like stored text.
    QTest::newRow("edited cell") << MaterialiColumn << "Noce"
                                 << "  Rovere & ferro " << Cell + "Rovere &amp; ferro";
    QTest::newRow("edited to a formula") << NoteColumn << "Nota"
                                         << "=2*3" << TextCell + "=2*3";
    QTest::newRow("edited to blanks before =") << NoteColumn << "Nota"
                                               << " \t=SOMMA(1;2)" << TextCell + "=SOMMA(1;2)";
    // Ω is not in the code page, so it becomes &#937;, while € keeps its single byte 0x80.
    QTest::newRow("edited beyond the code page") << NoteColumn << ""
                                                 << "Ω e €" << Cell + "&#937; e \x80";
    // The tree lies outside the Basic Multilingual Plane. It is written as one reference to its
    // code point, 127795, not as two surrogate halves.
    QTest::newRow("edited beyond the plane") << MaterialiColumn << ""
                                             << "Legno 🌳" << Cell + "Legno &#127795;";
    QTest::newRow("edited to empty") << NoteColumn << "Nota"
                                     << "" << Cell;
}

void TestExportTable::cells()
{
    QFETCH(int, column);
    QFETCH(QString, stored);
    QFETCH(QString, edited);
    QFETCH(QByteArray, cell);

    QByteArray record = TestRecords::cardNamed(u"Armadio"_qs).encode();
    // Stored as another program may have written it: blanks kept around the text.
    const FieldDef& def = F::fieldDef(ExportGridModel::Columns[column].field);
    const QByteArray bytes = Cp1252::encode(stored);
    // A field starts with a length byte followed by its text. The stored bytes must fit the field
    // and be shorter than 256, or the length byte wraps.
    record[def.offset] = char(bytes.size());
    // Replaces exactly as many bytes as it inserts, so the record keeps its encoded size.
    record.replace(def.offset + 1, bytes.size(), bytes);
    m_folder->write(ArchiveFile::FileName, record);

    ExportGridModel grid;
    QVERIFY(grid.load(m_folder->path()));
    if (!edited.isNull())
        QVERIFY(grid.setData(grid.index(0, column), edited, Qt::EditRole));
    QByteArray row;
    SpreadsheetExport::appendRow(row, grid, 0);
    const QByteArrayList cells = rowCells(row);
    QCOMPARE(cells.size(), 13);
    QCOMPARE(cells.at(column - 1), cell);
}

void TestExportTable::tableHoldsTheTrimmedStoredTexts()
{
    TSchedaArredo armadio = TestRecords::cardNamed(u"Armadio"_qs);
    armadio[F::Note] = u"Ante scorrevoli"_qs;
    armadio[F::Offerta] = F::OnOffer;
    QByteArray second = TestRecords::cardNamed(u"Letto"_qs).encode();
    const FieldDef& nome = F::fieldDef(F::Nome);
    // The name " \tLetto  " is 9 bytes: a space, a tab, five letters and two spaces.
    second[nome.offset] = char(9);
    second.replace(nome.offset + 1, 9, " \tLetto  ");
    m_folder->write(ArchiveFile::FileName, armadio.encode() + second);

    ExportGridModel grid;
    QVERIFY(grid.load(m_folder->path()));
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.columnCount(), 14);
    QCOMPARE(grid.text(0, 0), u"1"_qs);
    QCOMPARE(grid.text(1, 0), u"2"_qs);
    QCOMPARE(grid.text(0, NoteColumn), u"Ante scorrevoli"_qs);
    QCOMPARE(grid.text(0, 13), u"Sì"_qs);
    // storedBytes already holds the trimmed 5 bytes, not the 9 raw ones, so trimming happens at
    // load.
    QCOMPARE(grid.storedBytes(1, NomeColumn), QByteArrayView("Letto"));
    QCOMPARE(grid.data(grid.index(1, NomeColumn), Qt::DisplayRole).toString(), u"Letto"_qs);
}

// Edits live in the table only: the archive keeps its bytes, a new load starts afresh, and
// only the Materiali and Note columns take them.
void TestExportTable::editsStayInTheTable()
{
    writeArchive({TestRecords::cardNamed(u"Armadio"_qs)});
    // A snapshot of the archive, to prove later that edits never write back to it.
    const QByteArray archive = m_folder->read(ArchiveFile::FileName);
    ExportGridModel grid;
    QVERIFY(grid.load(m_folder->path()));
    for (int column = 0; column < ExportGridModel::ColumnCount; ++column) {
        const bool editable = column == MaterialiColumn || column == NoteColumn;
        QCOMPARE(bool(grid.flags(grid.index(0, column)) & Qt::ItemIsEditable), editable);
        // A refused setData returns false and leaves the cell unmarked, so only the two editable
        // columns become edited.
        QCOMPARE(grid.setData(grid.index(0, column), u"cambiato"_qs, Qt::EditRole), editable);
        QCOMPARE(grid.isEdited(0, column), editable);
    }
    QCOMPARE(grid.text(0, NoteColumn), u"cambiato"_qs);
    QCOMPARE(grid.text(0, NomeColumn), u"Armadio"_qs);
    QCOMPARE(m_folder->read(ArchiveFile::FileName), archive);

    // Reloading discards edits. The card's Note was never set, so it reads empty again.
    QVERIFY(grid.load(m_folder->path()));
    QVERIFY(!grid.isEdited(0, NoteColumn));
    QCOMPARE(grid.text(0, NoteColumn), QString());
}

void TestExportTable::stoppedOrFailedLoadsKeepTheRowsRead()
{
    QByteArray archive;
    for (int n = 1; n <= 450; ++n)
        archive += TestRecords::cardNamed(u"Sedia %1"_qs.arg(n)).encode();
    m_folder->write(ArchiveFile::FileName, archive);
    ExportGridModel grid;
    // Stopped after the first block of cards read at once.
    QVERIFY(!grid.load(m_folder->path(), [](int read, int) { return read == 0; }));
    QCOMPARE(grid.rowCount(), 300);
    QCOMPARE(grid.text(299, NomeColumn), u"Sedia 300"_qs);

    // A folder where the archive should be: the failure propagates, the table is empty.
    QVERIFY(QFile::remove(m_folder->file(ArchiveFile::FileName)));
    // A folder at the archive's path makes reading fail with a StorageError instead of a false
    // return.
    QVERIFY(QDir().mkpath(m_folder->file(ArchiveFile::FileName)));
    QVERIFY_THROWS_EXCEPTION(StorageError, grid.load(m_folder->path()));
    // The failed load also clears the 300 rows left by the stopped load.
    QCOMPARE(grid.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestExportTable)
#include "tst_exporttable.moc"
