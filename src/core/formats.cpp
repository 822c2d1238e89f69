#include "formats.h"

#include <QLocale>
#include <QRegularExpression>

namespace Formats {

QString number(double value)
{
    QString text = QString::number(value, 'g', 15);
    if (text.contains(u'e')) // only past 15 digits before the comma
        text = QString::number(value, 'f', 0);
    text.replace(u'.', u',');
    return text;
}

bool parseNumber(const QString& text, double* value)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]*,?[0-9]*$"));
    if (!pattern.match(text).hasMatch())
        return false;
    QString c = text;
    c.replace(u',', u'.');
    if (c.startsWith(u'.'))
        c.prepend(u'0');
    if (c.endsWith(u'.'))
        c.append(u'0');
    if (c.isEmpty())
        c = QStringLiteral("0");
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (ok)
        *value = v;
    return ok;
}

QChar systemDateSeparator()
{
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    // A locale whose short date has no separator between numbers (the C locale writes
    // "d MMM yyyy") gets the slash.
    for (QChar c : format) {
        if (c.isPunct())
            return c;
    }
    return u'/';
}

QString systemLongTimeFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // The clock only: no time zone name.
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return format.trimmed().isEmpty() ? QStringLiteral("HH:mm:ss") : format.trimmed();
}

QString date(const QDate& date)
{
    const QChar sep = systemDateSeparator();
    return date.toString(QStringLiteral("dd%1MM%1yyyy").arg(sep));
}

QString longTime(const QTime& time) { return QLocale::system().toString(time, systemLongTimeFormat()); }

QString printStamp(const QDateTime& when)
{
    return QStringLiteral("Stampa eseguita in data ") + date(when.date()) + QStringLiteral(" alle ore ") +
           longTime(when.time());
}

} // namespace Formats
