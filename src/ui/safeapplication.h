#pragma once

#include <QApplication>

class DesktopServices;

// The application object: an exception that escapes an event handler is shown in an error
// box instead of ending the program.
class SafeApplication : public QApplication {
    Q_OBJECT
public:
    SafeApplication(int& argc, char** argv);

    void setDesktop(DesktopServices* desktop) { m_desktop = desktop; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const QString& what);

    DesktopServices* m_desktop = nullptr;
};
