#include "core/heifdecoder.h"

#include "heifpictures.h"
#include "testfolder.h"

#include <QtTest>

using Codec = HeifPictures::Codec;

Q_DECLARE_METATYPE(HeifPictures::Codec)

namespace {

// The picture a phone held sideways took: 600 x 400 as the sensor saw it.
const QImage Sensor = TestImages::quarters({600, 400});

// A photo's grain over the quarters, so that the picture compresses as photos do.
QImage grainy(QSize size)
{
    QImage image = TestImages::quarters(size);
    quint32 seed = 12345;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1103515245 + 12345;
            const QColor c = image.pixelColor(x, y);
            const int d = int(seed >> 27) - 16;
            image.setPixelColor(
                x, y, QColor(qBound(0, c.red() + d, 255), qBound(0, c.green() + d, 255), qBound(0, c.blue() + d, 255)));
        }
    }
    return image;
}

void verifyCorners(const QImage& image, QColor topLeft, QColor bottomRight)
{
    QVERIFY(TestImages::near(image.pixelColor(8, 8), topLeft));
    QVERIFY(TestImages::near(image.pixelColor(image.width() - 8, image.height() - 8), bottomRight));
}

} // namespace

// HEIC and AVIF pictures as libheif reads them: upright once, opaque, bounded.
class TestHeifDecoder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsPhonesAndWebsitesPictures_data()
    {
        QTest::addColumn<Codec>("codec");
        QTest::newRow("HEIC") << Codec::Heic;
        QTest::newRow("AVIF") << Codec::Avif;
    }
    void readsPhonesAndWebsitesPictures()
    {
        QFETCH(Codec, codec);
        const QByteArray bytes = HeifPictures::encode(Sensor, {codec});
        QVERIFY(!bytes.isEmpty());
        QVERIFY(HeifDecoder::recognises(bytes));
        const HeifDecoder decoder(bytes);
        QCOMPARE(decoder.status(), HeifDecoder::Status::Ok);
        QCOMPARE(decoder.size(), QSize(600, 400));
        const QImage whole = decoder.read();
        QCOMPARE(whole.size(), QSize(600, 400));
        QVERIFY(!whole.hasAlphaChannel());
        verifyCorners(whole, Qt::red, Qt::yellow);
        QVERIFY(TestImages::near(whole.pixelColor(590, 10), Qt::green));
        QVERIFY(TestImages::near(whole.pixelColor(10, 390), Qt::blue));

        // Fitted into a bound, proportions kept, never enlarged.
        QCOMPARE(decoder.read({150, 150}).size(), QSize(150, 100));
        QCOMPARE(decoder.read({3000, 3000}).size(), QSize(600, 400));
    }

    // The file's own boxes turn the picture; the EXIF mark beside them says the same and
    // must not turn it again.
    void turnedOnceAsThePhoneShowedIt_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("upright");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("bottomRight");
        QTest::newRow("as taken") << 1 << QSize(600, 400) << QColor(Qt::red) << QColor(Qt::yellow);
        QTest::newRow("mirrored") << 2 << QSize(600, 400) << QColor(Qt::green) << QColor(Qt::blue);
        QTest::newRow("upside down") << 3 << QSize(600, 400) << QColor(Qt::yellow) << QColor(Qt::red);
        QTest::newRow("turned right") << 6 << QSize(400, 600) << QColor(Qt::blue) << QColor(Qt::green);
        QTest::newRow("turned left") << 8 << QSize(400, 600) << QColor(Qt::green) << QColor(Qt::blue);
    }
    void turnedOnceAsThePhoneShowedIt()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, upright);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomRight);
        HeifPictures::Options options;
        options.orientation = orientation;
        options.exifOrientation = orientation;
        const QByteArray bytes = HeifPictures::encode(Sensor, options);
        QCOMPARE(bytes.contains("irot") || bytes.contains("imir"), orientation != 1);
        QVERIFY(bytes.contains(QByteArray("\x01\x12\0\3\0\0\0\1\0", 9) + char(orientation)));
        const HeifDecoder decoder(bytes);
        QCOMPARE(decoder.size(), upright);
        const QImage shown = decoder.read();
        QCOMPARE(shown.size(), upright);
        verifyCorners(shown, topLeft, bottomRight);
        verifyCorners(decoder.read({200, 200}), topLeft, bottomRight);
    }

    void transparentAreasAreWhite_data()
    {
        QTest::addColumn<Codec>("codec");
        QTest::newRow("HEIC") << Codec::Heic;
        QTest::newRow("AVIF") << Codec::Avif;
    }
    void transparentAreasAreWhite()
    {
        QFETCH(Codec, codec);
        QImage logo(200, 100, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x)
                logo.setPixelColor(x, y, Qt::blue);
        }
        HeifPictures::Options options;
        options.codec = codec;
        options.lossless = true;
        const HeifDecoder decoder(HeifPictures::encode(logo, options));
        QVERIFY(decoder.hasAlpha());
        const QImage shown = decoder.read();
        QVERIFY(!shown.hasAlphaChannel());
        QVERIFY(TestImages::near(shown.pixelColor(40, 50), Qt::blue));
        QVERIFY(TestImages::near(shown.pixelColor(160, 50), Qt::white, 8));
    }

    // Refused from the header: nothing is decoded.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<HeifDecoder::Status>("status");
        const QByteArray heic = HeifPictures::encode(Sensor);
        QVERIFY(heic.size() < 5000);
        QTest::newRow("empty") << QByteArray() << HeifDecoder::Status::Unreadable;
        QTest::newRow("a JPEG") << TestImages::jpeg(Sensor) << HeifDecoder::Status::Unreadable;
        QTest::newRow("only the file type box") << heic.left(32) << HeifDecoder::Status::Unreadable;
        QTest::newRow("claiming 100000 x 100000")
            << HeifPictures::claiming(heic, 100000, 100000) << HeifDecoder::Status::TooLarge;
        QTest::newRow("claiming 20000 x 20000")
            << HeifPictures::claiming(heic, 20000, 20000) << HeifDecoder::Status::TooLarge;
        // Far more pixels than a few kilobytes of a photo can hold.
        QTest::newRow("claiming 3000 x 2000")
            << HeifPictures::claiming(heic, 3000, 2000) << HeifDecoder::Status::TooLarge;
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(HeifDecoder::Status, status);
        const HeifDecoder decoder(bytes);
        QCOMPARE(decoder.status(), status);
        QVERIFY(decoder.size().isEmpty());
        QVERIFY(decoder.read().isNull());
    }

    // The boxes announce a small picture, the compressed stream inside a far larger one:
    // the decoder would make its frames as the stream says, so the stream is what counts.
    // (A grid describing a larger canvas than announced is in tests/data/bad-pictures.)
    void streamLargerThanAnnouncedIsRefused_data()
    {
        QTest::addColumn<Codec>("codec");
        QTest::newRow("HEIC") << Codec::Heic;
        QTest::newRow("AVIF") << Codec::Avif;
    }
    void streamLargerThanAnnouncedIsRefused()
    {
        QFETCH(Codec, codec);
        const QByteArray large = HeifPictures::encode(grainy({1600, 1200}), {codec});
        const HeifDecoder honest(large);
        QCOMPARE(honest.read({100, 100}).size(), QSize(100, 75));
        // Refused before any pixel is decoded.
        const HeifDecoder lying(HeifPictures::claiming(large, 64, 48));
        QCOMPARE(lying.status(), HeifDecoder::Status::TooLarge);
        QVERIFY(lying.read().isNull());
    }

    // A file cut short anywhere reads as nothing, never as a crash.
    void cutShort()
    {
        const QByteArray heic = HeifPictures::encode(Sensor);
        for (const qsizetype length : {heic.size() / 4, heic.size() / 2, heic.size() - 100, heic.size() - 1}) {
            const HeifDecoder decoder(heic.left(length));
            QVERIFY2(decoder.read().isNull(), qPrintable(QString::number(length)));
        }
    }
};

QTEST_MAIN(TestHeifDecoder)
#include "tst_heifdecoder.moc"
