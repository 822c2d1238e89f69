#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QFrame;
class QProgressBar;
class QWidget;

// The wait cursor for as long as the object lives, however the scope is left.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Long work inside a window (a scan of a large archive, the sheets of a long listing): the
// work calls step() as it goes. From the first step the wait cursor shows; when the work is
// large enough to be worth it, a strip at the foot of the window shows how far it has got,
// with "Interrompi" to stop it, while the rest of the window waits disabled. The window keeps
// being painted, since each step lets the event loop run. Everything ends with the object,
// whatever way the work ends (an exception included):
//
//     WorkProgress work(this, QStringLiteral("Schede lette: %1 di %2"), 1000);
//     lines = ArchiveScan::search(folder, criteria, work.callback());
//     if (work.stopped()) ...
class WorkProgress : public QObject {
    Q_OBJECT
public:
    // `format` receives the amount done and the total; the strip shows from a total of
    // `showFrom` on.
    WorkProgress(QWidget* window, const QString& format, int showFrom);
    ~WorkProgress() override;

    // Reports `done` of `total`; false once the user has asked to stop.
    bool step(int done, int total);
    std::function<bool(int done, int total)> callback();

    bool stopped() const { return m_stopped; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(int total);

    QPointer<QWidget> m_window;
    std::optional<WaitCursor> m_waitCursor;
    QString m_format;
    int m_showFrom;
    bool m_started = false;
    bool m_stopped = false;
    QPointer<QFrame> m_strip;
    QPointer<QProgressBar> m_bar;
    QList<QPointer<QWidget>> m_disabled;
    QElapsedTimer m_sinceEvents;
};
