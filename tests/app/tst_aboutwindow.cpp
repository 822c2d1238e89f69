#include "app/aboutwindow.h"
#include "ui/shelllink.h"
#include "ui/svgpicture.h"

#include "heldlink.h"
#include "showings.h"
#include "windowtest.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestAboutWindow : public WindowTest {
    Q_OBJECT

private Q_SLOTS:
    void designState()
    {
        AboutWindow window({&m_desktop, QStringLiteral("/tmp/")}, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral(" Informazioni su Velmora"));
        QCOMPARE(window.size(), QSize(473, 579));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        auto* close = window.findChild<QPushButton*>("btnChiudi");
        QCOMPARE(close->text(), QStringLiteral("Chiudi"));
        QCOMPARE(close->mapTo(&window, QPoint(0, 0)), QPoint(295, 519));
        // The version the project declares, wherever it moves.
        QCOMPARE(window.findChild<QLabel*>("lblVersione")->text(), QStringLiteral("Versione " VELMORA_PROJECT_VERSION));
        auto* link = window.findChild<ShellLink*>("lnkWeb");
        QCOMPARE(link->text(), QStringLiteral("info@velmora.example"));
        QCOMPARE(link->mapTo(&window, QPoint(0, 0)), QPoint(46, 528));
        QCOMPARE(window.findChild<QWidget*>("imgEmail")->mapTo(&window, QPoint(0, 0)), QPoint(15, 531));
        QCOMPARE(window.findChild<QWidget*>("imgLogo")->size(), QSize(392, 54));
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
        AboutWindow window({&m_desktop, QStringLiteral("/tmp/")}, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.findChild<QWidget*>(control), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(m_desktop.opened, QStringList{QStringLiteral("\"mailto:info@velmora.example\"")});
        QVERIFY(window.isVisible());
    }

    void eachShowingIsAFreshWindow()
    {
        QWidget owner;
        owner.show();
        QList<QColor> colourOnOpening;
        const Showings seen = showAndClose(
            owner, 2,
            [&] {
                AboutWindow::showModal({&m_desktop, QStringLiteral("/tmp/")}, &owner);
            },
            [&](QWidget* window) { colourOnOpening << holdLink(window); });
        VERIFY_FRESH_SHOWINGS(seen, 2, "AboutWindow");
        // The link of each showing is dark blue, whatever the last one was left with.
        QCOMPARE(colourOnOpening, (QList<QColor>{QColor(0x00, 0x00, 0x8B), QColor(0x00, 0x00, 0x8B)}));
        QVERIFY(m_desktop.opened.isEmpty());
    }
};

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
