/*
 * Pins the program's fixed text formats: numbers are written and read with a comma as decimal
 * separator and no grouping, dates come out day, month, year with the system separator, and the
 * print stamp puts an Italian phrase before that date and the long time. Every check runs under
 * the US locale set first, so none of these results can come from the default locale. It also
 * checks how command strings become desktop URLs and how pipe-separated filters become Qt dialog
 * filters.
 */
#include "core/formats.h"
#include "ui/shelltarget.h"

#include <QLocale>
#include <QTest>

// The fixed number and date formats, and what the desktop is asked to open.
class TestFormats : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void numbers_data();
    void numbers();
    void parsing_data();
    void parsing();
    void datesIgnoreTheLocaleOrder();
    void stamp();
    void shellTargets_data();
    void shellTargets();
    void fileFilters();
};

// Runs before all other tests, so every row below is checked under this locale.
void TestFormats::initTestCase()
{
    // A locale with a point as decimal separator and month first.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestFormats::numbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << QStringLiteral("12,5");
    QTest::newRow("7") << 7.0 << QStringLiteral("7");
    QTest::newRow("0.5") << 0.5 << QStringLiteral("0,5");
    QTest::newRow("1234567") << 1234567.0 << QStringLiteral("1234567");
    // Four decimals survive, so rounding to two places would fail this row.
    QTest::newRow("1.2346") << 1.2346 << QStringLiteral("1,2346");
    QTest::newRow("no grouping") << 1234567.25 << QStringLiteral("1234567,25");
}

void TestFormats::numbers()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Formats::number(value), text);
}

void TestFormats::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << QStringLiteral("12") << true << 12.0;
    QTest::newRow("comma") << QStringLiteral("12,5") << true << 12.5;
    // A comma with digits on one side only is accepted: ",5" reads as 0.5 and "5," as 5, and a
    // lone comma as zero.
    QTest::newRow("lead comma") << QStringLiteral(",5") << true << 0.5;
    QTest::newRow("trail comma") << QStringLiteral("5,") << true << 5.0;
    QTest::newRow("lone comma") << QStringLiteral(",") << true << 0.0;
    QTest::newRow("two commas") << QStringLiteral("1,2,3") << false << 0.0;
    // The point is refused even though the default locale uses it, and so is a minus sign, so only
    // non-negative comma numbers parse.
    QTest::newRow("point") << QStringLiteral("1.5") << false << 0.0;
    QTest::newRow("minus") << QStringLiteral("-1") << false << 0.0;
    QTest::newRow("letters") << QStringLiteral("abc") << false << 0.0;
}

void TestFormats::parsing()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // A success that never writes the value would leave -1 and fail the comparison; on failure the
    // value is not checked.
    double parsed = -1;
    QCOMPARE(Formats::parseNumber(text, &parsed), ok);
    if (ok)
        QCOMPARE(parsed, value);
}

void TestFormats::datesIgnoreTheLocaleOrder()
{
    const QString sep(Formats::systemDateSeparator());
    QVERIFY2(Formats::systemDateSeparator().isPunct(), qPrintable(sep)); // never a blank, even in the C locale
    // Day 9 and month 3 are padded to two digits and come day first, the opposite of the US
    // month-first order.
    QCOMPARE(Formats::date(QDate(2027, 3, 9)),
             QStringLiteral("09") + sep + QStringLiteral("03") + sep + QStringLiteral("2027"));
}

void TestFormats::stamp()
{
    const QString sep(Formats::systemDateSeparator());
    const QString time = Formats::longTime(QTime(9, 5, 7));
    // Only the zero-padded minutes and seconds are pinned; the hour part and separators are left
    // to longTime.
    QVERIFY2(time.contains(u"05") && time.contains(u"07"), qPrintable(time));
    // The stamp reuses longTime's own text, so it differs from a plain date and time only by the
    // fixed phrase around them.
    QCOMPARE(Formats::printStamp(QDateTime(QDate(2026, 12, 1), QTime(9, 5, 7))),
             QStringLiteral("Stampa eseguita in data 01") + sep + QStringLiteral("12") + sep +
                 QStringLiteral("2026 alle ore ") + time);
}

void TestFormats::shellTargets_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QUrl>("target");
    // The surrounding double quotes are dropped and the path, spaces included, becomes a file URL.
    QTest::newRow("quoted path with spaces") << QStringLiteral("\"/opt/Velmora 1/Guida.pdf\"")
                                             << QUrl::fromLocalFile(QStringLiteral("/opt/Velmora 1/Guida.pdf"));
    QTest::newRow("quoted mailto") << QStringLiteral("\"mailto:info@velmora.example\"")
                                   << QUrl(QStringLiteral("mailto:info@velmora.example"));
    QTest::newRow("web") << QStringLiteral("https://www.velmora.example")
                         << QUrl(QStringLiteral("https://www.velmora.example"));
    QTest::newRow("unquoted path") << QStringLiteral("/tmp/a.xls") << QUrl::fromLocalFile(QStringLiteral("/tmp/a.xls"));
}

void TestFormats::shellTargets()
{
    QFETCH(QString, command);
    QFETCH(QUrl, target);
    QCOMPARE(shellTarget(command), target);
}

void TestFormats::fileFilters()
{
    // The patterns the dialog shows and uses are written once, after the description.
    QCOMPARE(qtFileFilter(QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp")),
             QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // The parenthesised part of the description is replaced by the patterns after the bar, so
    // "(*.*)" becomes "(*)".
    QCOMPARE(qtFileFilter(QStringLiteral("Tutti i file (*.*)|*")), QStringLiteral("Tutti i file (*)"));
    QCOMPARE(qtFileFilter(QStringLiteral("File Jpeg|*.jpg")), QStringLiteral("File Jpeg (*.jpg)"));
}

QTEST_GUILESS_MAIN(TestFormats)
#include "tst_formats.moc"
