#pragma once

#include "core/catalogueindex.h"

class TReport;

// Filling the index layout.
namespace CatalogueIndexPrint {

// Puts the catalogue name and `entries` into `report` (the index layout), one line an entry,
// and prepares it.
void fill(TReport& report, const QString& catalogue, const QList<CatalogueIndex::Entry>& entries);

} // namespace CatalogueIndexPrint
