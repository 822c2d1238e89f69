#include "core/palette.h"
#include "printing/layouts.h"

using namespace ReportColours;

namespace Layouts {

std::unique_ptr<TReport> catalogueIndex()
{
    auto report = std::make_unique<TReport>(QStringLiteral("Indice degli articoli"));
    report->addPage(QStringLiteral("Page1"));
    TReportPage* page = report->addPage(QStringLiteral("Page2"));

    // The catalogue's name where the catalogue pages print it, then the heading and a rule,
    // on the first sheet of the index.
    auto* title = page->addBand<TReportTitle>(QStringLiteral("ReportTitle"));
    title->height = Units::fromMm(18.0);
    // clang-format off
    add(*title, {"txtNome", ObjectDef::Memo, 1.0, 0.6, 188.0, 4.0, 8, false, claBlack, {}, THAlign::Left, TVAlign::Top,
                 "NOME CATALOGO"});
    add(*title, {"txtTitolo", ObjectDef::Memo, 1.0, 6.0, 188.0, 7.0, 16, true, claBrown, {}, THAlign::Left,
                 TVAlign::Center, "Indice degli articoli"});
    add(*title, {"shpRiga", ObjectDef::Shape, 1.0, 14.5, 188.0, 0.4, 0, false, claGainsboro, claGainsboro});
    // clang-format on

    // One line an item: its name, and its page at the right; both memos split together
    // between lines across as many sheets as the index needs.
    auto* master = page->addBand<TMasterData>(QStringLiteral("MasterData"));
    master->RowCount = 1;
    master->AllowSplit = true;
    for (const ObjectDef& def :
         {ObjectDef{"txtArticoli", ObjectDef::Memo, 3.0, 0.0, 160.0, 0.0, 10},
          ObjectDef{"txtPagine", ObjectDef::Memo, 165.0, 0.0, 22.0, 0.0, 10, false, claNavy, {}, THAlign::Right}}) {
        auto* memo = static_cast<TMemoView*>(add(*master, def));
        memo->memo.clear();
        memo->linePitch = Units::fromMm(5.0);
    }
    return report;
}

} // namespace Layouts
