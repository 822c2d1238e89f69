#include "core/svgimage.h"
#include "ui/svgpicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QColor Red(0xFF, 0x00, 0x00);

// A red picture twice as wide as it is high, filling its whole drawing.
QString wideRedPicture(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("wide.svg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\">"
               "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#FF0000\"/></svg>");
    return path;
}

} // namespace

// SVG pictures drawn into images: stretched or with their proportions, over paper or over
// nothing.
class TestSvgPicture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawnIntoAnImage_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("proportions");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<QColor>("top");    // a pixel near the top edge, in the middle
        QTest::addColumn<QColor>("middle"); // the middle of the image
        QTest::newRow("stretched on paper") << QColor(Qt::white) << int(Qt::IgnoreAspectRatio) << true << Red << Red;
        QTest::newRow("stretched on nothing")
            << QColor(Qt::transparent) << int(Qt::IgnoreAspectRatio) << false << Red << Red;
        // A square image: the wide picture keeps its proportions as a band across the middle.
        QTest::newRow("proportions on paper")
            << QColor(Qt::white) << int(Qt::KeepAspectRatio) << true << QColor(Qt::white) << Red;
        QTest::newRow("proportions on nothing")
            << QColor(Qt::transparent) << int(Qt::KeepAspectRatio) << false << QColor(Qt::transparent) << Red;
    }
    void drawnIntoAnImage()
    {
        QFETCH(QColor, background);
        QFETCH(int, proportions);
        QFETCH(bool, opaque);
        QFETCH(QColor, top);
        QFETCH(QColor, middle);
        QTemporaryDir dir;
        const QImage image =
            SvgImage::render(wideRedPicture(dir), QSize(200, 200), background, Qt::AspectRatioMode(proportions));
        QCOMPARE(image.size(), QSize(200, 200));
        QCOMPARE(image.hasAlphaChannel(), !opaque);
        QCOMPARE(image.pixelColor(100, 10), top);
        QCOMPARE(image.pixelColor(100, 100), middle);
        if (proportions == Qt::KeepAspectRatio) {
            // The band is 100 pixels high, centred: rows 50 to 149.
            QCOMPARE(image.pixelColor(100, 48), top);
            QCOMPARE(image.pixelColor(100, 52), Red);
            QCOMPARE(image.pixelColor(100, 147), Red);
            QCOMPARE(image.pixelColor(100, 151), top);
        }
    }

    // A picture that cannot be read leaves the background alone.
    void missingPictureLeavesTheBackground()
    {
        QTemporaryDir dir;
        const QImage image = SvgImage::render(dir.filePath(QStringLiteral("missing.svg")), QSize(40, 30), Qt::white);
        QCOMPARE(image.size(), QSize(40, 30));
        for (const QPoint p : {QPoint(0, 0), QPoint(20, 15), QPoint(39, 29)})
            QCOMPARE(image.pixelColor(p), QColor(Qt::white));
    }
};

QTEST_MAIN(TestSvgPicture)
#include "tst_svgpicture.moc"
