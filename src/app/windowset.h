#pragma once

#include "ui/appcontext.h"

#include <QObject>

#include <memory>

class QWidget;
class TfrmApriCatalogo;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmCat_Camere;
class TfrmCreaCatalogo;
class TfrmListinoPrezzi;
class TfrmPassword;

// The program's persistent windows, created once in a fixed order (the login window
// first, as the main window) and only shown and hidden afterwards. Going from one to
// another shows the target first, then hides the source, so exactly one is visible.
// Dialog windows are not kept here: each is created by its opener for one use.
class WindowSet : public QObject {
    Q_OBJECT
public:
    explicit WindowSet(const AppContext& context);
    ~WindowSet() override;

    // Shows the login window.
    void start();

    TfrmPassword* login() const { return m_login.get(); }
    TfrmAvvio* startScreen() const { return m_start.get(); }
    TfrmCambiaPassword* changePassword() const { return m_changePassword.get(); }
    TfrmCat_Camere* archive() const { return m_archive.get(); }
    TfrmCreaCatalogo* createCatalogue() const { return m_createCatalogue.get(); }
    TfrmApriCatalogo* openCatalogue() const { return m_openCatalogue.get(); }

Q_SIGNALS:
    // One of the three ways out: the login's exit, the start screen's exit icon or close box.
    void exitRequested();

private:
    void go(QWidget* from, QWidget* to);
    void connectNavigation();

    std::unique_ptr<TfrmPassword> m_login;
    std::unique_ptr<TfrmAvvio> m_start;
    std::unique_ptr<TfrmCambiaPassword> m_changePassword;
    std::unique_ptr<TfrmCat_Camere> m_archive;
    std::unique_ptr<TfrmCreaCatalogo> m_createCatalogue;
    std::unique_ptr<TfrmApriCatalogo> m_openCatalogue;
    std::unique_ptr<TfrmListinoPrezzi> m_pageEditor;
};
