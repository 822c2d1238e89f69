#pragma once

#include "core/cataloguesource.h"
#include "report/report.h"

#include <functional>
#include <memory>

// A whole catalogue as one run of A4 sheets: every page of the catalogue laid out exactly as
// the page print lays it out (the same layout, filled the same way), then, when asked, the
// index. Only the index is laid out beforehand; each page is laid out when its sheet is
// drawn and let go after it, so a catalogue of any length prints in the memory of one page.
class CatalogueSheets {
public:
    CatalogueSheets(const CatalogueSource& source, bool withIndex);
    ~CatalogueSheets();
    CatalogueSheets(const CatalogueSheets&) = delete;
    CatalogueSheets& operator=(const CatalogueSheets&) = delete;

    // From this many sheets on, the windows show how far a print or a PDF has got.
    static constexpr int ProgressFromSheets = 10;
    static inline const QString ProgressFormat = QStringLiteral("Pagine: %1 di %2");

    const CatalogueSource& source() const { return m_source; }
    int pageCount() const { return m_source.pageCount(); }
    int indexSheets() const;
    int sheetCount() const { return pageCount() + indexSheets(); }

    // Sheet `number`, counted from 1: a catalogue page, or a sheet of the index after them.
    PreparedPage sheet(int number);

    // Draws the sheets of `range` on `sheets`, telling `progress` the sheets drawn and the
    // sheets to draw before the first and after each; its false stops the print, and the
    // device is told to abort. False when the range holds no sheet, the device fails or the
    // print was stopped.
    bool printOn(SheetDevice& sheets, SheetRange range = {},
                 const std::function<bool(int done, int total)>& progress = {});

private:
    const CatalogueSource& m_source;
    std::unique_ptr<TReport> m_page;
    std::unique_ptr<TReport> m_index;
};
