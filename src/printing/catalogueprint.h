#pragma once

#include "core/printdata.h"

class TReport;

// Filling the catalogue page layout from a page.
namespace CataloguePrint {

// Puts `page` into `report` (the catalogue page layout): the catalogue name `txtNome`, the
// page number `txtPagina`, and for each slot A to H the memos `txtNome_X`, `txtUM_X`,
// `txtCaratteristiche_X`, `txtCodice_X`, `txtPrezzo_X` and the picture `imgFoto_X`; every
// text trimmed. Then prepares the report.
void fill(TReport& report, const CataloguePagePrintData& page);

} // namespace CataloguePrint
