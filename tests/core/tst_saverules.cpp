#include "core/saverules.h"

#include <QTest>

using Card = TSchedaArredo;
using Slot = TRiquadro;

// What a card and a catalogue page must hold before they are saved, and which missing
// field the window names first.
class TestSaveRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void card_data();
    void card();
    void page_data();
    void page();
};

void TestSaveRules::card_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("missing"); // -1: the card may be saved
    QTest::newRow("name and price") << "Divano"
                                    << "850,00" << -1;
    QTest::newRow("a price still being typed") << "Divano"
                                               << "12," << -1;
    QTest::newRow("no name") << ""
                             << "850,00" << int(Card::Nome);
    QTest::newRow("name of blanks and tabs") << " \t "
                                             << "850,00" << int(Card::Nome);
    QTest::newRow("no price") << "Divano"
                              << "" << int(Card::Prezzo);
    QTest::newRow("price of blanks") << "Divano"
                                     << "   " << int(Card::Prezzo);
    QTest::newRow("neither: the name first") << ""
                                             << "" << int(Card::Nome);
}

void TestSaveRules::card()
{
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(int, missing);
    Card card;
    card[Card::Nome] = name;
    card[Card::Prezzo] = price;
    // Nothing else is needed: every other field may stay empty.
    const auto found = SaveRules::missingOnCard(card);
    QCOMPARE(found ? int(*found) : -1, missing);
}

void TestSaveRules::page_data()
{
    QTest::addColumn<QList<int>>("emptied"); // fields of slot A left empty
    QTest::addColumn<int>("missing");        // -1: the page may be saved
    QTest::newRow("slot A whole") << QList<int>{} << -1;
    for (const auto& [field, name] : {std::pair{Slot::Nome, "name"},
                                      {Slot::UM, "first line"},
                                      {Slot::Caratteristiche, "second line"},
                                      {Slot::Codice, "code"},
                                      {Slot::Prezzo, "price"}})
        QTest::newRow(name) << QList<int>{field} << int(field);
    // The editor's order, not the record's: the code comes first in the record, after the
    // two lines on screen.
    QTest::newRow("code and second line")
        << QList<int>{Slot::Codice, Slot::Caratteristiche} << int(Slot::Caratteristiche);
    QTest::newRow("code and price") << QList<int>{Slot::Prezzo, Slot::Codice} << int(Slot::Codice);
    QTest::newRow("all of it") << QList<int>{Slot::Codice, Slot::Nome, Slot::UM, Slot::Caratteristiche, Slot::Prezzo}
                               << int(Slot::Nome);
}

void TestSaveRules::page()
{
    QFETCH(QList<int>, emptied);
    QFETCH(int, missing);
    TPaginaCatalogo page;
    for (int f = 0; f < Slot::FieldCount; ++f)
        page.riquadri[0][Slot::Field(f)] = QStringLiteral("testo %1").arg(f);
    for (const int f : emptied)
        page.riquadri[0][Slot::Field(f)] = QStringLiteral("  ");
    // Slots B to H stay empty, and do not count.
    const auto found = SaveRules::missingOnPage(page);
    QCOMPARE(found ? int(*found) : -1, missing);
}

QTEST_APPLESS_MAIN(TestSaveRules)
#include "tst_saverules.moc"
