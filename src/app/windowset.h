#pragma once

#include "ui/appcontext.h"

#include <QObject>

#include <memory>

class QWidget;
class OpenCatalogueWindow;
class StartScreen;
class PasswordChangeWindow;
class CardWindow;
class CreateCatalogueWindow;
class PageEditor;
class LoginWindow;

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

    LoginWindow* login() const { return m_login.get(); }
    StartScreen* startScreen() const { return m_start.get(); }
    PasswordChangeWindow* changePassword() const { return m_changePassword.get(); }
    CardWindow* archive() const { return m_archive.get(); }
    CreateCatalogueWindow* createCatalogue() const { return m_createCatalogue.get(); }
    OpenCatalogueWindow* openCatalogue() const { return m_openCatalogue.get(); }

Q_SIGNALS:
    // One of the three ways out: the login's exit, the start screen's exit icon or close box.
    void exitRequested();

private:
    void go(QWidget* from, QWidget* to);
    void connectNavigation();

    std::unique_ptr<LoginWindow> m_login;
    std::unique_ptr<StartScreen> m_start;
    std::unique_ptr<PasswordChangeWindow> m_changePassword;
    std::unique_ptr<CardWindow> m_archive;
    std::unique_ptr<CreateCatalogueWindow> m_createCatalogue;
    std::unique_ptr<OpenCatalogueWindow> m_openCatalogue;
    std::unique_ptr<PageEditor> m_pageEditor;
};
