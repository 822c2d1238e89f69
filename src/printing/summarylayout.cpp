#include "core/palette.h"
#include "printing/layouts.h"

using namespace ReportColours;

namespace Layouts {

std::unique_ptr<TReport> summaryList()
{
    auto report = std::make_unique<TReport>(QStringLiteral("Riepilogo dati"));
    report->addPage(QStringLiteral("Page1"));
    TReportPage* page = report->addPage(QStringLiteral("Page2"));
    page->Orientation = QPageLayout::Landscape;

    auto* title = page->addBand<TReportTitle>(QStringLiteral("ReportTitle"));
    title->height = Units::fromMm(8.0);
    auto* titolo =
        static_cast<TMemoView*>(add(*title, {"txtTitolo", ObjectDef::Memo, 2.0, 1.0, 273.0, 5.0, 9, true, claWhite,
                                             claSlategray, THAlign::Center, TVAlign::Top, "Riepilogo"}));
    titolo->font.name = QStringLiteral("Verdana");
    titolo->wordWrap = true;

    auto* master = page->addBand<TMasterData>(QStringLiteral("MasterData"));
    master->RowCount = 1;
    master->AllowSplit = true;
    master->height = 105.82684;
    auto* lines = static_cast<TMemoView*>(add(*master, {"txtRiepilogo", ObjectDef::Memo, 3.0, 0.0, 273.0, 0.0, 8}));
    lines->font.name = QStringLiteral("Courier New");
    lines->height = 102.04731;
    lines->memo.clear();
    lines->linePitch = 12.822;

    auto* footer = page->addBand<TFooter>(QStringLiteral("Footer"));
    footer->height = Units::fromMm(8.0);
    auto* stamp = static_cast<TMemoView*>(
        add(*footer, {"txtPagina", ObjectDef::Memo, 3.0, 2.0, 272.0, 5.0, 8, true, claWhite, claSlategray,
                      THAlign::Center, TVAlign::Top, "Stampa eseguita in data [DATE]"}));
    stamp->font.name = QStringLiteral("Verdana");
    stamp->wordWrap = true;
    return report;
}

} // namespace Layouts
