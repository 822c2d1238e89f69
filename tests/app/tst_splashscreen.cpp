/*
 * Tests the credits window built by SplashScreen: its fixed layout, the two controls that open the
 * web address, and repeated modal showings over an owner window. Each test builds the window with
 * a context holding the test's desktop fake and a folder path, so any address the window opens is
 * recorded in m_desktop.opened and can be compared.
 */
#include "app/splashscreen.h"
#include "ui/shelllink.h"
#include "ui/svgpicture.h"

#include "heldlink.h"
#include "showings.h"
#include "windowtest.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

class TestSplashScreen : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void designState()
    {
        SplashScreen window({&m_desktop, QStringLiteral("/tmp/")}, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral(" Velmora - ideato e realizzato da Velmora Lab"));
        QCOMPARE(window.size(), QSize(661, 467));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* panel = window.findChild<QWidget*>("imgLogo")->parentWidget();
        // The panel is centred in the window: (661 - 642) / 2 = 9 and (467 - 448) / 2 = 9, so it
        // must sit at 9,9.
        QCOMPARE(panel->geometry(), QRect((661 - 642) / 2, (467 - 448) / 2, 642, 448));
        QCOMPARE(window.findChild<QWidget*>("imgLogo")->geometry(), QRect(8, 8, 625, 380));
        QVERIFY(window.findChild<SvgPicture*>("imgLogo")->isValid());
        QVERIFY(QFile::exists(QStringLiteral(":/app/splash_web.svg")));
        QCOMPARE(window.findChild<QWidget*>("imgWeb")->geometry(), QRect(8, 400, 39, 36));
        QCOMPARE(window.findChild<QPushButton*>("btnChiudi")->geometry(), QRect(473, 402, 160, 34));
        auto* link = window.findChild<ShellLink*>("lnkWeb");
        QCOMPARE(link->text(), QStringLiteral("https://www.velmora.example"));
        QCOMPARE(link->pos(), QPoint(54, 409));
    }

    void webLinkOpensTheMakersSite_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("address") << "lnkWeb";
        QTest::newRow("globe") << "imgWeb";
    }
    // Runs once per data row, clicking either the address label or the globe picture; both must
    // lead to the same single opened address.
    void webLinkOpensTheMakersSite()
    {
        QFETCH(QString, control);
        SplashScreen window({&m_desktop, QStringLiteral("/tmp/")}, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The click point 4,4 is in the clicked control's own coordinates, so it lands on the
        // control and not on the panel behind it.
        QTest::mouseClick(window.findChild<QWidget*>(control), Qt::LeftButton, {}, QPoint(4, 4));
        // A web address goes to the desktop as it is, without quotes.
        QCOMPARE(m_desktop.opened, QStringList{QStringLiteral("https://www.velmora.example")});
    }

    void eachShowingIsAFreshWindowOverItsOwner()
    {
        QWidget owner;
        owner.setGeometry(60, 40, 700, 540); // inside the 800 x 600 offscreen screen
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QList<QPoint> centres;
        QList<QColor> colourOnOpening;
        // showAndClose opens the window twice through the first lambda and hands each shown window
        // to the second, which records its frame centre and the link colour that holdLink reports.
        const Showings seen = showAndClose(
            owner, 2,
            [&] {
                SplashScreen::showModal({&m_desktop, QStringLiteral("/tmp/")}, &owner);
            },
            [&](QWidget* window) {
                centres << window->frameGeometry().center();
                colourOnOpening << holdLink(window);
            });
        VERIFY_FRESH_SHOWINGS(seen, 2, "SplashScreen");
        // The link of each showing is dark blue, whatever the last one was left with.
        QCOMPARE(colourOnOpening, (QList<QColor>{QColor(0x00, 0x00, 0x8B), QColor(0x00, 0x00, 0x8B)}));
        // Each showing must be centred on the owner within a Manhattan distance of 4 pixels; an
        // offset of 3,1 passes (3 + 1 = 4) and 3,2 fails (5).
        for (QPoint centre : centres)
            QVERIFY2((centre - owner.frameGeometry().center()).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("credits centred at %1,%2").arg(centre.x()).arg(centre.y())));
        // Showing and closing the window without clicking anything must open nothing on the
        // desktop.
        QVERIFY(m_desktop.opened.isEmpty());
    }
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splashscreen.moc"
