#pragma once

#include "ui/appcontext.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The login window, the first the user sees. The program's window set does the
// navigation on its signals.
class LoginWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoginWindow(const AppContext& context, QWidget* parent = nullptr);

    // Back from the password change: an empty field with the focus in it.
    void reset();

Q_SIGNALS:
    void loggedIn();
    void changePasswordRequested();
    void exitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateOk();
    void txtPasswordReturnPressed();
    void cmdOKClick();

    AppContext m_context;
    QLineEdit* m_txtPassword;
    QPushButton* m_cmdOK;
    QLabel* m_lblMemory;
};
