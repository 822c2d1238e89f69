/*
 * Exercises SlotPhotoStore on a fresh temporary folder for each test. It checks how any picture is
 * fitted into the 312 x 208 stored form and how Store::read loads a chosen file. It checks how a
 * page's eight slot pictures are saved to Foto_Arredi and loaded back. It checks how refresh
 * writes the Camere_Anteprima previews and hands back what it reads from them, stopping at the
 * first slot it cannot write. Failures show only as false flags or null pictures, and earlier
 * files stay as they were.
 */
#include "core/slotphotostore.h"

#include "filesizelimit.h"
#include "testfolder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

using Store = SlotPhotoStore;

namespace {

// Catalogue name that begins every file name the store writes in these tests.
const QString Catalogue = QStringLiteral("Camere");

// A picture whose left half is see-through and whose right half is blue.
QImage halfTransparent(QSize size)
{
    // ARGB32 keeps the alpha channel, so the store has to put white under the see-through half.
    QImage see(size, QImage::Format_ARGB32);
    see.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = size.width() / 2; x < size.width(); ++x)
            see.setPixel(x, y, qRgba(0, 0, 255, 255));
    }
    return see;
}

// Eight different pictures, one a slot.
Store::Pictures eightPictures()
{
    const QColor colours[] = {Qt::red,     Qt::darkRed,     Qt::cyan,  Qt::darkCyan,
                              Qt::magenta, Qt::darkMagenta, Qt::black, Qt::darkGray};
    Store::Pictures pictures;
    // Each slot's top left quarter has its own colour, so a picture written to or read from the
    // wrong slot fails isQuarters.
    for (int slot = 0; slot < Store::SlotCount; ++slot)
        pictures[slot] = TestImages::quarters({400, 300}, colours[slot]);
    return pictures;
}

bool isQuarters(const QImage& image, QColor topLeft)
{
    // The sample points lie in the four quarters of a 4:3 source fitted to 312 x 208, which spans
    // x 17 to 293 with its quarters meeting near x 155 and y 104.
    return image.size() == Store::StoredSize && TestImages::near(image.pixelColor(60, 40), topLeft) &&
           TestImages::near(image.pixelColor(250, 40), Qt::green) &&
           TestImages::near(image.pixelColor(60, 170), Qt::blue) &&
           TestImages::near(image.pixelColor(250, 170), Qt::yellow);
}

} // namespace

// The slot photo store without the page editor: what reaches Foto_Arredi and comes back.
class TestSlotPhotoStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_folder = std::make_unique<TestFolder>(); }

    void storedForm_data();
    void storedForm();
    void readHoldsPicturesSmallAndUpright_data();
    void readHoldsPicturesSmallAndUpright();
    void pagesSavedAndLoaded();
    void unwritableSlotFile();
    void refreshStopsAtItsFirstFailure_data();
    void refreshStopsAtItsFirstFailure();
    void photoFolderOutOfReach();

private:
    QString photoFile(int slot, int page) const
    {
        // Slot 0 is letter A and slot 7 is H; slot 1 of page 2 gives Camere_Foto_B_2.jpg.
        return m_folder->file(QStringLiteral("Foto_Arredi/Camere_Foto_%1_%2.jpg").arg(QChar(u'A' + slot)).arg(page));
    }
    QString previewFile(int slot) const
    {
        return m_folder->file(QStringLiteral("Foto_Arredi/Camere_Anteprima_%1.jpg").arg(QChar(u'A' + slot)));
    }

    std::unique_ptr<TestFolder> m_folder;
};

// Every stored picture is a 312 x 208 JPEG of the whole source, as large as it fits with
// its proportions kept, in the middle; white around it and where the source is see-through.
void TestSlotPhotoStore::storedForm_data()
{
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QRect>("where"); // the picture's place in the stored one
    QTest::addColumn<bool>("transparent");

    // Worked numbers: 1600 x 1200 scaled by 208/1200 is 277.3 wide, kept as 277, so it starts at
    // (312 - 277) / 2 = 17. A 2000 x 3000 portrait is 138.7 wide, kept as 138, and starts at 87.
    QTest::newRow("large 4:3 photo") << TestImages::quarters({1600, 1200}) << QRect(17, 0, 277, 208) << false;
    QTest::newRow("portrait 2:3 photo") << TestImages::quarters({2000, 3000}) << QRect(87, 0, 138, 208) << false;
    QTest::newRow("small and tall") << TestImages::quarters({40, 90}) << QRect(110, 0, 92, 208) << false;
    QTest::newRow("square") << TestImages::quarters({500, 500}) << QRect(52, 0, 208, 208) << false;
    // A 4:1 panorama is bound by width instead: 312 / 4 = 78 high, with (208 - 78) / 2 = 65 white
    // rows above it.
    QTest::newRow("panorama 4:1") << TestImages::quarters({2000, 500}) << QRect(0, 65, 312, 78) << false;
    QTest::newRow("already the stored size")
        << TestImages::quarters(Store::StoredSize) << QRect(0, 0, 312, 208) << false;
    QTest::newRow("transparent half white") << halfTransparent({400, 300}) << QRect(17, 0, 277, 208) << true;
    QTest::newRow("transparent, stored size") << halfTransparent(Store::StoredSize) << QRect(0, 0, 312, 208) << true;
}

void TestSlotPhotoStore::storedForm()
{
    QFETCH(QImage, source);
    QFETCH(QRect, where);
    QFETCH(bool, transparent);

    const QImage fitted = Store::fitted(source);
    QCOMPARE(fitted.size(), Store::StoredSize);
    QVERIFY(!fitted.hasAlphaChannel());
    const QByteArray bytes = Store::storedForm(source);
    // storedForm must give JPEG bytes, recognised by the start-of-image marker, and decoding them
    // must give the same picture within the colour tolerance.
    QVERIFY(bytes.startsWith("\xFF\xD8"));
    const QImage stored = QImage::fromData(bytes, "JPEG");
    // The middle of each quarter of the picture, then the middle of each white band.
    const auto at = [&where](double x, double y) {
        return QPoint(where.left() + qRound(where.width() * x), where.top() + qRound(where.height() * y));
    };
    for (const QImage& image : {fitted, stored}) {
        QCOMPARE(image.size(), Store::StoredSize);
        if (transparent) {
            QVERIFY(TestImages::near(image.pixelColor(at(0.25, 0.5)), Qt::white, 8));
            QVERIFY(TestImages::near(image.pixelColor(at(0.75, 0.5)), Qt::blue));
        } else {
            QVERIFY(TestImages::near(image.pixelColor(at(0.25, 0.25)), Qt::red));
            QVERIFY(TestImages::near(image.pixelColor(at(0.75, 0.25)), Qt::green));
            QVERIFY(TestImages::near(image.pixelColor(at(0.25, 0.75)), Qt::blue));
            QVERIFY(TestImages::near(image.pixelColor(at(0.75, 0.75)), Qt::yellow));
        }
        // Each probe lies halfway between the picture's edge and the border. A probe that falls
        // inside the picture, because the picture fills that direction, is skipped.
        const QList<QPoint> margins = {{where.left() / 2, 104},
                                       {(where.right() + 312) / 2, 104},
                                       {156, where.top() / 2},
                                       {156, (where.bottom() + 208) / 2}};
        for (const QPoint& margin : margins) {
            if (!where.contains(margin))
                QVERIFY2(TestImages::near(image.pixelColor(margin), Qt::white, 8),
                         qPrintable(QStringLiteral("%1,%2").arg(margin.x()).arg(margin.y())));
        }
    }
}

void TestSlotPhotoStore::readHoldsPicturesSmallAndUpright_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("held"); // 0 x 0: not a picture

    const QImage wide = TestImages::quarters({2000, 1000});
    // Both held sizes fit a 1248 x 832 box. 2000 x 1000 scaled by 0.624 is 1248 x 624, and the
    // same photo turned upright, 1000 x 2000, scaled by 0.416 is 416 x 832.
    QTest::newRow("large JPEG within the bound") << TestImages::jpeg(wide) << QSize(1248, 624);
    // A phone held upright: turned right, then fitted.
    QTest::newRow("sideways JPEG stands upright")
        << TestImages::withOrientation(TestImages::jpeg(wide), 6) << QSize(416, 832);
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        TestImages::quarters({300, 500}).save(&buffer, "BMP");
    }
    // A bitmap of 300 x 500 is below that bound and keeps its own size rather than being enlarged.
    QTest::newRow("small bitmap at its own size") << bmp << QSize(300, 500);
    // Half the bytes of a valid bitmap, and plain text, must both read as a null picture of size 0
    // x 0.
    QTest::newRow("bitmap cut short") << bmp.left(bmp.size() / 2) << QSize(0, 0);
    QTest::newRow("not a picture") << QByteArray("Misure da ricontrollare") << QSize(0, 0);
}

void TestSlotPhotoStore::readHoldsPicturesSmallAndUpright()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, held);
    m_folder->write(QStringLiteral("scelta.jpg"), bytes);
    const QImage picture = Store::read(m_folder->file(QStringLiteral("scelta.jpg")));
    QCOMPARE(picture.size(), held);
    // Orientation 6 turns the picture clockwise. The blue bottom left quarter moves to the top
    // left, and the red top left one to the top right.
    if (held == QSize(416, 832)) {
        // The stored bottom left quarter is now the top left one.
        QVERIFY(TestImages::near(picture.pixelColor(20, 20), Qt::blue));
        QVERIFY(TestImages::near(picture.pixelColor(396, 20), Qt::red));
    }
    QVERIFY(Store::read(m_folder->file(QStringLiteral("mancante.jpg"))).isNull());
}

void TestSlotPhotoStore::pagesSavedAndLoaded()
{
    Store store(m_folder->path());
    const Store::Pictures pictures = eightPictures();
    // Written holds one flag per slot, true where that slot's file was written.
    const Store::Written written = store.savePage(Catalogue, 2, pictures);
    QCOMPARE(written, (Store::Written{true, true, true, true, true, true, true, true}));
    for (int slot = 0; slot < Store::SlotCount; ++slot) {
        QCOMPARE(QImageReader(photoFile(slot, 2)).format(), QByteArray("jpeg"));
        // photoFile gives a full path, and mid strips the folder prefix for TestFolder::read. The
        // bytes on disk must equal storedForm exactly.
        QCOMPARE(m_folder->read(photoFile(slot, 2).mid(m_folder->path().size())), Store::storedForm(pictures[slot]));
    }
    // Exactly eight entries, hidden ones included: the save leaves nothing beside the photos.
    QCOMPARE(QDir(m_folder->file(QStringLiteral("Foto_Arredi"))).entryList(QDir::Files | QDir::Hidden).size(), 8);

    // Read back by another store, as on the next start of the program.
    const Store::Pictures loaded = Store(m_folder->path()).loadPage(Catalogue, 2);
    const Store::Pictures expected = eightPictures();
    // Pixel 10,10 gives the top left colour of the 400 x 300 source, which isQuarters then looks
    // for in the loaded 312 x 208 picture.
    for (int slot = 0; slot < Store::SlotCount; ++slot)
        QVERIFY2(isQuarters(loaded[slot], expected[slot].pixelColor(10, 10)), qPrintable(QString::number(slot)));

    // A page without files, and one slot file removed by hand.
    QVERIFY(QFile::remove(photoFile(3, 2)));
    const Store::Pictures later = store.loadPage(Catalogue, 2);
    // Only the slot whose file was removed comes back null. Page 1 was never saved, so it gives
    // eight null pictures.
    QVERIFY(later[3].isNull());
    QVERIFY(!later[4].isNull());
    for (const QImage& picture : store.loadPage(Catalogue, 1))
        QVERIFY(picture.isNull());
}

// A slot with no picture or whose file cannot be made is not written; the others are, and
// an earlier file in a failed slot's place stays as it was.
void TestSlotPhotoStore::unwritableSlotFile()
{
    // A directory at slot B's file path makes that file impossible to create.
    QVERIFY(QDir().mkpath(photoFile(1, 1)));
    m_folder->write(QStringLiteral("Foto_Arredi/Camere_Foto_C_1.jpg"), "foto di prima");
    Store::Pictures pictures = eightPictures();
    // Slot C has no picture, so its earlier file must survive untouched.
    pictures[2] = QImage();
    Store store(m_folder->path());
    const Store::Written expected{true, false, false, true, true, true, true, true};
    QCOMPARE(store.savePage(Catalogue, 1, pictures), expected);
    QVERIFY(QFileInfo(photoFile(1, 1)).isDir());
    QCOMPARE(m_folder->read(QStringLiteral("Foto_Arredi/Camere_Foto_C_1.jpg")), QByteArray("foto di prima"));
    QVERIFY(isQuarters(QImage(photoFile(3, 1)), Qt::darkCyan));
}

void TestSlotPhotoStore::refreshStopsAtItsFirstFailure_data()
{
    QTest::addColumn<int>("blocked"); // the slot whose preview file cannot be made; -1 none
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<int>("readBack");

    // readBack is how many leading slots refresh hands back. A blocked slot C leaves only A and B,
    // and a blocked slot A or a full disk leaves none.
    QTest::newRow("every preview") << -1 << false << 8;
    QTest::newRow("slot C's file cannot be made") << 2 << false << 2;
    QTest::newRow("slot A's file cannot be made") << 0 << false << 0;
    QTest::newRow("disk full from the first file") << -1 << true << 0;
}

void TestSlotPhotoStore::refreshStopsAtItsFirstFailure()
{
    QFETCH(int, blocked);
    QFETCH(bool, diskFull);
    QFETCH(int, readBack);

    // Previews of an earlier page lie in the folder: none of them may come back.
    for (int slot = 0; slot < Store::SlotCount; ++slot)
        QVERIFY(TestImages::save(TestImages::quarters({312, 208}, Qt::white), previewFile(slot)));
    if (blocked >= 0) {
        QVERIFY(QFile::remove(previewFile(blocked)));
        // A directory under the removed preview's name makes that slot unwritable.
        QVERIFY(QDir().mkpath(previewFile(blocked)));
    }
    // The old previews are plain white and fail isQuarters, so any of them handed back would be
    // caught.
    const Store::Pictures pictures = eightPictures();
    Store store(m_folder->path());
    Store::Pictures back;
    {
        // The limit holds only for this scope. 512 bytes is too small for the first preview, and
        // RLIM_INFINITY leaves writing unlimited.
        const FileSizeLimit limit(diskFull ? 512 : RLIM_INFINITY);
        back = store.refresh(Catalogue, pictures);
    }
    for (int slot = 0; slot < Store::SlotCount; ++slot) {
        if (slot < readBack)
            QVERIFY2(isQuarters(back[slot], pictures[slot].pixelColor(10, 10)), qPrintable(QString::number(slot)));
        else
            QVERIFY2(back[slot].isNull(), qPrintable(QString::number(slot)));
    }
    // Nothing half written is left behind.
    const QStringList left = QDir(m_folder->file(QStringLiteral("Foto_Arredi")))
                                 .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    // The blocked slot's directory is not counted as a file, so seven remain, otherwise eight. No
    // half written or hidden file may sit beside them.
    QCOMPARE(left.size(), blocked >= 0 ? 7 : 8);
}

// A file where the photo folder should be: nothing read, nothing written, nothing raised.
void TestSlotPhotoStore::photoFolderOutOfReach()
{
    // A plain file named Foto_Arredi takes the folder's place.
    m_folder->write(QStringLiteral("Foto_Arredi"), "non una cartella");
    Store store(m_folder->path());
    // An empty Written has every slot's flag false.
    QCOMPARE(store.savePage(Catalogue, 1, eightPictures()), Store::Written{});
    for (const QImage& picture : store.loadPage(Catalogue, 1))
        QVERIFY(picture.isNull());
    for (const QImage& picture : store.refresh(Catalogue, eightPictures()))
        QVERIFY(picture.isNull());
    QCOMPARE(m_folder->read(QStringLiteral("Foto_Arredi")), QByteArray("non una cartella"));
}

QTEST_GUILESS_MAIN(TestSlotPhotoStore)
#include "tst_slotphotostore.moc"
