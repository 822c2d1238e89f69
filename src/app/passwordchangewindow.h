#pragma once

#include "ui/appcontext.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The password change: the old password, the new one and its confirmation. It emits
// closed() when it is done (closed, or after a change); the window set then brings back
// the login window.
class PasswordChangeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PasswordChangeWindow(const AppContext& context, QWidget* parent = nullptr);

Q_SIGNALS:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateOk();
    void cmdOKClick();

    AppContext m_context;
    QLineEdit* m_txtPasswordOld;
    QLineEdit* m_txtPasswordNew;
    QLineEdit* m_txtConferma;
    QPushButton* m_cmdOK;
    QLabel* m_lblMemory;
};
