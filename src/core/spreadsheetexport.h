#pragma once

#include <QByteArray>
#include <QString>

class ExportGridModel;

// Archivio_Arredi.xls: the export grid as a one-line HTML table in Windows-1252 with the
// head that spreadsheet programs read as a worksheet named "Archivio Arredi".
namespace SpreadsheetExport {

// Everything before the first data row: the head and the header row.
QByteArray head();
// Everything after the last data row.
QByteArray tail();
// One data row: the thirteen field columns of the grid, in grid order. "&", "<" and ">"
// are written as entities so the sheet shows exactly the text; a character the code page
// cannot hold (typed into an edited cell) is written as a numeric character reference.
void appendRow(QByteArray& out, const ExportGridModel& grid, int row);

// Writes the file at `path` as a whole: it replaces the earlier file only once complete,
// so a failure leaves the earlier one as it was. False on failure.
bool write(const QString& path, const ExportGridModel& grid);

} // namespace SpreadsheetExport
