/*
 * Table-driven tests pin Crypt::scramble to fixed upper-case hex strings and check that
 * Crypt::unscramble reverses each of them. Further rows show that unscramble accepts hex digits in
 * any case, drops an odd trailing character unread, and returns an empty optional for any other
 * non-hex character. Two more tests run every value below 256 through both directions and show
 * that only the low byte of a character is kept.
 */
#include "core/crypt.h"

#include <QTest>

class TestCrypt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scramble_data();
    void scramble();
    void unscramble_data();
    void unscramble();
    void roundTripKeepsEveryByte();
    void onlyTheLowByteOfACharacterSurvives();
};

void TestCrypt::scramble_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hex");
    QTest::newRow("empty") << QString() << QString();
    // Each character becomes two hex digits, and the output depends on position: "A" alone gives
    // 62, while the A in fourth place of the next row's word gives 38.
    QTest::newRow("one letter") << "A"
                                << "62";
    QTest::newRow("blank") << " "
                           << "03";
    QTest::newRow("initial password") << "CHIAVEINIZIALE"
                                      << "60A2F7383F837AB754CCD1E3AAE6";
    // È is U+00C8, below 256, so it still fits in one byte and round-trips.
    QTest::newRow("accented capital") << QStringLiteral("ÈLITE") << "EB31EC042E";
}

void TestCrypt::scramble()
{
    QFETCH(QString, text);
    QFETCH(QString, hex);
    QCOMPARE(Crypt::scramble(text), hex);
    // Every scramble row must round-trip as well, so the empty row needs an engaged optional that
    // holds an empty string, not nullopt.
    QCOMPARE(Crypt::unscramble(hex), std::optional<QString>(text));
}

void TestCrypt::unscramble_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::newRow("lower-case digits") << "60a2f7383f837ab754ccd1e3aae6" << true << "CHIAVEINIZIALE";
    QTest::newRow("mixed case") << "60a2F7383f837AB754ccd1E3aaE6" << true << "CHIAVEINIZIALE";
    QTest::newRow("odd last digit ignored") << "60A2F7383F837AB754CCD1E3AAE6F" << true << "CHIAVEINIZIALE";
    // The Z is the odd trailing character, so it is dropped before any validity check and does not
    // make the input fail.
    QTest::newRow("odd last character never read") << "62Z" << true << "A";
    // One digit makes no pair, so the result is valid and empty.
    QTest::newRow("single digit") << "6" << true << "";
    QTest::newRow("letter beyond F") << "6G" << false << "";
    QTest::newRow("blank inside") << "60 2F7" << false << "";
    QTest::newRow("sign") << "-1" << false << "";
    // U+FF12 counts as a digit in Unicode but is not an ASCII hex digit, so it is refused.
    QTest::newRow("full-width digit") << QStringLiteral("6２") << false << "";
}

void TestCrypt::unscramble()
{
    QFETCH(QString, hex);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    const std::optional<QString> result = Crypt::unscramble(hex);
    QCOMPARE(result.has_value(), valid);
    // The expected text only applies to valid rows, and dereferencing an empty optional would be
    // undefined.
    if (valid)
        QCOMPARE(*result, text);
}

void TestCrypt::roundTripKeepsEveryByte()
{
    QString all;
    for (int code = 0; code < 256; ++code)
        all.append(QChar(char16_t(code)));
    // Every byte value, twice over, so the running key passes through many states.
    const QString text = all + all;
    const QString hex = Crypt::scramble(text);
    // 512 characters give 1024 hex digits.
    QCOMPARE(hex.size(), text.size() * 2);
    QCOMPARE(hex, hex.toUpper());
    QCOMPARE(Crypt::unscramble(hex), std::optional<QString>(text));
}

void TestCrypt::onlyTheLowByteOfACharacterSurvives()
{
    // U+20AC keeps only 0xAC: it comes back as another character.
    QCOMPARE(Crypt::scramble(QStringLiteral("€")), Crypt::scramble(QStringLiteral("\u00AC")));
    // The round trip gives back U+00AC, not the euro sign.
    QCOMPARE(Crypt::unscramble(Crypt::scramble(QStringLiteral("€"))), std::optional<QString>(QStringLiteral("\u00AC")));
}

QTEST_APPLESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
