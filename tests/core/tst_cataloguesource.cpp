/*
 * Tests CatalogueSource, which reads a named catalogue from a folder and gives its page count,
 * pages, index and per-page print data. Texts come from the catalogue file and pictures from each
 * slot's photo file. Any photo that is missing or cannot be decoded yields the given placeholder
 * image for that slot alone. A trailing part page does not count, and reading a missing catalogue
 * creates nothing in the folder.
 */
#include "core/cataloguesource.h"

#include "testcatalogue.h"
#include "testfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

namespace {

// Lists every entry under the folder, hidden ones and subfolders included, as paths relative to
// it, sorted; an empty list proves nothing was created.
QStringList entriesOf(const TestFolder& folder)
{
    QStringList all;
    QDirIterator it(folder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all << it.next().mid(folder.path().size());
    all.sort();
    return all;
}

} // namespace

// A whole catalogue as its print reads it: texts from the catalogue file, pictures from the
// stored slot photos, the placeholder for any photo that cannot be shown.
class TestCatalogueSource : public QObject {
    Q_OBJECT

private:
    // All grey at 156x104, half the 312x208 size of a shown slot picture, so an exact QCOMPARE
    // against it proves the placeholder is returned unchanged.
    const QImage m_placeholder = TestImages::quarters({156, 104}, Qt::gray, Qt::gray, Qt::gray, Qt::gray);

private Q_SLOTS:
    void pagesFromTheFileAndPhotosFromTheirFiles()
    {
        TestFolder folder;
        TestCatalogue::write(folder, QStringLiteral("Primavera"), 3);
        const CatalogueSource source(folder.path(), QStringLiteral("Primavera"), m_placeholder);
        QCOMPARE(source.pageCount(), 3);
        const CataloguePagePrintData data = source.printData(2);
        QCOMPARE(data.catalogue, QStringLiteral("Primavera"));
        QCOMPARE(data.page, QStringLiteral("2"));
        // Each of the 8 slots must carry the file's texts and, at its centre (156, 104), the
        // photo's colour within a JPEG tolerance of 12.
        for (int slot = 0; slot < 8; ++slot) {
            QCOMPARE(data.riquadri[slot].texts, TestCatalogue::page(2).riquadri[slot]);
            const QImage& picture = data.riquadri[slot].picture;
            QCOMPARE(picture.size(), QSize(312, 208));
            QVERIFY(TestImages::near(picture.pixelColor(156, 104), TestCatalogue::photoColour(2, slot), 12));
        }
    }

    // Every slot stands alone: one photo that cannot be shown never spoils its neighbours.
    void photosThatCannotBeShownShowThePlaceholder_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QImage photo(312, 208, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        const QByteArray jpeg = TestImages::jpeg(photo);
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("cut short") << jpeg.left(jpeg.size() / 3);
        QTest::newRow("not a picture") << QByteArray("Preventivo n. 12 del 3 marzo\n");
        QTest::newRow("empty file") << QByteArray("", 0);
    }
    void photosThatCannotBeShownShowThePlaceholder()
    {
        QFETCH(QByteArray, bytes);
        TestFolder folder;
        TestCatalogue::write(folder, QStringLiteral("Notte"), 2);
        // The photo behind slot 2 of page 2, as the checks below show.
        const QString damaged = QStringLiteral("Foto_Arredi/Notte_Foto_C_2.jpg");
        QVERIFY(QFile::remove(folder.file(damaged)));
        // A null array means no file at all, while QByteArray("", 0) is empty but not null and
        // writes a zero-length file.
        if (!bytes.isNull())
            folder.write(damaged, bytes);
        const CatalogueSource source(folder.path(), QStringLiteral("Notte"), m_placeholder);
        const CataloguePagePrintData data = source.printData(2);
        QCOMPARE(data.riquadri[2].picture, m_placeholder);
        QVERIFY(TestImages::near(data.riquadri[1].picture.pixelColor(10, 10), TestCatalogue::photoColour(2, 1), 12));
        QVERIFY(TestImages::near(data.riquadri[3].picture.pixelColor(10, 10), TestCatalogue::photoColour(2, 3), 12));
        // The slot's texts still come from the catalogue file.
        QCOMPARE(data.riquadri[2].texts[TRiquadro::Nome], TestCatalogue::item(2, 2));
    }

    // Bytes after the last whole page are no page, as in the page editor.
    void cutShortLastPageIsNoPage()
    {
        TestFolder folder;
        TestCatalogue::write(folder, QStringLiteral("Bagni"), 2, false);
        QFile file(folder.file(QStringLiteral("Bagni.cat")));
        QVERIFY(file.open(QIODevice::Append));
        // 3000 bytes of page 3's encoding are appended; the page count staying 2 shows they make
        // no whole page.
        file.write(TestCatalogue::page(3).encode().left(3000));
        file.close();
        const CatalogueSource source(folder.path(), QStringLiteral("Bagni"), m_placeholder);
        QCOMPARE(source.pageCount(), 2);
        QCOMPARE(source.page(2), TestCatalogue::page(2));
        // 16 lines for 2 pages of 8 slots, so the cut bytes add no names.
        QCOMPARE(source.index().entries().size(), 16);
        QCOMPARE(source.printData(1).riquadri[7].picture, m_placeholder);
    }

    // Printing a catalogue that has gone never makes it again, nor anything else.
    void missingCatalogueHasNoPagesAndLeavesNoFile()
    {
        TestFolder folder;
        // Asking whether the catalogue exists and then reading it must create no file or folder.
        QVERIFY(!CatalogueSource::exists(folder.path(), QStringLiteral("Sparito")));
        const CatalogueSource source(folder.path(), QStringLiteral("Sparito"), m_placeholder);
        QCOMPARE(source.pageCount(), 0);
        QVERIFY(source.index().entries().isEmpty());
        QVERIFY(entriesOf(folder).isEmpty());
    }

    void indexOfEveryPage()
    {
        TestFolder folder;
        TestCatalogue::write(folder, QStringLiteral("Cucine"), 2, false);
        const QList<CatalogueIndex::Entry> entries =
            CatalogueSource(folder.path(), QStringLiteral("Cucine"), m_placeholder).index().entries();
        // 2 pages of 8 slots give 16 lines, sorted so the last one comes from page 2.
        QCOMPARE(entries.size(), 16);
        QCOMPARE(entries.first().name, QStringLiteral("Armadio Faggio 1"));
        QCOMPARE(entries.last().name, QStringLiteral("Tavolo Ciliegio 2"));
        QCOMPARE(entries.last().page, 2);
    }
};

QTEST_GUILESS_MAIN(TestCatalogueSource)
#include "tst_cataloguesource.moc"
