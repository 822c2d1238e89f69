#include "catalogueindexprint.h"

#include "core/text.h"
#include "report/report.h"

namespace CatalogueIndexPrint {

void fill(TReport& report, const QString& catalogue, const QList<CatalogueIndex::Entry>& entries)
{
    report.find<TMemoView>(QStringLiteral("txtNome"))->setText(Text::trimmed(catalogue));
    auto* names = report.find<TMemoView>(QStringLiteral("txtArticoli"));
    auto* pages = report.find<TMemoView>(QStringLiteral("txtPagine"));
    names->Memo.clear();
    pages->Memo.clear();
    for (const CatalogueIndex::Entry& entry : entries) {
        names->Memo.append(entry.name);
        pages->Memo.append(QString::number(entry.page));
    }
    names->Height = pages->Height = entries.size() * names->LinePitch;
    report.find<TMasterData>(QStringLiteral("MasterData"))->Height = names->Height;
    report.PrepareReport(true);
}

} // namespace CatalogueIndexPrint
