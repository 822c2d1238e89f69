#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the modal windows a test opens: once one is up, `inspect` runs on it (a test may
// look at it or click in it) and then the window is closed if still open. A window that
// `inspect` opens in turn is answered too, by the same call (a test tells them apart by their
// class), and each window is answered once. When several watchers live at a time, the one
// made last answers, so a watcher made inside `inspect` takes the windows opened from there.
// Record inside `inspect`, assert after the window's opener returns: a failed check inside
// would only end `inspect`, and the window would still be closed.
// Usage: ModalWatcher watcher([&](QWidget* w) { ... }); QTest::mouseClick(button...);
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> inspect)
        : m_inspect(std::move(inspect))
    {
        live().append(this);
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
        m_timer.start(10);
    }
    ~ModalWatcher() override { live().removeOne(this); }

    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    // The class name of the last modal window answered (of the outer one, when one opened
    // another), empty if none came.
    QString seen() const { return m_seen; }
    int count() const { return m_count; }

private:
    static QList<ModalWatcher*>& live()
    {
        static QList<ModalWatcher*> watchers;
        return watchers;
    }
    // Every window answered by any watcher and still open, so that none is answered twice
    // while it stays up: the window under a closed inner one becomes the active modal window
    // again.
    static QList<QPointer<QWidget>>& answered()
    {
        static QList<QPointer<QWidget>> windows;
        return windows;
    }

    void poll()
    {
        if (live().last() != this)
            return;
        forgetClosed();
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || answered().contains(modal))
            return;
        answered().append(modal);
        // Answered from a call of its own: a timer does not fire again while its own handler
        // runs, and the polling must go on while `inspect` opens further windows.
        QTimer::singleShot(0, this, [this, guard = QPointer<QWidget>(modal)] { answer(guard); });
    }

    void answer(const QPointer<QWidget>& modal)
    {
        if (!modal || !modal->isVisible())
            return;
        ++m_count;
        const QString name = QString::fromLatin1(modal->metaObject()->className());
        if (m_inspect)
            m_inspect(modal);
        if (modal && modal->isVisible())
            modal->close();
        m_seen = name; // after the windows opened from this one
        forgetClosed();
    }

    // A window closed since it was answered is forgotten: shown again, it is answered again.
    static void forgetClosed()
    {
        answered().removeIf([](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
    }

    std::function<void(QWidget*)> m_inspect;
    QTimer m_timer;
    QString m_seen;
    int m_count = 0;
};
