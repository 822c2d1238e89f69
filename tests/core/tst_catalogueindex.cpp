/*
 * Tests that CatalogueIndex turns the item names on catalogue pages into index lines, each holding
 * a name and a page number. Lines sort by name with letter case folded, and one name on several
 * pages gives one line per page, in page order. Repeats on a page, blank names and surrounding
 * spaces are dropped, while names differing only in case stay apart. The order pages are added in
 * does not change the result.
 */
#include "core/catalogueindex.h"

#include <QtTest>

using Entry = CatalogueIndex::Entry;

// Lets QList<Entry> be a QTest data column.
Q_DECLARE_METATYPE(QList<Entry>)

namespace {

// A page with `names` in its first slots, the rest empty.
TPaginaCatalogo pageWith(const QStringList& names)
{
    // A default page's slots are empty, so only the first names.size() slots get a name.
    TPaginaCatalogo page;
    for (qsizetype i = 0; i < names.size(); ++i)
        page.riquadri[i][TRiquadro::Nome] = names[i];
    return page;
}

} // namespace

// The index at the end of a whole catalogue: names in the order a reader looks for them.
class TestCatalogueIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesInOrder_data()
    {
        QTest::addColumn<QList<QStringList>>("pages"); // the names of pages 1, 2, ...
        QTest::addColumn<QList<Entry>>("expected");
        QTest::newRow("alphabetical across pages") << QList<QStringList>{{"Tavolo", "Divano"}, {"Armadio"}}
                                                   << QList<Entry>{{"Armadio", 2}, {"Divano", 1}, {"Tavolo", 1}};
        QTest::newRow("letter case folded") << QList<QStringList>{{"poltrona", "Divano", "armadio"}}
                                            << QList<Entry>{{"armadio", 1}, {"Divano", 1}, {"poltrona", 1}};
        QTest::newRow("the same item on two pages: a line each, by page")
            << QList<QStringList>{{"Sedia"}, {"Divano"}, {"Sedia"}}
            << QList<Entry>{{"Divano", 2}, {"Sedia", 1}, {"Sedia", 3}};
        QTest::newRow("twice on one page: once")
            << QList<QStringList>{{"Sedia", "Sedia", "Letto"}} << QList<Entry>{{"Letto", 1}, {"Sedia", 1}};
        QTest::newRow("empty and blank names left out")
            << QList<QStringList>{{"", "  ", "Comò"}, {}} << QList<Entry>{{"Comò", 1}};
        QTest::newRow("names trimmed") << QList<QStringList>{{"  Madia \t"}} << QList<Entry>{{"Madia", 1}};
        // With case folded the two names tie; the expected order puts page 2's "Sedia" first.
        QTest::newRow("names differing in case only stay apart")
            << QList<QStringList>{{"sedia"}, {"Sedia"}} << QList<Entry>{{"Sedia", 2}, {"sedia", 1}};
        QTest::newRow("no pages") << QList<QStringList>{} << QList<Entry>{};
    }
    void linesInOrder()
    {
        QFETCH(QList<QStringList>, pages);
        QFETCH(QList<Entry>, expected);
        CatalogueIndex index;
        for (qsizetype i = 0; i < pages.size(); ++i)
            index.add(pageWith(pages[i]), int(i) + 1);
        const QList<Entry> entries = index.entries();
        QStringList shown;
        for (const Entry& e : entries)
            shown << QStringLiteral("%1 %2").arg(e.name).arg(e.page);
        // On failure the message shows the actual lines as "name page" pairs.
        QVERIFY2(entries == expected, qPrintable(shown.join(u',')));
    }

    // Pages added in any order give the same index.
    void orderOfAddingDoesNotMatter()
    {
        // The same three pages, added forwards into one index and backwards into the other.
        CatalogueIndex forwards, backwards;
        const QList<QStringList> pages = {{"Letto", "Sedia"}, {"Sedia", "Armadio"}, {"Letto"}};
        for (int i = 0; i < 3; ++i)
            forwards.add(pageWith(pages[i]), i + 1);
        for (int i = 2; i >= 0; --i)
            backwards.add(pageWith(pages[i]), i + 1);
        QVERIFY(forwards.entries() == backwards.entries());
    }
};

QTEST_GUILESS_MAIN(TestCatalogueIndex)
#include "tst_catalogueindex.moc"
