/*
 * Fixes the byte layouts of `TSchedaArredo` cards and `TPaginaCatalogo` pages, and checks the text
 * helpers behind them. Each field is one length byte followed by its capacity in bytes of text,
 * padded with zeros. So each field starts at the previous field's offset plus one plus that
 * field's capacity. Text is trimmed, converted to CP1252 and cut at the capacity before it is
 * stored. Decoding clamps the length byte to the capacity. The tests also check `Cp1252` round
 * trips and unmappable characters, and `Text`'s A-to-Z folding and trimming.
 */
#include "core/cp1252.h"
#include "core/fieldlayout.h"
#include "core/paginacatalogo.h"
#include "core/schedaarredo.h"
#include "core/text.h"

#include <QTest>

// The byte layouts of archive cards and catalogue pages, and the text conversions.
class TestRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardOffsets_data();
    void cardOffsets();
    void slotOffsets_data();
    void slotOffsets();
    void storedText_data();
    void storedText();
    void offerFlagBytes();
    void leftoverBytesAreZeroed();
    void damagedLengthReadsAsCapacity();
    void cp1252RoundTrip();
    void cp1252Unmappable();
    void foldingTouchesOnlyAtoZ();
};

// Each offset is the previous offset plus 1 plus its capacity. For example, Composizione at 153
// with capacity 250 puts Versioni at 404, and Prezzo at 1961 with capacity 15 puts Offerta at
// 1977.
void TestRecords::cardOffsets_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
    const QList<std::tuple<const char*, int, int, int>> rows = {
        {"Nome", TSchedaArredo::Nome, 0, 50},
        {"Categoria", TSchedaArredo::Categoria, 51, 50},
        {"Produttore", TSchedaArredo::Produttore, 102, 50},
        {"Composizione", TSchedaArredo::Composizione, 153, 250},
        {"Versioni", TSchedaArredo::Versioni, 404, 250},
        {"Materiali", TSchedaArredo::Materiali, 655, 250},
        {"Misure", TSchedaArredo::Misure, 906, 250},
        {"Tempi", TSchedaArredo::Tempi, 1157, 50},
        {"Servizi", TSchedaArredo::Servizi, 1208, 250},
        {"Spese", TSchedaArredo::Spese, 1459, 250},
        {"Note", TSchedaArredo::Note, 1710, 250},
        {"Prezzo", TSchedaArredo::Prezzo, 1961, 15},
        {"Offerta", TSchedaArredo::Offerta, 1977, 2},
        {"File01", TSchedaArredo::File01, 1980, 250},
        {"File02", TSchedaArredo::File02, 2231, 250},
        {"File03", TSchedaArredo::File03, 2482, 250},
        {"Desc01", TSchedaArredo::Desc01, 2733, 250},
        {"Desc02", TSchedaArredo::Desc02, 2984, 250},
        {"Desc03", TSchedaArredo::Desc03, 3235, 250},
    };
    for (const auto& [name, field, offset, capacity] : rows)
        QTest::newRow(name) << field << offset << capacity;
}

// Each field written alone lands at its offset with its length byte, and reads back.
void TestRecords::cardOffsets()
{
    QFETCH(int, field);
    QFETCH(int, offset);
    QFETCH(int, capacity);
    TSchedaArredo card;
    // The text is 10 characters longer than the capacity, so the cut is exercised. Counting `'x'`
    // over the whole record proves that nothing spilled into a neighbouring field.
    const QString full(capacity + 10, u'x');
    card.fields[field] = full;
    const QByteArray record = card.encode();
    QCOMPARE(record.size(), TSchedaArredo::Size);
    QCOMPARE(quint8(record[offset]), quint8(capacity));
    QCOMPARE(record.mid(offset + 1, capacity), QByteArray(capacity, 'x'));
    QCOMPARE(record.count('x'), capacity);
    QCOMPARE(TSchedaArredo::decode(record).fields[field], full.left(capacity));
}

// Each slot takes 625 bytes (Codice 41, Nome 51, UM 251, Caratteristiche 251, Prezzo 31). For
// example, slot C's Nome is at 2 × 625 + 41 = 1291, and slot H's Prezzo is at 7 × 625 + 594 =
// 4969.
void TestRecords::slotOffsets_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
    QTest::newRow("A Codice") << 0 << int(TRiquadro::Codice) << 0 << 40;
    QTest::newRow("A Nome") << 0 << int(TRiquadro::Nome) << 41 << 50;
    QTest::newRow("A UM") << 0 << int(TRiquadro::UM) << 92 << 250;
    QTest::newRow("A Caratteristiche") << 0 << int(TRiquadro::Caratteristiche) << 343 << 250;
    QTest::newRow("A Prezzo") << 0 << int(TRiquadro::Prezzo) << 594 << 30;
    QTest::newRow("C Nome") << 2 << int(TRiquadro::Nome) << 1291 << 50;
    QTest::newRow("F Caratteristiche") << 5 << int(TRiquadro::Caratteristiche) << 3468 << 250;
    QTest::newRow("H Codice") << 7 << int(TRiquadro::Codice) << 4375 << 40;
    QTest::newRow("H Prezzo") << 7 << int(TRiquadro::Prezzo) << 4969 << 30;
}

void TestRecords::slotOffsets()
{
    QFETCH(int, slot);
    QFETCH(int, field);
    QFETCH(int, offset);
    QFETCH(int, capacity);
    TPaginaCatalogo page;
    page.riquadri[slot].fields[field] = QString(capacity + 5, u'y');
    const QByteArray record = page.encode();
    QCOMPARE(record.size(), TPaginaCatalogo::Size);
    QCOMPARE(quint8(record[offset]), quint8(capacity));
    QCOMPARE(record.mid(offset + 1, capacity), QByteArray(capacity, 'y'));
    QCOMPARE(record.count('y'), capacity);
    TPaginaCatalogo expected = page;
    // Cuts the expected text to the capacity, so the whole decoded page can be compared in one
    // step.
    expected.riquadri[slot].fields[field].resize(capacity);
    QVERIFY(TPaginaCatalogo::decode(record) == expected);
}

// Rows cover trimming of blanks and control characters, inner blanks kept, accented letters and
// the euro sign each stored as one byte, and the cut at Nome's capacity of 50.
void TestRecords::storedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("trimmed") << QStringLiteral("  Divano  ") << QByteArray("Divano");
    QTest::newRow("controls trimmed") << QStringLiteral("\t\r\nSedia\x01") << QByteArray("Sedia");
    QTest::newRow("accents") << QStringLiteral("Sì città") << QByteArray("S\xec citt\xe0");
    QTest::newRow("euro") << QStringLiteral("€ 12,50") << QByteArray("\x80 12,50");
    QTest::newRow("cut at capacity") << QString(60, u'n') << QByteArray(50, 'n');
    QTest::newRow("inner blanks kept") << QStringLiteral("a  b") << QByteArray("a  b");
}

void TestRecords::storedText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    TSchedaArredo card;
    card[TSchedaArredo::Nome] = text;
    const QByteArray record = card.encode();
    // The length byte counts stored bytes: "€ 12,50" is 7 characters and 7 bytes.
    QCOMPARE(quint8(record[0]), quint8(stored.size()));
    QCOMPARE(record.mid(1, stored.size()), stored);
}

void TestRecords::offerFlagBytes()
{
    TSchedaArredo card;
    card[TSchedaArredo::Offerta] = TSchedaArredo::OnOffer;
    // Both flags are stored with a length byte of 2 followed by two text bytes at 1978 and 1979.
    QCOMPARE(card.encode().mid(1977, 3), QByteArray("\x02\x53\xec"));
    card[TSchedaArredo::Offerta] = TSchedaArredo::NotOnOffer;
    QCOMPARE(card.encode().mid(1977, 3), QByteArray("\x02\x4e\x6f"));
}

// The bytes after a short text are zeros, not what a longer text left there.
void TestRecords::leftoverBytesAreZeroed()
{
    // The record is prefilled with `'Z'`, so any byte the write does not set shows.
    QByteArray record(TSchedaArredo::Size, 'Z');
    FieldLayout::write(record, TSchedaArredo::fieldDef(TSchedaArredo::Nome), QStringLiteral("Tavolo"));
    QCOMPARE(record.left(7), QByteArray("\x06Tavolo"));
    // Bytes 7 to 50 are the rest of Nome's 50 bytes. Byte 51, Categoria's length byte, must stay
    // untouched, so the write stays inside its field.
    QCOMPARE(record.mid(7, 44), QByteArray(44, '\0'));
    QCOMPARE(record[51], 'Z');
}

void TestRecords::damagedLengthReadsAsCapacity()
{
    QByteArray record = TSchedaArredo().encode();
    record[1961] = char(200); // price, capacity 15
    record.replace(1962, 15, QByteArray(15, '9'));
    record[1977] = char(255); // offer, capacity 2, followed by other fields' bytes
    // The length bytes of 200 and 255 are clamped to the capacities of 15 and 2, so decoding never
    // reads past a field.
    const TSchedaArredo card = TSchedaArredo::decode(record);
    QCOMPARE(card[TSchedaArredo::Prezzo], QString(15, u'9'));
    QCOMPARE(card[TSchedaArredo::Offerta].size(), 0); // two zero bytes, trimmed away
}

void TestRecords::cp1252RoundTrip()
{
    // Every one of the 256 byte values must decode and encode back to itself, with `lossless`
    // still true.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    bool lossless = false;
    QCOMPARE(Cp1252::encode(Cp1252::decode(all), &lossless), all);
    QVERIFY(lossless);
    QCOMPARE(Cp1252::decode("\x80\x8a\x9f"), QStringLiteral("€ŠŸ"));
}

void TestRecords::cp1252Unmappable()
{
    bool lossless = true;
    // A character outside CP1252 becomes `'?'` and clears `lossless`.
    QCOMPARE(Cp1252::encode(u"a\u4e2db", &lossless), QByteArray("a?b"));
    QVERIFY(!lossless);
    QVERIFY(!Cp1252::canEncode(u"\u0100"));
    QVERIFY(Cp1252::canEncode(u"Perché €"));
}

void TestRecords::foldingTouchesOnlyAtoZ()
{
    // Only ASCII a to z and A to Z change case; accented letters stay as they are.
    QCOMPARE(Text::lowerAZ(u"ÀBC Èz"), QStringLiteral("Àbc Èz"));
    QCOMPARE(Text::upperAZ(u"àbc èZ"), QStringLiteral("àBC èZ"));
    QVERIFY(Text::compareFolded(u"abc", u"ABD") < 0);
    QCOMPARE(Text::compareFolded(u"Divano", u"dIVANO"), 0);
    // Characters past ASCII, such as à, sort after every folded ASCII letter.
    QVERIFY(Text::compareFolded(u"z", u"à") < 0);
    QVERIFY(Text::compareFolded(u"a", u"_") < 0); // a to z compare as A to Z, below the underscore
    QCOMPARE(Text::trimmed(u"\x01 x \x1f"), QStringLiteral("x"));
    QCOMPARE(Text::trimmed(QByteArrayView("\x01 x\xA0 \x1f")), QByteArrayView("x\xA0")); // 0xA0 is a letter's byte
    QCOMPARE(Text::trimmed(QByteArrayView(" \t\r\n")), QByteArrayView());
}

// The tests need no application object or event loop.
QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
