/*
 * Checks RecordCursor, which holds the number of the record on show, counting from 1 with 0 for a
 * new unsaved record, and turns an arrow plus the file's record count into an outcome and a new
 * position. move works on the count alone; moveIn takes any file object offering count and read
 * and reads only the record it ends up showing. The table covers both ends, an empty file and a
 * position past the end.
 */
#include "core/recordcursor.h"

#include <QTest>

using Move = RecordCursor::Move;
using Outcome = RecordCursor::Outcome;

// Where the four arrows of the card window and the page editor lead, in a file of three
// records and in an empty one, from a new record and from records at either end.
class TestRecordCursor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void move_data();
    void move();
    void walksTheWholeFileAndBack();
    void readsOnlyTheRecordItShows();
};

void TestRecordCursor::move_data()
{
    QTest::addColumn<Move>("move");
    QTest::addColumn<int>("from"); // 0: a new record
    QTest::addColumn<int>("count");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("to");

    // First and Last jump to 1 and to the count from anywhere, even when already there, and still
    // report Show.
    QTest::newRow("first from new") << Move::First << 0 << 3 << Outcome::Show << 1;
    QTest::newRow("first from 3") << Move::First << 3 << 3 << Outcome::Show << 1;
    QTest::newRow("first on the first") << Move::First << 1 << 3 << Outcome::Show << 1;
    QTest::newRow("last from new") << Move::Last << 0 << 3 << Outcome::Show << 3;
    QTest::newRow("last from 1") << Move::Last << 1 << 3 << Outcome::Show << 3;
    QTest::newRow("last on the last") << Move::Last << 3 << 3 << Outcome::Show << 3;
    // From a new record both Next and Previous show record 1.
    QTest::newRow("next from new") << Move::Next << 0 << 3 << Outcome::Show << 1;
    QTest::newRow("next from 2") << Move::Next << 2 << 3 << Outcome::Show << 3;
    // At or past the last record Next reports AtLast and leaves the position alone, even at 5 in a
    // file of 3.
    QTest::newRow("next on the last") << Move::Next << 3 << 3 << Outcome::AtLast << 3;
    QTest::newRow("next past the end") << Move::Next << 5 << 3 << Outcome::AtLast << 5;
    QTest::newRow("next in a file of one") << Move::Next << 1 << 1 << Outcome::AtLast << 1;
    QTest::newRow("previous from new") << Move::Previous << 0 << 3 << Outcome::Show << 1;
    QTest::newRow("previous from 2") << Move::Previous << 2 << 3 << Outcome::Show << 1;
    QTest::newRow("previous from 3") << Move::Previous << 3 << 3 << Outcome::Show << 2;
    // Previous on record 1 reports AtFirst without moving.
    QTest::newRow("previous on the first") << Move::Previous << 1 << 3 << Outcome::AtFirst << 1;

    // An empty file: every arrow says so, and only Next forgets the record shown.
    for (const int from : {0, 2}) {
        const QByteArray shown = from == 0 ? "new" : "2";
        QTest::newRow("first, empty, " + shown) << Move::First << from << 0 << Outcome::Empty << from;
        QTest::newRow("last, empty, " + shown) << Move::Last << from << 0 << Outcome::Empty << from;
        QTest::newRow("previous, empty, " + shown) << Move::Previous << from << 0 << Outcome::Empty << from;
        // Next in an empty file resets the position to 0, making the cursor new again; the other
        // arrows keep 0 or 2 as it was.
        QTest::newRow("next, empty, " + shown) << Move::Next << from << 0 << Outcome::Empty << 0;
    }
    // With record 1 shown Previous stays, before it looks at the file at all.
    QTest::newRow("previous on the first, empty") << Move::Previous << 1 << 0 << Outcome::AtFirst << 1;
}

void TestRecordCursor::move()
{
    QFETCH(Move, move);
    QFETCH(int, from);
    QFETCH(int, count);
    QFETCH(Outcome, outcome);
    QFETCH(int, to);
    RecordCursor cursor(from);
    // isNew must agree with position 0 both before and after the move.
    QCOMPARE(cursor.isNew(), from == 0);
    QCOMPARE(cursor.move(move, count), outcome);
    QCOMPARE(cursor.position(), to);
    QCOMPARE(cursor.isNew(), to == 0);
}

void TestRecordCursor::walksTheWholeFileAndBack()
{
    RecordCursor cursor;
    QList<int> shown;
    // From a new record in a file of four, Next shows 1 to 4 and then stops at AtLast; Previous
    // then shows 3, 2 and 1 and stops at AtFirst, giving seven positions.
    while (cursor.move(Move::Next, 4) == Outcome::Show)
        shown << cursor.position();
    while (cursor.move(Move::Previous, 4) == Outcome::Show)
        shown << cursor.position();
    QCOMPARE(shown, (QList<int>{1, 2, 3, 4, 3, 2, 1}));
}

// A record file as the windows open it, counting its reads.
struct NumberFile {
    int records = 0;
    QList<int> reads;
    // count and read are all this type offers, and enough for moveIn; read logs each number asked
    // for so the test can see which records were read.
    int count() const { return records; }
    QString read(int number)
    {
        reads << number;
        return QStringLiteral("record %1").arg(number);
    }
};

void TestRecordCursor::readsOnlyTheRecordItShows()
{
    // From record 2 of 3, Next shows and reads 3, the following Next stops at AtLast without
    // reading, and Previous reads 2, so the reads are exactly 3 then 2.
    NumberFile file{3, {}};
    RecordCursor cursor(2);
    std::optional<QString> record;
    QCOMPARE(cursor.moveIn(file, Move::Next, record), Outcome::Show);
    QCOMPARE(record, QStringLiteral("record 3"));
    record.reset();
    QCOMPARE(cursor.moveIn(file, Move::Next, record), Outcome::AtLast);
    QCOMPARE(cursor.moveIn(file, Move::Previous, record), Outcome::Show);
    QCOMPARE(record, QStringLiteral("record 2"));
    QCOMPARE(file.reads, (QList<int>{3, 2}));

    // An empty file gives Empty for Last, leaves the optional unset and is never read.
    NumberFile empty;
    record.reset();
    QCOMPARE(cursor.moveIn(empty, Move::Last, record), Outcome::Empty);
    QVERIFY(!record);
    QVERIFY(empty.reads.isEmpty());
}

QTEST_APPLESS_MAIN(TestRecordCursor)
#include "tst_recordcursor.moc"
