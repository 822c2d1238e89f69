#include "printing/layouts.h"
#include "ui/palette.h"

using namespace ReportColours;

namespace Layouts {

std::unique_ptr<TReport> summaryList()
{
    auto report = std::make_unique<TReport>(QStringLiteral("Riepilogo dati"));
    report->addPage(QStringLiteral("Page1"));
    TReportPage* page = report->addPage(QStringLiteral("Page2"));
    page->Orientation = QPageLayout::Landscape;

    auto* title = page->addBand<TReportTitle>(QStringLiteral("ReportTitle"));
    title->Height = Units::fromMm(8.0);
    auto* titolo =
        static_cast<TMemoView*>(add(*title, {"txtTitolo", ObjectDef::Memo, 2.0, 1.0, 273.0, 5.0, 9, true, claWhite,
                                             claSlategray, THAlign::Center, TVAlign::Top, "Riepilogo"}));
    titolo->Font.Name = QStringLiteral("Verdana");
    titolo->WordWrap = true;

    auto* master = page->addBand<TMasterData>(QStringLiteral("MasterData"));
    master->RowCount = 1;
    master->AllowSplit = true;
    master->Height = 105.82684;
    auto* lines = static_cast<TMemoView*>(add(*master, {"txtRiepilogo", ObjectDef::Memo, 3.0, 0.0, 273.0, 0.0, 8}));
    lines->Font.Name = QStringLiteral("Courier New");
    lines->Height = 102.04731;
    lines->Memo.clear();
    lines->LinePitch = 12.822;

    auto* footer = page->addBand<TFooter>(QStringLiteral("Footer"));
    footer->Height = Units::fromMm(8.0);
    auto* stamp = static_cast<TMemoView*>(
        add(*footer, {"txtPagina", ObjectDef::Memo, 3.0, 2.0, 272.0, 5.0, 8, true, claWhite, claSlategray,
                      THAlign::Center, TVAlign::Top, "Stampa eseguita in data [DATE]"}));
    stamp->Font.Name = QStringLiteral("Verdana");
    stamp->WordWrap = true;
    return report;
}

} // namespace Layouts
