/*
 * Checks, for each window in WindowTable::all(), that every button and every image view with the
 * pointing-hand cursor gives a screen reader a non-empty accessible name. Each data row holds only
 * an index. The test body rebuilds that entry with a fake desktop and a temporary folder, under a
 * throwaway owner widget. Blank names are collected by object name, so one failure lists all of
 * them.
 */
#include "ui/imageview.h"

#include "fakedesktopservices.h"
#include "testfolder.h"
#include "windowtable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QTest>

#include <memory>

// A screen reader names every button and every picture that can be clicked, in Italian.
class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyClickableControlHasAName_data()
    {
        QTest::addColumn<int>("index");
        // One row per table entry, named after the entry, so a failure names the window rather
        // than a number.
        for (int i = 0; i < WindowTable::all().size(); ++i)
            QTest::newRow(WindowTable::all()[i].name) << i;
    }

    void everyClickableControlHasAName()
    {
        QFETCH(int, index);
        FakeDesktopServices desktop;
        TestFolder folder;
        QWidget owner;
        std::unique_ptr<QWidget> window(WindowTable::all()[index].make(AppContext{&desktop, folder.path()}, &owner));

        QList<QWidget*> clickable;
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            // A table's corner button is Qt's own.
            if (!qobject_cast<QAbstractItemView*>(button->parentWidget()))
                clickable << button;
        }
        for (auto* picture : window->findChildren<ImageView*>()) {
            // Only pictures showing the hand cursor count as clickable; pictures with other
            // cursors are not checked.
            if (picture->cursor().shape() == Qt::PointingHandCursor)
                clickable << picture;
        }
        // An empty list would pass the name check with nothing tested, so each window must offer
        // at least one control.
        QVERIFY(!clickable.isEmpty());
        QStringList unnamed;
        for (QWidget* control : clickable) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            QVERIFY(face);
            if (face->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << control->objectName();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u',')));
        // The window is destroyed before VERIFY_DESKTOP, so the check sees everything the window
        // did, including on destruction.
        window.reset();
        VERIFY_DESKTOP(desktop);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
