#pragma once

#include <QApplication>

class DesktopServices;

// The application object: an exception that escapes an event handler is shown in an error
// box instead of ending the program.
class SafeApplication : public QApplication {
    Q_OBJECT
public:
    SafeApplication(int& argc, char** argv);

    static inline const QString Unexpected =
        QStringLiteral("Si \u00e8 verificato un errore imprevisto: l'operazione non \u00e8 stata completata.\n"
                       "Controllare che la cartella del programma sia raggiungibile e che il disco non sia pieno.");
    static inline const QString OutOfMemory =
        QStringLiteral("Memoria insufficiente: l'operazione non \u00e8 stata completata.");

    void setDesktop(DesktopServices* desktop) { m_desktop = desktop; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const QString& text);

    DesktopServices* m_desktop = nullptr;
};
