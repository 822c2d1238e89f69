#include "preparedpage.h"

QList<PreparedItem> PreparedPage::itemsOf(const QString& name) const
{
    QList<PreparedItem> found;
    for (const PreparedItem& item : items) {
        if (item.object.compare(name, Qt::CaseInsensitive) == 0)
            found.append(item);
    }
    return found;
}
