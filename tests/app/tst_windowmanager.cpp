
#include "fakedesktopservices.h"
#include "testfolder.h"
#include "windowtable.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include <memory>

// What the windows ask of a real X window manager. Needs an X server (Xvfb, with openbox as
// the window manager) and xprop; skipped without them.
class TestWindowManager : public QObject {
    Q_OBJECT

    // What xprop shows of one property of a window.
    static QString xprop(QWidget* window, const QString& name)
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()), name});
        xprop.waitForFinished(10000);
        return QString::fromLatin1(xprop.readAllStandardOutput());
    }
    // The numbers of a property shown as "NAME(TYPE) = 0x3, 0x4, ...".
    static QList<quint32> numbers(const QString& shown)
    {
        QList<quint32> values;
        for (const QString& item : shown.section(u'=', 1).split(u',', Qt::SkipEmptyParts))
            values << item.trimmed().toUInt(nullptr, 0);
        return values;
    }

    // One row for each of the windows `names`: their index in the window table.
    static void windowRows(std::initializer_list<const char*> names)
    {
        QTest::addColumn<int>("index");
        for (const char* name : names) {
            for (int i = 0; i < WindowTable::all().size(); ++i) {
                if (qstrcmp(WindowTable::all()[i].name, name) == 0)
                    QTest::newRow(name) << i;
            }
        }
    }
    QWidget* make(int index)
    {
        return WindowTable::all()[index].make(AppContext{&m_desktop, m_folder.path()}, m_owner.get());
    }

    FakeDesktopServices m_desktop;
    TestFolder m_folder;
    std::unique_ptr<QWidget> m_owner;

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("no X display");
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            QSKIP("xprop is not installed");
        m_owner = std::make_unique<QWidget>();
        m_owner->setWindowTitle(QStringLiteral("Finestra di prova"));
        m_owner->setGeometry(120, 90, 1000, 760);
        m_owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_owner.get(), 20000));
    }

    void cleanupTestCase()
    {
        m_owner.reset();
        VERIFY_DESKTOP(m_desktop);
    }

    void fixedWindowsAskForMovingOnly_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < WindowTable::all().size(); ++i) {
            if (WindowTable::all()[i].fixedBorder)
                QTest::newRow(WindowTable::all()[i].name) << i;
        }
    }
    void fixedWindowsAskForMovingOnly()
    {
        QFETCH(int, index);
        std::unique_ptr<QWidget> window(make(index));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), 20000));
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

    // Framed by the window manager, the credits and print windows' frames sit in the middle
    // of their owner's frame.
    void centredOnTheOwner_data()
    {
        windowRows({"SplashScreen", "CardPrintWindow", "PagePrintWindow", "PagePreviewWindow"});
    }
    void centredOnTheOwner()
    {
        QFETCH(int, index);
        std::unique_ptr<QWidget> window(make(index));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), 20000));
        // The window manager frames and places a window a moment after it appears; its frame
        // is read from the X server itself, as the window manager announces it.
        QPoint offset;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (offset = frameOnScreen(window.get()).center() - frameOnScreen(m_owner.get()).center(),
             offset.manhattanLength() <= 3),
            qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())), 20000);
    }

    // The login, the password change, the about and the help windows sit in the middle of the
    // free part of the screen. They are placed before the window manager has framed them, so
    // it is their client area that is centred; the frame comes around it.
    void centredOnTheScreen_data() { windowRows({"LoginWindow", "PasswordChangeWindow", "AboutWindow", "HelpWindow"}); }
    void centredOnTheScreen()
    {
        QFETCH(int, index);
        std::unique_ptr<QWidget> window(make(index));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), 20000));
        const QPoint middle = window->screen()->availableGeometry().center();
        QPoint offset;
        QTRY_VERIFY2_WITH_TIMEOUT((offset = window->geometry().center() - middle,
                                   !frameOnScreen(window.get()).isEmpty() && offset.manhattanLength() <= 3),
                                  qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())), 20000);
    }

private:
    // The window's frame on the screen, as the X server has it; empty until the window
    // manager has framed the window.
    static QRect frameOnScreen(QWidget* window)
    {
        const QList<quint32> extents = numbers(xprop(window, QStringLiteral("_NET_FRAME_EXTENTS")));
        if (extents.size() != 4)
            return {};
        QProcess xwininfo;
        xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
        xwininfo.waitForFinished(10000);
        const QString info = QString::fromLatin1(xwininfo.readAllStandardOutput());
        const auto value = [&info](const char* label) {
            const qsizetype at = info.indexOf(QLatin1String(label));
            return at < 0 ? -1 : info.mid(at + qstrlen(label)).section(u'\n', 0, 0).trimmed().toInt();
        };
        const int x = value("Absolute upper-left X:"), y = value("Absolute upper-left Y:");
        const int width = value("Width:"), height = value("Height:");
        if (width <= 0 || height <= 0)
            return {};
        const int left = int(extents[0]), right = int(extents[1]), top = int(extents[2]), bottom = int(extents[3]);
        return QRect(x - left, y - top, width + left + right, height + top + bottom);
    }
};

namespace {

// An X server of the test's own (Xvfb, on a display it picks itself) with a window manager
// (openbox) on it, so that the test neither needs nor disturbs anyone's screen.
class PrivateDisplay {
public:
    ~PrivateDisplay()
    {
        for (pid_t child : {m_manager, m_server}) {
            if (child > 0) {
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
            }
        }
    }

    bool start()
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return false;
        m_server = fork();
        if (m_server == 0) {
            close(pipeFds[0]);
            quiet();
            const std::string fd = std::to_string(pipeFds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        std::string number;
        char c = 0;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeFds[0]);
        if (m_server < 0 || number.empty())
            return false;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        m_manager = fork();
        if (m_manager == 0) {
            quiet();
            execlp("openbox", "openbox", static_cast<char*>(nullptr));
            _exit(127);
        }
        waitForWindowManager();
        return true;
    }

private:
    static void quiet()
    {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }

    // Frames are measured, so the window manager must be up before the first window.
    static void waitForWindowManager()
    {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return;
        }
        static constexpr char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name), nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        for (int attempt = 0; atom && attempt < 100; ++attempt) {
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            const bool up = property && xcb_get_property_value_length(property) > 0;
            free(property);
            if (up)
                break;
            usleep(50 * 1000);
        }
        free(atom);
        xcb_disconnect(connection);
        // Openbox announces itself before it has settled; a window mapped meanwhile may
        // never be shown.
        usleep(1000 * 1000);
    }

    pid_t m_server = -1;
    pid_t m_manager = -1;
};

bool displayReachable()
{
    xcb_connection_t* probe = xcb_connect(nullptr, nullptr);
    const bool reachable = !xcb_connection_has_error(probe);
    xcb_disconnect(probe);
    return reachable;
}

} // namespace

int main(int argc, char** argv)
{
    // The other tests run offscreen; this one runs on an X server of its own when Xvfb and
    // openbox are installed, else on the display it is given, else it is skipped.
    PrivateDisplay display;
    const bool ownServer = !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
                           !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
    if ((ownServer && display.start()) || displayReachable())
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
