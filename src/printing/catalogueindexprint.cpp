#include "catalogueindexprint.h"

#include "core/text.h"
#include "report/report.h"

namespace CatalogueIndexPrint {

void fill(TReport& report, const QString& catalogue, const QList<CatalogueIndex::Entry>& entries)
{
    report.find<TMemoView>(QStringLiteral("txtNome"))->setText(Text::trimmed(catalogue));
    auto* names = report.find<TMemoView>(QStringLiteral("txtArticoli"));
    auto* pages = report.find<TMemoView>(QStringLiteral("txtPagine"));
    names->memo.clear();
    pages->memo.clear();
    for (const CatalogueIndex::Entry& entry : entries) {
        names->memo.append(entry.name);
        pages->memo.append(QString::number(entry.page));
    }
    names->height = pages->height = entries.size() * names->linePitch;
    report.find<TMasterData>(QStringLiteral("MasterData"))->height = names->height;
    report.prepareReport(true);
}

} // namespace CatalogueIndexPrint
