#include "core/photo.h"

#include "testfolder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtTest>

namespace {

// `jpeg` with its frame header claiming `size` instead of the size it holds.
QByteArray claiming(QByteArray jpeg, QSize size)
{
    qsizetype sof = jpeg.indexOf("\xFF\xC0");
    if (sof < 0)
        sof = jpeg.indexOf("\xFF\xC2");
    Q_ASSERT(sof > 0);
    jpeg[sof + 5] = char(size.height() >> 8);
    jpeg[sof + 6] = char(size.height() & 0xFF);
    jpeg[sof + 7] = char(size.width() >> 8);
    jpeg[sof + 8] = char(size.width() & 0xFF);
    return jpeg;
}

QByteArray encoded(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

} // namespace

// Photos as the program reads them: any real size, upright, opaque; bombs refused.
class TestPhoto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decompressionBombsAreNotPhotos_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QImage small = TestImages::quarters({64, 48});
        QTest::newRow("baseline JPEG claiming 20000 x 20000") << claiming(encoded(small, "jpeg"), {20000, 20000});
        QTest::newRow("progressive JPEG claiming 30000 x 30000")
            << claiming(encoded(small, "jpeg", true), {30000, 30000});
        QTest::newRow("largest JPEG frame") << claiming(encoded(small, "jpeg"), {65535, 65535});
    }
    void decompressionBombsAreNotPhotos()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(bytes.size() < 10000);
        // Judged from the header alone, without decoding.
        const Photo photo = Photo::fromBytes(bytes);
        QVERIFY(photo.isNull());
        QVERIFY(photo.scaled({567, 378}).isNull());
    }

    // A progressive JPEG padded with comments to look plausible for its claimed size: the
    // decoder's buffer for the whole picture would take gigabytes.
    void paddedProgressiveBombIsRefused()
    {
        QByteArray bytes = claiming(encoded(TestImages::quarters({64, 48}), "jpeg", true), {30000, 30000});
        QByteArray comment("\xFF\xFE\xFF\xFF", 4);
        comment += QByteArray(65533, 'x');
        while (bytes.size() < 1000000)
            bytes.insert(2, comment);
        const Photo photo = Photo::fromBytes(bytes);
        QVERIFY(!photo.isNull());
        // The decoder gives up at its memory limit rather than take gigabytes.
        QVERIFY(photo.scaled({567, 378}).isNull());
    }

    // A bitmap decodes whole; one larger than the image reader's default limit still shows
    // and is stored at its own size.
    void largeBitmapsShowAndStoreWhole()
    {
        const QSize size(6000, 5700); // 137 MB once decoded
        QImage image(size, QImage::Format_RGB888);
        image.fill(Qt::blue);
        const QByteArray bmp = encoded(image, "bmp");
        image = QImage();
        const Photo photo = Photo::fromBytes(bmp);
        QVERIFY(!photo.isNull());
        QVERIFY(!photo.isJpeg());
        QCOMPARE(photo.size(), size);
        const QImage shown = photo.scaled({1701, 1134});
        QCOMPARE(shown.size(), size.scaled(1701, 1134, Qt::KeepAspectRatio));
        QVERIFY(TestImages::near(shown.pixelColor(10, 10), Qt::blue));
        const QByteArray jpeg = photo.jpeg(90);
        QVERIFY(jpeg.startsWith("\xFF\xD8"));
        QCOMPARE(Photo::fromBytes(jpeg).size(), size);
    }

    void jpegBytesAreKeptAsTheyAre()
    {
        const QByteArray jpeg = TestImages::withOrientation(TestImages::jpeg(TestImages::quarters({60, 40})), 6);
        const Photo photo = Photo::fromBytes(jpeg);
        QVERIFY(photo.isJpeg());
        QCOMPARE(photo.size(), QSize(40, 60));
        QCOMPARE(photo.jpeg(90), jpeg);
        // Never enlarged past its own size.
        QCOMPARE(photo.scaled({400, 600}).size(), QSize(40, 60));
        QCOMPARE(photo.scaled({20, 20}).size(), QSize(13, 20));
    }

    void transparentAreasAreWhite()
    {
        QImage see(40, 20, QImage::Format_ARGB32);
        see.fill(Qt::transparent);
        for (int y = 0; y < 20; ++y) {
            for (int x = 20; x < 40; ++x)
                see.setPixel(x, y, qRgba(255, 0, 0, 255));
        }
        for (const Photo& photo : {Photo::fromBytes(TestImages::bmpWithAlpha(see)), Photo::fromImage(see)}) {
            const QImage shown = photo.full();
            QVERIFY(!shown.hasAlphaChannel());
            QCOMPARE(shown.pixelColor(5, 10), QColor(Qt::white));
            QCOMPARE(shown.pixelColor(30, 10), QColor(Qt::red));
        }
        const QImage fromJpeg = Photo::fromBytes(Photo::encodeJpeg(see, 95)).full();
        QVERIFY(TestImages::near(fromJpeg.pixelColor(5, 10), Qt::white, 8));
    }
};

QTEST_GUILESS_MAIN(TestPhoto)
#include "tst_photo.moc"
