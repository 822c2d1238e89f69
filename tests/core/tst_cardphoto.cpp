#include "core/cardphoto.h"

#include "testfolder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

// The card photo store without the card window: what reaches Catalogo/Camera_<n>.jpg.
class TestCardPhoto : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_folder = std::make_unique<TestFolder>(); }

    void storedAsJpeg_data();
    void storedAsJpeg();
    void transparentAreasStoredWhite();
    void failuresAreResults();

private:
    QString stored(int number) const { return m_folder->file(QStringLiteral("Catalogo/Camera_%1.jpg").arg(number)); }

    std::unique_ptr<TestFolder> m_folder;
};

void TestCardPhoto::storedAsJpeg_data()
{
    QTest::addColumn<QByteArray>("source"); // the file the user picked; empty: a picture the program made
    QTest::addColumn<bool>("sameBytes");
    QTest::addColumn<QSize>("size");

    const QImage quarters = TestImages::quarters({320, 200});
    // A phone photo taken sideways: its bytes and its orientation mark travel unchanged.
    QTest::newRow("JPEG byte for byte") << TestImages::withOrientation(TestImages::jpeg(quarters), 6) << true
                                        << QSize(200, 320);
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        quarters.save(&buffer, "BMP");
    }
    QTest::newRow("bitmap encoded as JPEG") << bmp << false << QSize(320, 200);
    QTest::newRow("picture the program made") << QByteArray() << false << QSize(320, 200);
}

void TestCardPhoto::storedAsJpeg()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, sameBytes);
    QFETCH(QSize, size);

    Photo photo;
    if (source.isEmpty()) {
        photo = Photo::fromImage(TestImages::quarters({320, 200}));
    } else {
        m_folder->write(QStringLiteral("Immagini/scelta"), source);
        photo = CardPhoto::read(m_folder->file(QStringLiteral("Immagini/scelta")));
    }
    QCOMPARE(photo.size(), size);
    QVERIFY(CardPhoto::store(photo, m_folder->path(), 3));

    const QByteArray bytes = m_folder->read(QStringLiteral("Catalogo/Camera_3.jpg"));
    QVERIFY(bytes.startsWith("\xFF\xD8"));
    QCOMPARE(bytes == source, sameBytes);
    QCOMPARE(QImageReader(stored(3)).format(), QByteArray("jpeg"));
    const Photo back = CardPhoto::readStored(m_folder->path(), 3);
    QVERIFY(back.isJpeg());
    QCOMPARE(back.size(), size);
    const QImage shown = back.full();
    // Upright: the sideways photo turned right, as its mark says.
    const QColor topLeft = size.width() > size.height() ? QColor(Qt::red) : QColor(Qt::blue);
    QVERIFY(TestImages::near(shown.pixelColor(20, 20), topLeft));
    QVERIFY(TestImages::near(shown.pixelColor(size.width() - 20, size.height() - 20),
                             size.width() > size.height() ? QColor(Qt::yellow) : QColor(Qt::green)));
    QCOMPARE(QDir(m_folder->file(QStringLiteral("Catalogo"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Camera_3.jpg")});
}

// A bitmap whose left half is see-through: stored white there, as paper.
void TestCardPhoto::transparentAreasStoredWhite()
{
    QImage see(80, 40, QImage::Format_ARGB32);
    see.fill(Qt::transparent);
    for (int y = 0; y < 40; ++y) {
        for (int x = 40; x < 80; ++x)
            see.setPixel(x, y, qRgba(0, 0, 255, 255));
    }
    m_folder->write(QStringLiteral("vetrina.bmp"), TestImages::bmpWithAlpha(see));
    QVERIFY(CardPhoto::store(CardPhoto::read(m_folder->file(QStringLiteral("vetrina.bmp"))), m_folder->path(), 1));
    const QImage back(stored(1));
    QVERIFY(TestImages::near(back.pixelColor(15, 20), Qt::white, 8));
    QVERIFY(TestImages::near(back.pixelColor(65, 20), Qt::blue));
}

// Picture files never raise a message: every failure is a false or a null photo.
void TestCardPhoto::failuresAreResults()
{
    // No stored photo: a null photo, and the folder is there for the next save.
    QVERIFY(CardPhoto::readStored(m_folder->path(), 1).isNull());
    QVERIFY(QFileInfo(m_folder->file(QStringLiteral("Catalogo"))).isDir());

    const Photo photo = Photo::fromImage(TestImages::quarters({64, 48}));
    // Nothing to write.
    QVERIFY(!CardPhoto::store(Photo(), m_folder->path(), 1));
    QVERIFY(!QFile::exists(stored(1)));
    // A folder where the photo should go.
    QVERIFY(QDir().mkpath(stored(2)));
    QVERIFY(!CardPhoto::store(photo, m_folder->path(), 2));
    QVERIFY(CardPhoto::readStored(m_folder->path(), 2).isNull());
    // A file where the photo folder should go.
    QVERIFY(QDir(m_folder->file(QStringLiteral("Catalogo"))).removeRecursively());
    m_folder->write(QStringLiteral("Catalogo"), "non una cartella");
    QVERIFY(!CardPhoto::store(photo, m_folder->path(), 1));
    QVERIFY(CardPhoto::readStored(m_folder->path(), 1).isNull());
    QCOMPARE(m_folder->read(QStringLiteral("Catalogo")), QByteArray("non una cartella"));
}

QTEST_GUILESS_MAIN(TestCardPhoto)
#include "tst_cardphoto.moc"
