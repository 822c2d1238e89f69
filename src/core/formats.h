#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The program's fixed formats, the same whatever the regional settings: numbers with ','
// as decimal separator and no grouping, short dates as day, month and four-digit year.
// The date separator and the long time format are the system's.
namespace Formats {

// The shortest text with at most 15 significant digits: 12.5 gives "12,5", 7 gives "7".
QString number(double value);
// Reads a number written with ',' as decimal separator and no grouping; digits before or
// after the comma may be missing ("," reads as 0). Returns false for anything else.
bool parseNumber(const QString& text, double* value);

QString date(const QDate& date);
QString longTime(const QTime& time);
// "Stampa eseguita in data <date> alle ore <time>".
QString printStamp(const QDateTime& when);

// The system's date separator, and its long time format (hours, minutes, seconds).
QChar systemDateSeparator();
QString systemLongTimeFormat();

} // namespace Formats
