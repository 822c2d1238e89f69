#pragma once

// What a window shows of long work, seen from inside the work: a zero timer armed before the
// work starts fires at the work's first step, when the event loop first runs.

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <functional>

struct ProgressSeen {
    bool fired = false;
    bool stripShown = false;
    bool waitCursor = false;
    bool othersDisabled = false; // the widget named by the watch was disabled
    QString text;                // the bar's text
    int maximum = 0;
};

// At the first step of the work in the window `window()` returns, records what it shows and,
// with `stop`, presses "Interrompi". `other` names a control of the window that must wait.
inline void watchProgress(QObject* context, const std::function<QWidget*()>& window, ProgressSeen& seen,
                          const QString& other, bool stop)
{
    QTimer::singleShot(0, context, [window, &seen, other, stop] {
        seen.fired = true;
        QWidget* w = window();
        if (!w)
            return;
        seen.waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        if (auto* bar = w->findChild<QProgressBar*>(QStringLiteral("prgAvanzamento"))) {
            seen.stripShown = bar->isVisible();
            seen.text = bar->text();
            seen.maximum = bar->maximum();
        }
        if (auto* control = w->findChild<QWidget*>(other))
            seen.othersDisabled = !control->isEnabled();
        if (stop) {
            if (auto* button = w->findChild<QAbstractButton*>(QStringLiteral("btnInterrompi")))
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
}

// The rows of a test run once to the end and once stopped at its first step.
inline void progressRows()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("to the end") << false;
    QTest::newRow("stopped") << true;
}

// Fails the test unless the work showed its strip with `text`, under the wait cursor, with the
// watched control waiting.
#define VERIFY_PROGRESS_SHOWN(seen, expectedText)                                                                      \
    do {                                                                                                               \
        QVERIFY2((seen).fired, "the work never let the event loop run");                                               \
        QVERIFY((seen).stripShown);                                                                                    \
        QVERIFY((seen).waitCursor);                                                                                    \
        QVERIFY((seen).othersDisabled);                                                                                \
        QCOMPARE((seen).text, QString(expectedText));                                                                  \
    } while (false)

// True once the work has left nothing behind: no wait cursor, no strip, `other` usable again.
inline bool progressEnded(QWidget* window, const QString& other)
{
    auto* control = window->findChild<QWidget*>(other);
    return !QApplication::overrideCursor() && !window->findChild<QWidget*>(QStringLiteral("panAvanzamento")) &&
           control && control->isEnabled();
}
