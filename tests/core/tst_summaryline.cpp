/*
 * Tests SummaryLine, which turns a furniture card into one fixed-width text line and orders such
 * lines. The columns tests check the layout column by column: name, category and producer padded
 * or cut to 26 characters, price to 12, each behind a fixed label, and then the trimmed note,
 * which is never cut. fromStoredRecord checks that a card read back from its encoded record gives
 * the same line as the card itself. The order tests check compare() with both argument orders. The
 * sort tests check that sort() matches a stable sort by lessThan(), so equal lines keep the order
 * they came in.
 */
#include "core/schedaarredo.h"
#include "core/summaryline.h"

#include <QTest>

// The summary line's fixed columns and the order of the lists.
class TestSummaryLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void columns_data();
    void columns();
    void fromStoredRecord();
    void order_data();
    void order();
    void sortKeepsEqualLinesInOrder();
    void summaryLinesSortAsTheyCompare();
};

// Each row gives a raw name, price and note, and the name and price columns they must become; the
// note needs no expected column because it is only trimmed.
void TestSummaryLine::columns_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("prezzo");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("nomeColumn");
    QTest::addColumn<QString>("prezzoColumn");

    QTest::newRow("short") << "Sedia"
                           << "120,00"
                           << "Noce"
                           << "Sedia                     "
                           << "120,00      ";
    // Tabs and blanks on either side are dropped before padding, so this row gives the same
    // columns as the row above.
    QTest::newRow("blanks trimmed") << "  Sedia \t"
                                    << " 120,00 "
                                    << "  Noce  "
                                    << "Sedia                     "
                                    << "120,00      ";
    // The 45-character name keeps its first 26 characters and the 13-character price loses its
    // last digit; the 240-character note is kept whole, so the line is 365 characters long.
    QTest::newRow("long name and price cut") << "Armadio ante scorrevoli con specchio centrale"
                                             << "1.234.567,890" << QString(240, u'n') << "Armadio ante scorrevoli co"
                                             << "1.234.567,89";
    // Values exactly as wide as their columns come through with no padding and no cut.
    QTest::newRow("exact widths") << QString(26, u'A') << QString(12, u'9') << QString() << QString(26, u'A')
                                  << QString(12, u'9');
    // With everything empty, each column is all blanks and the line is exactly 125 characters
    // long.
    QTest::newRow("empty") << QString() << QString() << QString() << QString(26, u' ') << QString(12, u' ');
}

void TestSummaryLine::columns()
{
    QFETCH(QString, nome);
    QFETCH(QString, prezzo);
    QFETCH(QString, note);
    QFETCH(QString, nomeColumn);
    QFETCH(QString, prezzoColumn);

    // The category has a leading blank, to show it is trimmed like the name; category and producer
    // are both shorter than 26 and get padded.
    const QString line = SummaryLine::build(nome, u" Camera da letto"_qs, u"Mobilificio Rossi"_qs, prezzo, note);
    const QString trimmedNote = note.trimmed();
    // The fixed part adds up to 26 + 7 + 26 + 8 + 26 + 12 + 12 + 8 = 125 characters, and the
    // trimmed note follows with no width limit.
    QCOMPARE(line.size(), 125 + trimmedNote.size());
    QCOMPARE(line.mid(0, 26), nomeColumn);
    QCOMPARE(line.mid(26, 7), u"  Cat. "_qs);
    QCOMPARE(line.mid(33, 26), u"Camera da letto           "_qs);
    QCOMPARE(line.mid(59, 8), u"  Prod. "_qs);
    QCOMPARE(line.mid(67, 26), u"Mobilificio Rossi         "_qs);
    // The price label holds the euro sign and a blank after it, and is 12 characters wide.
    QCOMPARE(line.mid(93, 12), u"  Prezzo: \u20AC "_qs);
    QCOMPARE(line.mid(105, 12), prezzoColumn);
    QCOMPARE(line.mid(117, 8), u"  Note: "_qs);
    QCOMPARE(line.mid(125), trimmedNote);
}

// The line of a stored record is the line of the card it holds; Windows-1252 letters
// come back as they were.
void TestSummaryLine::fromStoredRecord()
{
    TSchedaArredo card;
    card[TSchedaArredo::Nome] = u"Comò Luigi XVI"_qs;
    card[TSchedaArredo::Categoria] = u"Notte"_qs;
    card[TSchedaArredo::Produttore] = u"Ebanisteria Città"_qs;
    card[TSchedaArredo::Prezzo] = u"2.450,00"_qs;
    card[TSchedaArredo::Note] = u"Piano in marmo – €"_qs;
    // Materiali is set so that any text from a field outside the line would show up in the
    // comparison below.
    card[TSchedaArredo::Materiali] = u"Not in the line"_qs;
    // The card goes through encode() and then ofRecord(), and must give the same line as of() on
    // the card itself.
    const QString line = SummaryLine::ofRecord(card.encode());
    QCOMPARE(line, SummaryLine::of(card));
    QCOMPARE(line, u"Comò Luigi XVI              Cat. Notte                       Prod. Ebanisteria Città         "
                   u"  Prezzo: € 2.450,00      Note: Piano in marmo – €"_qs);
}

void TestSummaryLine::order_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    // Rows give two strings and the sign compare() must return; order() also checks the swapped
    // call.
    QTest::newRow("letters fold") << "Divano"
                                  << "dIVANO" << 0;
    QTest::newRow("case does not decide") << "abc"
                                          << "ABD" << -1;
    QTest::newRow("prefix first") << "Letto"
                                  << "Letto a castello" << -1;
    // At index 5 a blank meets the digit 1, and the blank sorts first.
    QTest::newRow("blank before letters and digits") << "Letto  "
                                                     << "Letto1 " << -1;
    // Lines compare as if a to z were A to Z: the signs between Z and a sort after letters.
    QTest::newRow("underscore after letters") << "a_"
                                              << "ab" << 1;
    // Folded, z counts as Z, and the bracket's code comes right after Z, so z sorts first.
    QTest::newRow("bracket after z") << "z"
                                     << "[" << -1;
    // Folding covers only a to z, so an accented capital sorts before its small letter.
    QTest::newRow("accented letters unfolded") << "è"
                                               << "È" << 1;
    // The accented letter's code is above every ASCII letter, so it sorts after zz.
    QTest::newRow("accented after z") << "zz"
                                      << "à" << -1;
    // By character code: the euro sign comes after every Latin-1 letter.
    QTest::newRow("euro after y diaeresis") << "€"
                                            << "ÿ" << 1;
}

void TestSummaryLine::order()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    // Comparing the other way must give the opposite sign, and rows expecting 0 must give 0 both
    // ways.
    QCOMPARE(SummaryLine::compare(a, b), expected);
    QCOMPARE(SummaryLine::compare(b, a), -expected);
}

void TestSummaryLine::sortKeepsEqualLinesInOrder()
{
    // The three forms of sedia, and the two of armadio, fold to equal lines and must keep the
    // order they came in; _tavolo goes last because the underscore sorts after letters.
    QStringList lines = {u"SEDIA"_qs, u"armadio"_qs, u"Sedia"_qs, u"_tavolo"_qs, u"sedia"_qs, u"Armadio"_qs};
    SummaryLine::sort(lines);
    QCOMPARE(lines, (QStringList{u"armadio"_qs, u"Armadio"_qs, u"SEDIA"_qs, u"Sedia"_qs, u"sedia"_qs, u"_tavolo"_qs}));
}

// Lines of cards that share long columns, differ only in case, in blanks, past a column's
// width or in the note, and a price with the euro sign: sorted as compare() orders them,
// equal lines in the order they came; with a line of another shape among them, too.
void TestSummaryLine::summaryLinesSortAsTheyCompare()
{
    const QStringList names = {u"Divano Oslo"_qs,
                               u"divano oslo"_qs,
                               u"Divano"_qs,
                               u"Divano  Oslo"_qs,
                               u"Armadio a sei ante con specchio centrale"_qs,
                               u"Armadio a sei ante con specchio"_qs,
                               u"_Tavolo"_qs,
                               u"Zoccolo"_qs,
                               u"àrmadio"_qs};
    const QStringList categories = {u"Soggiorno"_qs, u"SOGGIORNO"_qs, u"Notte"_qs};
    const QStringList producers = {u"Rossi"_qs, u"rossi"_qs, u"Verdi & Figli"_qs};
    const QStringList prices = {u"1.200,00"_qs, u"€ 90"_qs, u"990,00"_qs};
    const QStringList notes = {QString(), u"consegna rapida"_qs, u"Consegna"_qs, u"consegna rapida "_qs};
    QStringList lines;
    // 9 names × 3 categories × 3 producers make 81 lines; n moves on once per line, so prices and
    // notes cycle through them.
    int n = 0;
    for (const QString& name : names) {
        for (const QString& category : categories) {
            for (const QString& producer : producers)
                lines << SummaryLine::build(name, category, producer, prices[n % prices.size()],
                                            notes[n++ % notes.size()]);
        }
    }
    // The reference order is std::stable_sort by lessThan(), so sort() must also agree on where
    // equal lines end up.
    const auto expected = [](QStringList list) {
        std::stable_sort(list.begin(), list.end(),
                         [](const QString& a, const QString& b) { return SummaryLine::lessThan(a, b); });
        return list;
    };
    QStringList sorted = lines;
    SummaryLine::sort(sorted);
    QCOMPARE(sorted, expected(lines));

    // A bare name with no columns or labels is put among the full lines, so sort() must also
    // handle lines of different shapes and lengths.
    lines.insert(5, u"Armadio"_qs);
    sorted = lines;
    SummaryLine::sort(sorted);
    QCOMPARE(sorted, expected(lines));
}

QTEST_APPLESS_MAIN(TestSummaryLine)
#include "tst_summaryline.moc"
