/*
 * Builds the Archivio_Arredi.xls export as a single HTML table in Windows-1252. head() gives the
 * page head and header row, appendRow() gives one table row per grid row, and tail() closes the
 * table. write() gathers these in a buffer and hands it to a SafeFile::Writer about every
 * mebibyte. It commits only after the tail, so the earlier file stays until the new one is
 * complete. Stored cells are copied as bytes and only escaped; edited cells are encoded one
 * character at a time.
 */
#include "spreadsheetexport.h"

#include "core/cp1252.h"
#include "core/exportgridmodel.h"
#include "core/safefile.h"
#include "core/text.h"

#include <algorithm>

namespace {

// These pieces are joined with nothing between them, which keeps the file on one line. head()
// closes the final open "<tr>" after the header cells.
const char* const Head[] = {
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
    "<x:Name>Archivio Arredi</x:Name>",
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    "</head>",
    "<body>",
    "<table x:str>",
    "<tr>",
};

// The header row of the file; its widths and the last caption are the file's own.
const struct {
    int width;
    const char* caption;
} HeaderCells[] = {
    {250, "Nome"},
    {250, "Categoria"},
    {250, "Produttore"},
    {400, "Composizione"},
    {400, "Versioni disponibili"},
    {350, "Materiali"},
    {350, "Misure"},
    {250, "Tempi di consegna"},
    {350, "Servizi inclusi"},
    {250, "Spese accessorie"},
    {400, "Note"},
    {200, "Prezzo"},
    {180, "Offerta"},
};

// Opens every data cell whose text does not begin with "=".
constexpr QByteArrayView CellOpen = "<td style=\"text-align: left;\">";
// A cell whose text begins with "=" is marked as text: spreadsheet programs would otherwise
// take a note such as "=1+1" for a formula and show its result. LibreOffice reads the text
// format from sdnum (1040 is Italian), Excel from mso-number-format.
constexpr QByteArrayView TextCellOpen = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
constexpr QByteArrayView CellClose = "</td>";

// "&", "<" and ">" as entities so the sheet shows the text as stored; line breaks inside a
// field as character references, so the file stays one line.
inline bool needsEscape(char c) { return c == '&' || c == '<' || c == '>' || c == '\n' || c == '\r'; }

// Appends one byte: as its entity or character reference when needsEscape() selects it, otherwise
// unchanged.
void appendEscaped(QByteArray& out, char c)
{
    switch (c) {
    case '&':
        out.append("&amp;");
        break;
    case '<':
        out.append("&lt;");
        break;
    case '>':
        out.append("&gt;");
        break;
    case '\n':
        out.append("&#10;");
        break;
    case '\r':
        out.append("&#13;");
        break;
    default:
        out.append(c);
    }
}

void appendBytes(QByteArray& out, QByteArrayView bytes)
{
    const char* at = bytes.begin();
    const char* const end = bytes.end();
    while (at != end) {
        // Copies each run of plain bytes in one append. For example, "a<b" gives "a", then "&lt;",
        // then "b".
        const char* special = std::find_if(at, end, needsEscape);
        out.append(QByteArrayView(at, special));
        if (special == end)
            break;
        appendEscaped(out, *special);
        at = special + 1;
    }
}

// Encodes each Unicode character on its own, so only a character the code page cannot hold is
// affected: "Ω" (U+03A9) becomes "&#937;" while the characters around it stay single bytes.
void appendText(QByteArray& out, const QString& text)
{
    for (char32_t ch : QStringView(text).toUcs4()) {
        const QString one = QString::fromUcs4(&ch, 1);
        bool lossless = false;
        const QByteArray byte = Cp1252::encode(one, &lossless);
        // Characters the code page can hold still pass through appendEscaped(), so a "<" typed
        // into an edited cell is written as "&lt;".
        if (lossless)
            appendEscaped(out, byte.front());
        else
            out.append("&#").append(QByteArray::number(quint32(ch))).append(';');
    }
}

} // namespace

namespace SpreadsheetExport {

QByteArray head()
{
    QByteArray out;
    for (const char* piece : Head)
        out.append(piece);
    // Each header cell is bold and left-aligned, with the width from its table entry.
    for (const auto& cell : HeaderCells) {
        out.append("<td style=\"text-align: left; font-weight: bold;\" width=")
            .append(QByteArray::number(cell.width))
            .append('>')
            .append(cell.caption)
            .append("</td>");
    }
    out.append("</tr>");
    return out;
}

QByteArray tail() { return QByteArrayLiteral("</table></body></html>"); }

void appendRow(QByteArray& out, const ExportGridModel& grid, int row)
{
    out.append("<tr>");
    // Column 0 of the grid is not written.
    for (int column = 1; column < ExportGridModel::ColumnCount; ++column) {
        // An edited cell is written from its edited text, trimmed; a cell left untouched is
        // written from its stored bytes.
        if (grid.isEdited(row, column)) {
            const QString text = Text::trimmed(grid.editedText(row, column));
            out.append(text.startsWith(u'=') ? TextCellOpen : CellOpen);
            appendText(out, text);
        } else {
            // Written byte for byte apart from escaping, with no trimming and no re-encoding.
            const QByteArrayView bytes = grid.storedBytes(row, column);
            out.append(bytes.startsWith('=') ? TextCellOpen : CellOpen);
            appendBytes(out, bytes);
        }
        out.append(CellClose);
    }
    out.append("</tr>");
}

bool write(const QString& path, const ExportGridModel& grid)
{
    SafeFile::Writer file(path);
    QByteArray buffer = head();
    // Hands the buffer to the writer and empties it for the next rows; returns false once the
    // writer has failed.
    const auto flush = [&] {
        const bool ok = file.write(buffer);
        buffer.resize(0);
        return ok;
    };
    // Rows gather until the buffer reaches 1 MiB (1 << 20 bytes); the extra 64 KiB reserved leaves
    // room for the row that crosses that mark.
    constexpr qsizetype Step = 1 << 20;
    buffer.reserve(Step + (64 << 10));
    const int rows = grid.rowCount();
    for (int row = 0; row < rows; ++row) {
        appendRow(buffer, grid, row);
        // Returning here leaves the writer uncommitted, so its destructor removes the new file and
        // the earlier export stays as it was.
        if (buffer.size() >= Step && !flush())
            return false;
    }
    buffer.append(tail());
    // The tail goes out with the last rows, and commit() runs only if that final write succeeded.
    return flush() && file.commit().ok;
}

} // namespace SpreadsheetExport
