/*
 * Checks the credits window TfrmSplash: its title, its size, and the geometry of a panel centred
 * inside it. Both the web link and the globe picture must pass the bare web address to the fake
 * desktop. Each modal showing must be a new window, centred on its owner. cleanup closes every
 * top-level widget and then runs VERIFY_DESKTOP.
 */
#include "app/frmsplash.h"
#include "core/fonts.h"
#include "ui/maker.h"
#include "ui/shelllink.h"
#include "ui/svgpicture.h"

#include "fakedesktopservices.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestFrmSplash : public QObject {
    Q_OBJECT

private:
    FakeDesktopServices m_desktop;

private Q_SLOTS:
    void initTestCase() { Fonts::installSubstitutions(); }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        VERIFY_DESKTOP(m_desktop);
    }

    void designState()
    {
        TfrmSplash window({&m_desktop, QStringLiteral("/tmp/")}, nullptr);
        // Together with the next check, Maker::creditLine() must begin with a space.
        QCOMPARE(window.windowTitle(), QStringLiteral(" Velmora") + Maker::creditLine());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral(" Velmora ")));
        QCOMPARE(window.size(), QSize(661, 467));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        // The geometry below is read from the shown window.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* panel = window.findChild<QWidget*>("imgLogo")->parentWidget();
        // A 642 x 448 panel centred in 661 x 467. With integer division, (661-642)/2 = 9 and
        // (467-448)/2 = 9, so it sits at 9,9.
        QCOMPARE(panel->geometry(), QRect((661 - 642) / 2, (467 - 448) / 2, 642, 448));
        // Child geometry is relative to the panel, not to the window.
        QCOMPARE(window.findChild<QWidget*>("imgLogo")->geometry(), QRect(8, 8, 625, 380));
        QVERIFY(window.findChild<SvgPicture*>("imgLogo")->isValid());
        QVERIFY(QFile::exists(QStringLiteral(":/app/splash_web.svg")));
        QCOMPARE(window.findChild<QWidget*>("imgWeb")->geometry(), QRect(8, 400, 39, 36));
        QCOMPARE(window.findChild<QPushButton*>("btnChiudi")->geometry(), QRect(473, 402, 160, 34));
        auto* link = window.findChild<ShellLink*>("lnkWeb");
        QCOMPARE(link->text(), Maker::webAddress());
        QCOMPARE(link->pos(), QPoint(54, 409));
    }

    void webLinkOpensTheMakersSite_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("address") << "lnkWeb";
        QTest::newRow("globe") << "imgWeb";
    }
    void webLinkOpensTheMakersSite()
    {
        QFETCH(QString, control);
        TfrmSplash window({&m_desktop, QStringLiteral("/tmp/")}, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* link = window.findChild<ShellLink*>("lnkWeb");
        auto* target = window.findChild<QWidget*>(control);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(link->colour(), ShellLink::Pressed);
        // Release on either control returns the link to its resting colour and opens the address.
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(link->colour(), ShellLink::Resting);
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
        for (int round = 0; round < 2; ++round) {
            QTimer::singleShot(0, this, [&] {
                auto* window = qobject_cast<TfrmSplash*>(QApplication::activeModalWidget());
                QVERIFY(window);
                QCOMPARE(window->parentWidget(), &owner);
                // The frame centre is recorded while the window is open and compared with the
                // owner's after both rounds.
                centres << window->frameGeometry().center();
                auto* link = window->findChild<ShellLink*>("lnkWeb");
                colourOnOpening << link->colour();
                // Pressed but never released; the next round's colour must still be Resting.
                QTest::mousePress(link, Qt::LeftButton, {}, QPoint(4, 4)); // left pressed, never released
                QTest::mouseClick(window->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
            });
            TfrmSplash::showModal({&m_desktop, QStringLiteral("/tmp/")}, &owner);
            // After showModal returns, no TfrmSplash is left as a child of the owner.
            QVERIFY(owner.findChildren<TfrmSplash*>().isEmpty());
        }
        QCOMPARE(colourOnOpening, QList<QColor>({ShellLink::Resting, ShellLink::Resting}));
        // A Manhattan distance of at most 4 pixels counts as centred; for example, 2 across and 2
        // down still passes.
        for (QPoint centre : centres)
            QVERIFY2((centre - owner.frameGeometry().center()).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("credits centred at %1,%2").arg(centre.x()).arg(centre.y())));
        // The unreleased press opened nothing on the desktop.
        QVERIFY(m_desktop.opened.isEmpty());
    }
};

QTEST_MAIN(TestFrmSplash)
#include "tst_frmsplash.moc"
