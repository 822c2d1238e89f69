/*
 * Checks the TfrmInfo dialog: its fixed size, title, and control positions in window coordinates.
 * Both the mail link and the envelope picture must hand one quoted mailto address to the fake
 * desktop. showModal must build a new dialog under the given owner each time and leave no child
 * behind. cleanup closes every top-level widget and then runs VERIFY_DESKTOP.
 */
#include "app/frminfo.h"
#include "core/fonts.h"
#include "ui/maker.h"
#include "ui/shelllink.h"
#include "ui/svgpicture.h"

#include "fakedesktopservices.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestFrmInfo : public QObject {
    Q_OBJECT

private:
    FakeDesktopServices m_desktop;

private Q_SLOTS:
    // Installed once, before any dialog in this file is built.
    void initTestCase() { Fonts::installSubstitutions(); }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        VERIFY_DESKTOP(m_desktop);
    }

    void designState()
    {
        TfrmInfo window({&m_desktop, QStringLiteral("/tmp/")}, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral(" Informazioni su Velmora"));
        QCOMPARE(window.size(), QSize(473, 579));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        auto* close = window.findChild<QPushButton*>("btnChiudi");
        QCOMPARE(close->text(), QStringLiteral("Chiudi"));
        // mapTo gives the position relative to the dialog, whatever widgets sit in between.
        QCOMPARE(close->mapTo(&window, QPoint(0, 0)), QPoint(295, 519));
        // The version the project declares, wherever it moves.
        QCOMPARE(window.findChild<QLabel*>("lblVersione")->text(),
                 QStringLiteral("Versione " VELMORA_PROJECT_VERSION));
        auto* link = window.findChild<ShellLink*>("lnkWeb");
        QCOMPARE(link->text(), Maker::mailAddress());
        QCOMPARE(link->mapTo(&window, QPoint(0, 0)), QPoint(46, 528));
        QCOMPARE(link->colour(), ShellLink::Resting);
        QCOMPARE(window.findChild<QWidget*>("imgEmail")->mapTo(&window, QPoint(0, 0)), QPoint(15, 531));
        QCOMPARE(window.findChild<QWidget*>("imgLogo")->size(), QSize(392, 54));
        // Every SVG picture in the dialog must load, and the failure message names the picture
        // that did not.
        for (auto* picture : window.findChildren<SvgPicture*>())
            QVERIFY2(picture->isValid(), qPrintable(picture->picture()));
        QVERIFY(QFile::exists(QStringLiteral(":/app/info_email.svg")));
    }

    void mailLinkStartsAMessageToTheMaker_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("address") << "lnkWeb";
        QTest::newRow("envelope") << "imgEmail";
    }
    void mailLinkStartsAMessageToTheMaker()
    {
        QFETCH(QString, control);
        TfrmInfo window({&m_desktop, QStringLiteral("/tmp/")}, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* link = window.findChild<ShellLink*>("lnkWeb");
        auto* target = window.findChild<QWidget*>(control);
        // Press and release are sent separately so the pressed colour can be checked in between.
        // Pressing the envelope also colours the link.
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(link->colour(), ShellLink::Pressed);
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(link->colour(), ShellLink::Resting);
        // The mailto address reaches the desktop wrapped in double quotes.
        QCOMPARE(m_desktop.opened, QStringList{QStringLiteral("\"mailto:info@velmora.example\"")});
        // Opening the mail message leaves the dialog open.
        QVERIFY(window.isVisible());
    }

    void eachShowingIsAFreshWindow()
    {
        QWidget owner;
        owner.show();
        QList<QColor> colourOnOpening;
        for (int round = 0; round < 2; ++round) {
            // A zero-delay timer fires once showModal's loop is running, so the lambda finds the
            // dialog as the active modal widget.
            QTimer::singleShot(0, this, [&] {
                auto* window = qobject_cast<TfrmInfo*>(QApplication::activeModalWidget());
                QVERIFY(window);
                QCOMPARE(window->parentWidget(), &owner);
                auto* link = window->findChild<ShellLink*>("lnkWeb");
                colourOnOpening << link->colour();
                QTest::mousePress(link, Qt::LeftButton, {}, QPoint(4, 4)); // left pressed, never released
                // Closed while the link is still pressed. The second round's Resting colour shows
                // that no press state carried over.
                QTest::mouseClick(window->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
            });
            TfrmInfo::showModal({&m_desktop, QStringLiteral("/tmp/")}, &owner);
            // After showModal returns, no TfrmInfo is left as a child of the owner.
            QVERIFY(owner.findChildren<TfrmInfo*>().isEmpty());
        }
        QCOMPARE(colourOnOpening, QList<QColor>({ShellLink::Resting, ShellLink::Resting}));
        // A press with no release opened nothing on the desktop.
        QVERIFY(m_desktop.opened.isEmpty());
    }
};

QTEST_MAIN(TestFrmInfo)
#include "tst_frminfo.moc"
