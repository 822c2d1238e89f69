/*
 * Checks the zoom window, using a fake desktop service whose recorded expectations are verified
 * after every test. One test shows a 40×30 test image and checks that the window is maximised and
 * titled, and that its panel and photo fill the screen less a 60 by 90 margin, with the image
 * enlarged, kept in proportion and centred. A data-driven test checks that a left click on either
 * the photo or its panel hides the window.
 */
#include "archive/zoomwindow.h"
#include "ui/imageview.h"

#include "fakedesktopservices.h"
#include "testfolder.h"

#include <QScreen>
#include <QTest>

class TestZoomWindow : public QObject {
    Q_OBJECT

    FakeDesktopServices fake;

private Q_SLOTS:
    void cleanup() { VERIFY_DESKTOP(fake); }

    void fillsTheScreenWithThePhoto()
    {
        QWidget owner;
        ZoomWindow zoom(AppContext{&fake, QString()}, &owner);
        zoom.setPhoto(Photo::fromImage(TestImages::quarters({40, 30})));
        zoom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zoom));
        QCOMPARE(zoom.windowTitle(), QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
        QVERIFY(zoom.windowState() & Qt::WindowMaximized);

        // Expected area: for a 1920×1080 screen this gives 1860×990.
        const QSize area = zoom.screen()->size() - QSize(60, 90);
        auto* panel = zoom.findChild<QWidget*>(QStringLiteral("panContainer"));
        auto* photo = zoom.findChild<ImageView*>(QStringLiteral("imgFoto"));
        QCOMPARE(panel->size(), area);
        QCOMPARE(photo->size(), area);
        QCOMPARE(photo->image().size(), QSize(40, 30));

        // Enlarged to the area, proportions kept, centred.
        const QImage shown = photo->grab().toImage();
        // KeepAspectRatio gives the largest 4:3 size that fits, so 1860×990 yields 1320×990 and an
        // origin of (270, 0).
        const QSize fitted = QSize(40, 30).scaled(area, Qt::KeepAspectRatio);
        const QPoint origin((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2);
        // Sampling 5 pixels inside two opposite corners of the fitted rectangle checks where the
        // image is placed and that it is not cropped.
        QVERIFY(TestImages::near(shown.pixelColor(origin + QPoint(5, 5)), Qt::red));
        QVERIFY(
            TestImages::near(shown.pixelColor(origin + QPoint(fitted.width() - 5, fitted.height() - 5)), Qt::yellow));
    }

    void aClickCloses_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("photo") << "imgFoto";
        QTest::newRow("panel") << "panContainer";
    }
    void aClickCloses()
    {
        QFETCH(QString, target);
        QWidget owner;
        ZoomWindow zoom(AppContext{&fake, QString()}, &owner);
        zoom.setPhoto(Photo::fromImage(TestImages::quarters({40, 30})));
        zoom.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zoom));
        // The click lands at (1, 1) of the chosen widget, which is a corner, so a hit on the panel
        // outside the photo also counts.
        QTest::mouseClick(zoom.findChild<QWidget*>(target), Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(!zoom.isVisible());
    }
};

QTEST_MAIN(TestZoomWindow)
#include "tst_zoomwindow.moc"
