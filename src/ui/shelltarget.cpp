#include "shelltarget.h"

#include <QStringList>

QUrl shellTarget(const QString& command)
{
    QString target = command.trimmed();
    if (target.size() >= 2 && target.startsWith(u'"') && target.endsWith(u'"'))
        target = target.mid(1, target.size() - 2);
    static const QStringList addressSchemes = {QStringLiteral("mailto:"), QStringLiteral("http://"),
                                               QStringLiteral("https://"), QStringLiteral("www.")};
    for (const QString& scheme : addressSchemes) {
        if (target.startsWith(scheme, Qt::CaseInsensitive))
            return QUrl::fromUserInput(target);
    }
    return QUrl::fromLocalFile(target);
}

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        // A description that already lists its patterns in brackets gets them once, in the
        // form the dialog reads them from.
        QString description = parts[i].trimmed();
        if (description.endsWith(u')')) {
            const qsizetype open = description.lastIndexOf(u'(');
            if (open > 0)
                description = description.left(open).trimmed();
        }
        entries << QStringLiteral("%1 (%2)").arg(description, patterns.simplified());
    }
    return entries.join(QStringLiteral(";;"));
}
