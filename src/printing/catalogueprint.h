#pragma once

class QWidget;
class TReport;

// Filling the catalogue page layout from the page editor's named controls.
namespace CataloguePrint {

// Puts into `report` (the catalogue page layout) what `editor` shows: the catalogue name
// `lblNome`, the page number `lblPosizione`, and for each slot A to H the edits
// `txtNome_X`, `txtUM_X`, `txtCaratteristiche_X`, `txtCodice_X`, `txtPrezzo_X` and a copy of
// the picture of `imgFoto_X`; every text trimmed. Then prepares the report.
void fill(TReport& report, const QWidget* editor);

} // namespace CataloguePrint
