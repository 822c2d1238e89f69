/*
 * Checks which card fields fill which slot fields when SlotImport::fromCard builds a slot from a
 * furniture card. Name, composition, notes, measures and price feed the slot's name, first line,
 * second line, code and price. Values are trimmed on the way, and the price gains a leading euro
 * sign and a blank. A second test fills every card field at once and checks that each slot field
 * still takes its own source.
 */
#include "core/slotimport.h"

#include <QTest>

using Card = TSchedaArredo;
using Slot = TRiquadro;

// Which card fields fill which slot fields when a card is imported into a catalogue page.
class TestSlotImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromCard_data();
    void fromCard();
    void otherFieldsStayOut();
};

void TestSlotImport::fromCard_data()
{
    QTest::addColumn<int>("cardField");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("slotField");
    QTest::addColumn<QString>("imported");
    // Blanks and tabs are trimmed from both ends only; blanks inside the value stay.
    QTest::newRow("name") << int(Card::Nome) << "  Divano Aurora " << int(Slot::Nome) << "Divano Aurora";
    QTest::newRow("composition") << int(Card::Composizione) << "Tre posti\t" << int(Slot::UM) << "Tre posti";
    QTest::newRow("notes") << int(Card::Note) << " Sfoderabile" << int(Slot::Caratteristiche) << "Sfoderabile";
    QTest::newRow("measures") << int(Card::Misure) << "L 220 P 95 H 85" << int(Slot::Codice) << "L 220 P 95 H 85";
    // Longer than the slot's code of 40: whole until the page is saved.
    QTest::newRow("long measures") << int(Card::Misure) << QString(60, u'm') << int(Slot::Codice) << QString(60, u'm');
    QTest::newRow("price") << int(Card::Prezzo) << "1250,00" << int(Slot::Prezzo) << "\u20ac 1250,00";
    QTest::newRow("price trimmed, the blank after the sign kept")
        << int(Card::Prezzo) << "  99 " << int(Slot::Prezzo) << "\u20ac 99";
    // An empty price still yields the sign and its blank, while blank notes give an empty second
    // line.
    QTest::newRow("no price") << int(Card::Prezzo) << "" << int(Slot::Prezzo) << "\u20ac ";
    QTest::newRow("empty notes stay empty") << int(Card::Note) << "   " << int(Slot::Caratteristiche) << "";
}

void TestSlotImport::fromCard()
{
    QFETCH(int, cardField);
    QFETCH(QString, stored);
    QFETCH(int, slotField);
    QFETCH(QString, imported);
    Card card;
    card[Card::Field(cardField)] = stored;
    QCOMPARE(SlotImport::fromCard(card)[Slot::Field(slotField)], imported);
}

void TestSlotImport::otherFieldsStayOut()
{
    Card card;
    // Each field gets a different text (campo 0, campo 1, ...), so a slot field filled from the
    // wrong card field shows in its comparison.
    for (int f = 0; f < Card::FieldCount; ++f)
        card[Card::Field(f)] = QStringLiteral("campo %1").arg(f);
    const Slot slot = SlotImport::fromCard(card);
    QCOMPARE(slot[Slot::Nome], card[Card::Nome]);
    QCOMPARE(slot[Slot::UM], card[Card::Composizione]);
    QCOMPARE(slot[Slot::Caratteristiche], card[Card::Note]);
    QCOMPARE(slot[Slot::Codice], card[Card::Misure]);
    QCOMPARE(slot[Slot::Prezzo], QStringLiteral("\u20ac ") + card[Card::Prezzo]);
}

QTEST_APPLESS_MAIN(TestSlotImport)
#include "tst_slotimport.moc"
