#include "cataloguesheets.h"

#include "printing/catalogueindexprint.h"
#include "printing/catalogueprint.h"
#include "printing/layouts.h"
#include "report/pagerenderer.h"

#include <QPagedPaintDevice>
#include <QPainter>

CatalogueSheets::CatalogueSheets(const CatalogueSource& source, bool withIndex)
    : m_source(source)
    , m_page(Layouts::cataloguePage())
{
    if (withIndex && source.pageCount() > 0) {
        m_index = Layouts::catalogueIndex();
        CatalogueIndexPrint::fill(*m_index, source.name(), source.index().entries());
    }
}

CatalogueSheets::~CatalogueSheets() = default;

int CatalogueSheets::indexSheets() const { return m_index ? int(m_index->preparedPages().size()) : 0; }

PreparedPage CatalogueSheets::sheet(int number)
{
    if (number > pageCount())
        return m_index->preparedPages().at(number - pageCount() - 1);
    CataloguePrint::fill(*m_page, m_source.printData(number));
    return m_page->preparedPages().first();
}

bool CatalogueSheets::printOn(SheetDevice& sheets, SheetRange range,
                              const std::function<bool(int done, int total)>& progress)
{
    const int first = std::max(1, range.first);
    const int last = std::min(sheetCount(), range.last);
    if (first > last)
        return false;
    const int copies = std::max(1, range.copies);
    const int total = copies * (last - first + 1);
    if (progress && !progress(0, total))
        return false;

    PreparedPage page = sheet(first);
    sheets.putSheet(PageRenderer::pageLayout(page));
    QPainter painter;
    if (!painter.begin(&sheets.device()))
        return false;
    int done = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int n = first; n <= last; ++n) {
            if (done > 0) {
                page = sheet(n);
                sheets.putSheet(PageRenderer::pageLayout(page));
                sheets.device().newPage();
            }
            PageRenderer::render(painter, page);
            ++done;
            if (progress && !progress(done, total)) {
                sheets.abort();
                painter.end();
                return false;
            }
        }
    }
    return painter.end();
}
