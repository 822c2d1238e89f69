#include "safeapplication.h"

#include "desktopservices.h"

#include <exception>

SafeApplication::SafeApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool SafeApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        report(QStringLiteral("errore sconosciuto"));
    }
    return false;
}

void SafeApplication::report(const QString& what)
{
    if (m_desktop)
        m_desktop->error(activeWindow(), QStringLiteral("Si \u00e8 verificato un errore imprevisto: ") + what);
}
