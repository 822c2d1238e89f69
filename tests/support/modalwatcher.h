#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Handles the next modal window a test opens: once it is up, `inspect` runs on it (a
// test may look at it or click in it) and then the window is closed if still open.
// Usage: ModalWatcher watcher([&](QWidget* w) { ... }); QTest::mouseClick(button...);
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> inspect)
        : m_inspect(std::move(inspect))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
        m_timer.start(10);
    }

    // The class name of the modal window seen, empty if none came.
    QString seen() const { return m_seen; }
    int count() const { return m_count; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_last)
            return;
        m_last = modal;
        ++m_count;
        m_seen = QString::fromLatin1(modal->metaObject()->className());
        QPointer<QWidget> guard(modal);
        if (m_inspect)
            m_inspect(modal);
        if (guard && guard->isVisible())
            guard->close();
    }

    std::function<void(QWidget*)> m_inspect;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    QString m_seen;
    int m_count = 0;
};
