
#include "fakedesktopservices.h"
#include "testfolder.h"
#include "windowtable.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <memory>

// What the windows ask of a real X window manager. Needs an X display (Xvfb with a window
// manager such as openbox) and xprop; skipped without them.
class TestWindowManager : public QObject {
    Q_OBJECT

    // What xprop shows of one property of a window.
    static QString xprop(QWidget* window, const QString& name) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()), name});
        xprop.waitForFinished(10000);
        return QString::fromLatin1(xprop.readAllStandardOutput());
    }
    // The numbers of a property shown as "NAME(TYPE) = 0x3, 0x4, ...".
    static QList<quint32> numbers(const QString& shown) {
        QList<quint32> values;
        for (const QString& item : shown.section(u'=', 1).split(u',', Qt::SkipEmptyParts))
            values << item.trimmed().toUInt(nullptr, 0);
        return values;
    }

    FakeDesktopServices m_desktop;
    TestFolder m_folder;
    std::unique_ptr<QWidget> m_owner;

private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("no X display");
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            QSKIP("xprop is not installed");
        m_owner = std::make_unique<QWidget>();
        m_owner->setWindowTitle(QStringLiteral("Finestra di prova"));
        m_owner->setGeometry(120, 90, 1000, 760);
        m_owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    }

    void cleanupTestCase() {
        m_owner.reset();
        VERIFY_DESKTOP(m_desktop);
    }

    void fixedWindowsAskForMovingOnly_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < WindowTable::all().size(); ++i) {
            if (WindowTable::all()[i].fixedBorder)
                QTest::newRow(WindowTable::all()[i].name) << i;
        }
    }
    void fixedWindowsAskForMovingOnly() {
        QFETCH(int, index);
        std::unique_ptr<QWidget> window(
            WindowTable::all()[index].make(AppContext{&m_desktop, m_folder.path()}, m_owner.get()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QString raw = xprop(window.get(), QStringLiteral("_MOTIF_WM_HINTS"));
        const QList<quint32> hints = numbers(raw);
        QCOMPARE(hints.size(), 5);
        const quint32 functionsGiven = 1, decorationsGiven = 2, move = 4, border = 2, title = 8;
        QVERIFY2(hints[0] & functionsGiven, qPrintable(raw));
        QCOMPARE(hints[1], move);
        QVERIFY2(hints[0] & decorationsGiven, qPrintable(raw));
        QCOMPARE(hints[2], border | title);

        // Fixed size: the smallest and the largest size are the window's own.
        const QString normal = xprop(window.get(), QStringLiteral("WM_NORMAL_HINTS"));
        const QString size = QStringLiteral("%1 by %2").arg(window->width()).arg(window->height());
        QVERIFY2(normal.contains(QStringLiteral("minimum size: ") + size), qPrintable(normal));
        QVERIFY2(normal.contains(QStringLiteral("maximum size: ") + size), qPrintable(normal));
        QVERIFY(!window->windowTitle().isEmpty());
    }

    // Framed by the window manager, the credits window's frame sits in the middle of its
    // owner's frame.
    void creditsWindowIsCentredOnItsOwner() {
        TfrmSplash credits(AppContext{&m_desktop, m_folder.path()}, m_owner.get());
        credits.show();
        QVERIFY(QTest::qWaitForWindowExposed(&credits));
        // The window manager may move the window once more when it frames it.
        QTest::qWait(300);
        const QPoint offset = credits.frameGeometry().center() - m_owner->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 3,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }
};

int main(int argc, char** argv) {
    // The tests run offscreen; this one wants the X display when there is one to reach.
    if (xcb_connection_t* probe = xcb_connect(nullptr, nullptr)) {
        if (!xcb_connection_has_error(probe))
            qputenv("QT_QPA_PLATFORM", "xcb");
        xcb_disconnect(probe);
    }
    QApplication app(argc, argv);
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
