#include "cataloguepagewindow.h"

#include "printing/catalogueprint.h"
#include "printing/layouts.h"

CataloguePageWindow::CataloguePageWindow(const AppContext& context, QWidget* editor, CataloguePagePrintData page,
                                         const QString& caption, const QString& action)
    : PrintWindow(context, editor, caption, action)
    , m_report(Layouts::cataloguePage())
    , m_page(std::move(page))
{
}

CataloguePageWindow::~CataloguePageWindow() = default;

TReport& CataloguePageWindow::filledReport()
{
    CataloguePrint::fill(*m_report, m_page);
    return *m_report;
}
