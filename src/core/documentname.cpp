#include "documentname.h"

#include "core/text.h"

#include <QFile>

namespace DocumentName {

QString fileName(const QString& title, const QString& suffix)
{
    QString name = Text::trimmed(title);
    for (QChar& c : name) {
        if (c.unicode() < 32 || QStringView(u"\\/:*?\"<>|").contains(c))
            c = u'_';
    }
    // A name of only dots would be the folder itself or its parent.
    if (name.isEmpty() || name.count(u'.') == name.size())
        name = QStringLiteral("Catalogo");
    // File systems take 255 bytes a name.
    while (QFile::encodeName(name + suffix).size() > 255) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return name + suffix;
}

} // namespace DocumentName
