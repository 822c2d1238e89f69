/*
 * Checks that an exception escaping an event handler becomes an Italian error message through the
 * desktop services, for both a sent and a posted event, and that the program carries on. The
 * application must be a SafeApplication, so main builds one instead of using a QTest main macro.
 */
#include "ui/safeapplication.h"

#include "fakedesktopservices.h"

#include <QEvent>
#include <QTest>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Lets each row choose what its event handler throws.
class Throwing : public QObject {
public:
    std::function<void()> raise;

protected:
    void customEvent(QEvent*) override { raise(); }
};

} // namespace

// An exception that escapes an event handler is shown in Italian, and the program goes on.
class TestSafeApplication : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escapedExceptionIsShownNotFatal_data();
    void escapedExceptionIsShownNotFatal();
};

void TestSafeApplication::escapedExceptionIsShownNotFatal_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    // A storage failure's own text is English and names system errors: never shown.
    const QString unexpected =
        QStringLiteral("Si è verificato un errore imprevisto: l'operazione non è stata completata.\n"
                       "Controllare che la cartella del programma sia raggiungibile e che il disco non sia pieno.");
    QTest::newRow("storage failure") << 0 << unexpected;
    QTest::newRow("out of memory") << 1
                                   << QStringLiteral("Memoria insufficiente: l'operazione non è stata completata.");
    QTest::newRow("not a std::exception") << 2 << unexpected;
}

void TestSafeApplication::escapedExceptionIsShownNotFatal()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    FakeDesktopServices desktop;
    // The cast holds because main creates a SafeApplication.
    static_cast<SafeApplication*>(qApp)->setDesktop(&desktop);
    Throwing target;
    target.raise = [kind] {
        if (kind == 0)
            throw std::runtime_error("write /srv/velmora/Catalogo_Camere.pro: No space left on device");
        if (kind == 1)
            throw std::bad_alloc();
        throw 42;
    };
    // One expected message per delivery: this one for the sendEvent below, the second for the
    // posted event.
    desktop.expectMessage(DesktopServices::Message::Error, shown);
    QEvent event(QEvent::User);
    // The event counts as unhandled.
    QCOMPARE(QCoreApplication::sendEvent(&target, &event), false);
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    desktop.expectMessage(DesktopServices::Message::Error, shown);
    QCoreApplication::processEvents();
    VERIFY_DESKTOP(desktop);
    // The desktop is a local that dies at the end of the row, so the application must stop using
    // it.
    static_cast<SafeApplication*>(qApp)->setDesktop(nullptr);
}

int main(int argc, char** argv)
{
    SafeApplication app(argc, argv);
    TestSafeApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safeapplication.moc"
