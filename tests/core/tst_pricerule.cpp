/*
 * Drives PriceRule's static functions through QTest data tables: normalised turns typed text into
 * the stored amount, keyAction decides per key whether it passes, is swallowed or leaves the
 * field, and pasted filters clipboard text down to characters that takes accepts. Each _data slot
 * builds a table whose columns the matching slot fetches by name, so names and types must stay in
 * step between the two. No application object is created, so the rules are checked as plain
 * functions.
 */
#include "core/pricerule.h"

#include <QTest>

// The price field's rule as the card window applies it: what the field takes, what a paste
// leaves in it, what each key does, and the amount a typed text becomes.
class TestPriceRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void normalised_data();
    void normalised();
    void keyAction_data();
    void keyAction();
    void pasted_data();
    void pasted();
};

void TestPriceRule::normalised_data()
{
    // Amounts use a comma as decimal separator; blanks at the ends are trimmed (" 12,5 " gives
    // 12,50), while any other text that is not digits with at most one comma yields 0,00.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("empty") << ""
                           << "0,00";
    QTest::newRow("blanks only") << "   "
                                 << "0,00";
    QTest::newRow("whole") << "12"
                           << "12,00";
    // Decimals are padded to at least two: 12,5 gives 12,50, and a whole number gets ,00.
    QTest::newRow("one decimal") << "12,5"
                                 << "12,50";
    QTest::newRow("two decimals kept") << "12,50"
                                       << "12,50";
    QTest::newRow("leading zeros") << "0012,3"
                                   << "12,30";
    QTest::newRow("007") << "007"
                         << "7,00";
    QTest::newRow("zero") << "0"
                          << "0,00";
    // Up to four decimals survive: three are kept as typed, and from the fifth on the value is
    // rounded half up at the fourth, so 1,23456 becomes 1,2346 and 0,00005 becomes 0,0001.
    QTest::newRow("three decimals") << "12,345"
                                    << "12,345";
    QTest::newRow("rounded to four") << "1,23456"
                                     << "1,2346";
    QTest::newRow("half up at the fourth") << "0,00005"
                                           << "0,0001";
    // When rounding leaves only zeros past the second decimal they are dropped, so 0,00004 rounds
    // to 0,0000 and shows as 0,00.
    QTest::newRow("below a half at the fourth") << "0,00004"
                                                << "0,00";
    QTest::newRow("too small") << "0,00001"
                               << "0,00";
    // Rounding can carry through every digit: 9,99996 rounds to 10,0000, which the two-decimal
    // floor then shows as 10,00.
    QTest::newRow("rounding carries into the units") << "9,99996"
                                                     << "10,00";
    QTest::newRow("trailing zeros dropped to two") << "3,1000"
                                                   << "3,10";
    QTest::newRow("lone comma") << ","
                                << "0,00";
    // A missing integer part reads as zero and a missing decimal part as none, so ,5 gives 0,50
    // and 5, gives 5,00.
    QTest::newRow("no integer part") << ",5"
                                     << "0,50";
    QTest::newRow("no decimals") << "5,"
                                 << "5,00";
    QTest::newRow("two commas") << "1,2,3"
                                << "0,00";
    QTest::newRow("point") << "1.5"
                           << "0,00";
    QTest::newRow("minus") << "-3"
                           << "0,00";
    QTest::newRow("letters") << "dodici"
                             << "0,00";
    QTest::newRow("blank inside") << "1 000"
                                  << "0,00";
    QTest::newRow("blanks around") << " 12,5 "
                                   << "12,50";
    QTest::newRow("large") << "1234567"
                           << "1234567,00";
    QTest::newRow("thirteen digits") << "1234567890123"
                                     << "1234567890123,00";
    // Up to fifteen digits come back exactly; the twenty-digit row below keeps the digits of the
    // nearest double, 12345678901234567168, so that amount has passed through binary floating
    // point.
    QTest::newRow("fifteen digits") << "123456789012345"
                                    << "123456789012345,00";
    // Beyond what can be typed: no exponent form, and never a number the program cannot read back.
    QTest::newRow("twenty digits") << "12345678901234567890"
                                   << "12345678901234567168,00";
    // Text too long to be read as a number yields 0,00 like any other invalid text.
    QTest::newRow("too large to be a number") << QString(400, u'9') << "0,00";
}

void TestPriceRule::normalised()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);
    // The expected text is compared exactly, so the comma, the padding and the absence of an
    // exponent are all part of what normalised must return.
    QCOMPARE(PriceRule::normalised(typed), left);
    // Leaving the field again changes nothing.
    QCOMPARE(PriceRule::normalised(left), left);
}

void TestPriceRule::keyAction_data()
{
    using Action = PriceRule::KeyAction;
    // Keys are stored as plain int, the type QKeyEvent::key() returns; the text column is what the
    // event would carry.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Action>("action");
    // A key passes when its text is a single digit or a comma; any other single character, the
    // euro sign included, is swallowed.
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << Action::Pass;
    QTest::newRow("zero") << int(Qt::Key_0) << "0" << Action::Pass;
    QTest::newRow("comma") << int(Qt::Key_Comma) << "," << Action::Pass;
    QTest::newRow("point") << int(Qt::Key_Period) << "." << Action::Swallow;
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << Action::Swallow;
    QTest::newRow("blank") << int(Qt::Key_Space) << " " << Action::Swallow;
    QTest::newRow("letter") << int(Qt::Key_E) << "e" << Action::Swallow;
    QTest::newRow("euro sign") << int(Qt::Key_unknown) << "\u20ac" << Action::Swallow;
    // Text of more than one character is swallowed whole, even when every character is a digit.
    QTest::newRow("two characters at once") << int(Qt::Key_unknown) << "12" << Action::Swallow;
    // A key with no text is swallowed unless it is one of the editing and moving keys in the loop
    // below, so Home is swallowed while Left passes.
    QTest::newRow("key without text") << int(Qt::Key_Home) << "" << Action::Swallow;
    // Return and Enter both leave the field, each carrying a carriage return as text.
    QTest::newRow("return") << int(Qt::Key_Return) << "\r" << Action::Leave;
    QTest::newRow("enter") << int(Qt::Key_Enter) << "\r" << Action::Leave;
    // Each editing and moving key gets empty text, as such keys carry none, and must pass so the
    // user can still correct the amount and move out of the field.
    for (const auto& [key, name] : {std::pair{Qt::Key_Backspace, "backspace"},
                                    {Qt::Key_Delete, "delete"},
                                    {Qt::Key_Left, "left"},
                                    {Qt::Key_Right, "right"},
                                    {Qt::Key_Tab, "tab"},
                                    {Qt::Key_Backtab, "backtab"}})
        QTest::newRow(name) << int(key) << "" << Action::Pass;
}

void TestPriceRule::keyAction()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(PriceRule::KeyAction, action);
    QCOMPARE(PriceRule::keyAction(key, text), action);
}

void TestPriceRule::pasted_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("kept");
    // pasted only filters and does not normalise: the euro sign, blanks, letters and the grouping
    // point are dropped, keeping 1390,50, and a leading minus is lost so "-7 pezzi" becomes 7.
    QTest::newRow("amount with sign and grouping") << "\u20ac 1.390,50 ca."
                                                   << "1390,50";
    QTest::newRow("negative") << "-7 pezzi"
                              << "7";
    // Plain input comes back untouched, without the padding normalised would add.
    QTest::newRow("plain") << "12,5"
                           << "12,5";
    QTest::newRow("nothing the field takes") << "prezzo su richiesta"
                                             << "";
    // Digits from another script, here Arabic-Indic one and two, are dropped rather than
    // converted.
    QTest::newRow("other digits are not figures") << "\u0661\u0662"
                                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPriceRule::pasted()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, kept);
    QCOMPARE(PriceRule::pasted(clipboard), kept);
    // Everything pasted keeps must also be accepted character by character by takes, which ties
    // the paste filter to the keystroke rule.
    for (const QChar c : kept)
        QVERIFY(PriceRule::takes(c));
}

QTEST_APPLESS_MAIN(TestPriceRule)
#include "tst_pricerule.moc"
