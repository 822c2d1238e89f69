#include "catalogueindex.h"

#include "core/text.h"

#include <algorithm>

void CatalogueIndex::add(const TPaginaCatalogo& page, int number)
{
    for (const TRiquadro& slot : page.riquadri) {
        const QString name = Text::trimmed(slot[TRiquadro::Nome]);
        if (!name.isEmpty())
            m_entries.append({name, number});
    }
}

QList<CatalogueIndex::Entry> CatalogueIndex::entries() const
{
    QList<Entry> sorted = m_entries;
    // Names that fold alike stay apart when they differ (a capital, an accent), in character
    // order, so the order never depends on the order of the pages.
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        if (const int folded = Text::compareFolded(a.name, b.name))
            return folded < 0;
        if (const int exact = a.name.compare(b.name))
            return exact < 0;
        return a.page < b.page;
    });
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}
