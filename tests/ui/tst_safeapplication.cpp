#include "fakedesktopservices.h"
#include "ui/safeapplication.h"

#include <QEvent>
#include <QTest>

#include <stdexcept>

namespace {

class Throwing : public QObject {
protected:
    void customEvent(QEvent*) override { throw std::runtime_error("disco pieno"); }
};

} // namespace

// An exception that escapes an event handler is shown, and the program goes on.
class TestSafeApplication : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void escapedExceptionIsShownNotFatal();
};

void TestSafeApplication::escapedExceptionIsShownNotFatal()
{
    FakeDesktopServices desktop;
    static_cast<SafeApplication*>(qApp)->setDesktop(&desktop);
    desktop.expectMessage(DesktopServices::Message::Error,
                          QStringLiteral("Si \u00e8 verificato un errore imprevisto: disco pieno"));
    Throwing target;
    QEvent event(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&target, &event), false);
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    desktop.expectMessage(DesktopServices::Message::Error,
                          QStringLiteral("Si \u00e8 verificato un errore imprevisto: disco pieno"));
    QCoreApplication::processEvents();
    VERIFY_DESKTOP(desktop);
    static_cast<SafeApplication*>(qApp)->setDesktop(nullptr);
}

int main(int argc, char** argv)
{
    SafeApplication app(argc, argv);
    TestSafeApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safeapplication.moc"
