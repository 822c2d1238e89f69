#include "modalwatcher.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

// The watcher the window tests answer their modal windows with.
class TestModalWatcher : public QObject {
    Q_OBJECT

private:
    // Closes a modal window that no watcher answered, after a while, so that a test fails
    // on what it recorded instead of waiting for the test run's time limit.
    QTimer m_rescue;
    int m_rescued = 0;

    // A dialog window shown modally, as the program shows its dialogs.
    static void openModal(QWidget* parent, const QString& name)
    {
        QDialog dialog(parent);
        dialog.setObjectName(name);
        dialog.exec();
    }

private Q_SLOTS:
    void initTestCase()
    {
        connect(&m_rescue, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++m_rescued;
                modal->close();
            }
        });
    }
    void init()
    {
        m_rescued = 0;
        m_rescue.start(2000);
    }
    void cleanup() { m_rescue.stop(); }

    // A window that the inspecting call opens in turn is answered by the same call; the
    // outer window, active again once the inner one closes, is not answered a second time.
    void windowOpenedWhileInspectingIsAnswered()
    {
        QStringList answered;
        ModalWatcher watcher([&](QWidget* w) {
            answered << w->objectName();
            if (w->objectName() == u"outer") {
                openModal(w, QStringLiteral("inner"));
                QTest::qWait(60); // the outer window is the active one again
            }
        });
        openModal(nullptr, QStringLiteral("outer"));
        QCOMPARE(answered, (QStringList{QStringLiteral("outer"), QStringLiteral("inner")}));
        QCOMPARE(watcher.count(), 2);
        QCOMPARE(watcher.seen(), QStringLiteral("QDialog"));
        QCOMPARE(m_rescued, 0);
    }

    // Of two live watchers the one made last answers; once it is gone, the other one does.
    void newestWatcherAnswers()
    {
        QStringList byFirst;
        QStringList bySecond;
        ModalWatcher first([&](QWidget* w) { byFirst << w->objectName(); });
        {
            ModalWatcher second([&](QWidget* w) { bySecond << w->objectName(); });
            openModal(nullptr, QStringLiteral("one"));
        }
        openModal(nullptr, QStringLiteral("two"));
        QCOMPARE(bySecond, QStringList{QStringLiteral("one")});
        QCOMPARE(byFirst, QStringList{QStringLiteral("two")});
        QCOMPARE(m_rescued, 0);
    }

    // A watcher made inside the inspecting call takes the window opened from there, and
    // leaves the outer window to its own watcher.
    void watcherMadeWhileInspectingTakesTheInnerWindow()
    {
        QStringList byOuter;
        QStringList byInner;
        ModalWatcher outer([&](QWidget* w) {
            byOuter << w->objectName();
            const ModalWatcher inner([&](QWidget* n) { byInner << n->objectName(); });
            openModal(w, QStringLiteral("inner"));
            QTest::qWait(60);
        });
        openModal(nullptr, QStringLiteral("outer"));
        QCOMPARE(byOuter, QStringList{QStringLiteral("outer")});
        QCOMPARE(byInner, QStringList{QStringLiteral("inner")});
        QCOMPARE(m_rescued, 0);
    }

    // A window shown modally again after it closed is answered again, as a window the
    // program keeps and shows once more.
    void windowShownAgainIsAnsweredAgain()
    {
        int answered = 0;
        ModalWatcher watcher([&](QWidget*) { ++answered; });
        QDialog dialog;
        dialog.exec();
        dialog.exec();
        QCOMPARE(answered, 2);
        QCOMPARE(m_rescued, 0);
    }

    // What the inspecting call leaves open is closed; the opener goes on either way.
    void windowLeftOpenIsClosed_data()
    {
        QTest::addColumn<bool>("closedByInspect");
        QTest::newRow("left open") << false;
        QTest::newRow("closed by the test") << true;
    }
    void windowLeftOpenIsClosed()
    {
        QFETCH(bool, closedByInspect);
        bool visibleWhenInspected = false;
        ModalWatcher watcher([&](QWidget* w) {
            visibleWhenInspected = w->isVisible();
            if (closedByInspect)
                w->close();
        });
        openModal(nullptr, QStringLiteral("one"));
        QVERIFY(visibleWhenInspected);
        QCOMPARE(watcher.count(), 1);
        QCOMPARE(m_rescued, 0);
    }
};

QTEST_MAIN(TestModalWatcher)
#include "tst_modalwatcher.moc"
