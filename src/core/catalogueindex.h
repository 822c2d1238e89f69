#pragma once

#include "core/paginacatalogo.h"

#include <QList>
#include <QString>

// The index a whole catalogue ends with: every item name on its pages, in alphabetical
// order (letters a to z folded, as the program's lists sort), each with the page it is on.
// An item that stands on several pages has a line for each; a name repeated within one page
// has one line; slots without a name are left out.
class CatalogueIndex {
public:
    struct Entry {
        QString name;
        int page;
        bool operator==(const Entry&) const = default;
    };

    // Adds the items of page `number`.
    void add(const TPaginaCatalogo& page, int number);
    // The lines in their order.
    QList<Entry> entries() const;

private:
    QList<Entry> m_entries;
};
