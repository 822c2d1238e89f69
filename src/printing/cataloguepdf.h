#pragma once

#include "printing/cataloguesheets.h"

#include <functional>

// A whole catalogue written as one PDF file: A4 sheets as CatalogueSheets draws them, text
// that a viewer finds and copies (fonts embedded), the catalogue's name as the document's
// title and "Velmora" as its creator. The file goes through the safe writer: until the last
// sheet is written and the file is complete on the disk, the target is untouched, so a
// failure or a stop leaves no file and no half file.
namespace CataloguePdf {

enum class Outcome { Written, Stopped, Failed };

struct Result {
    Outcome outcome = Outcome::Failed;
    QString error; // for a failure: what went wrong, in English, for logs
};

// `progress` as CatalogueSheets::printOn takes it; null for none.
Result write(CatalogueSheets& sheets, const QString& path,
             const std::function<bool(int done, int total)>& progress = {});

} // namespace CataloguePdf
