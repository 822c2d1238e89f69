#include "core/photo.h"

#include "testfolder.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QtTest>

#include <sys/resource.h>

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

// The most memory this process has held at once, in bytes.
qint64 peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

QByteArray badPicture(const QString& name)
{
    QFile file(QStringLiteral(VELMORA_TEST_DATA "/bad-pictures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A GIF of one frame of `frame` pixels painted at the corner of a logical screen of `screen`.
QByteArray gifOnScreen(QSize screen)
{
    QByteArray gif = badPicture(QStringLiteral("gif-screen-16000.gif"));
    gif[6] = char(screen.width() & 0xFF);
    gif[7] = char(screen.width() >> 8);
    gif[8] = char(screen.height() & 0xFF);
    gif[9] = char(screen.height() >> 8);
    return gif;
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

    // Small files whose headers promise one size while their decoders would make another,
    // or allocate gigabytes: refused from the header, or shown and stored within the size
    // promised, in little memory.
    void hostilePicturesStayBounded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("shown"); // 0 x 0 when refused
        const QStringList names = QDir(QStringLiteral(VELMORA_TEST_DATA "/bad-pictures")).entryList(QDir::Files);
        QVERIFY(names.size() >= 6);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << badPicture(name) << QSize(0, 0);
        // The same GIF shape with a screen its bytes may hold: painted on the whole screen.
        QTest::newRow("gif on a 40 x 30 screen") << gifOnScreen({40, 30}) << QSize(40, 30);
        QTest::newRow("gif on a 1000 x 20 screen")
            << gifOnScreen({1000, 20}) << QSize(1000, 20).scaled(567, 378, Qt::KeepAspectRatio);
    }
    void hostilePicturesStayBounded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, shown);
        QVERIFY(!bytes.isEmpty());
        const qint64 peakBefore = peakMemory();
        const Photo photo = Photo::fromBytes(bytes);
        const QImage fitted = photo.scaled({567, 378});
        const QByteArray stored = photo.jpeg(90);
        QVERIFY2(peakMemory() - peakBefore < 100 * 1024 * 1024, "a decoder took more than 100 MB");
        QCOMPARE(fitted.size(), shown);
        if (shown.isEmpty()) {
            QVERIFY(photo.isNull());
            QVERIFY(stored.isEmpty());
        } else {
            QCOMPARE(Photo::fromBytes(stored).size(), photo.size());
            QCOMPARE(photo.full().size(), photo.size());
        }
    }

    // Formats Qt reads but photos never come in: no decoder of theirs is trusted.
    void otherFormatsAreNotPhotos_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("icon") << QByteArray("ico");
        QTest::newRow("portable pixmap") << QByteArray("ppm");
        QTest::newRow("x pixmap") << QByteArray("xpm");
    }
    void otherFormatsAreNotPhotos()
    {
        QFETCH(QByteArray, format);
        const QByteArray bytes = encoded(TestImages::quarters({32, 24}), format.constData());
        QVERIFY(!bytes.isEmpty());
        QVERIFY(Photo::fromBytes(bytes).isNull());
    }

    // Text chunks are never decoded, so one that claims more than the file holds is left
    // out with the others; a chunk of the picture itself that does so refuses the file.
    void pngChunksMustFitTheFile()
    {
        QImage image = TestImages::quarters({32, 24});
        image.setText(QStringLiteral("Description"), QStringLiteral("Poltrona in velluto"));
        const QByteArray png = encoded(image, "png");
        QVERIFY(png.contains("tEXt"));
        const Photo photo = Photo::fromBytes(png);
        QCOMPARE(photo.size(), QSize(32, 24));
        QVERIFY(TestImages::near(photo.full().pixelColor(2, 2), TestImages::quarters({32, 24}).pixelColor(2, 2)));

        QVERIFY(Photo::fromBytes(png.left(png.size() - 12)).isNull()); // no end chunk
        QByteArray claiming = png;
        const qsizetype idat = claiming.indexOf("IDAT") - 4;
        claiming[idat] = char(0x7F);
        QVERIFY(Photo::fromBytes(claiming).isNull());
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

    // The decoder's limit is the process's own: a sheet read back after a small photo still
    // reads whole.
    void decodingLeavesOtherPicturesTheirLimit()
    {
        const int before = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(1024);
        const QImage small = Photo::fromBytes(TestImages::jpeg(TestImages::quarters({60, 40}))).full();
        QCOMPARE(small.size(), QSize(60, 40));
        QCOMPARE(QImageReader::allocationLimit(), 1024);
        QByteArray sheet;
        QBuffer buffer(&sheet);
        buffer.open(QIODevice::WriteOnly);
        TestImages::quarters({2480, 3508}).save(&buffer, "PNG");
        QCOMPARE(QImage::fromData(sheet).size(), QSize(2480, 3508));
        QImageReader::setAllocationLimit(before);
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
