/*
 * Builds the seven persistent windows from one shared context and turns their signals into moves
 * between them. Login leads to the start screen or to the password change, which always returns to
 * a freshly reset login. The start screen opens the archive, catalogue creation or catalogue
 * opening, and each of these returns to it when closed. Opening a catalogue loads it into the page
 * editor before the editor is shown, and the editor in turn returns to the start screen.
 */
#include "windowset.h"

#include "app/loginwindow.h"
#include "app/passwordchangewindow.h"
#include "app/startscreen.h"
#include "archive/cardwindow.h"
#include "catalogue/createcataloguewindow.h"
#include "catalogue/opencataloguewindow.h"
#include "catalogue/pageeditor.h"

// Members are built in their declared order, which this list follows; all must exist before
// connectNavigation, since its lambdas reach every window.
WindowSet::WindowSet(const AppContext& context)
    : m_login(std::make_unique<LoginWindow>(context))
    , m_start(std::make_unique<StartScreen>(context))
    , m_changePassword(std::make_unique<PasswordChangeWindow>(context))
    , m_archive(std::make_unique<CardWindow>(context))
    , m_createCatalogue(std::make_unique<CreateCatalogueWindow>(context))
    , m_openCatalogue(std::make_unique<OpenCatalogueWindow>(context))
    , m_pageEditor(std::make_unique<PageEditor>(context))
{
    // Connecting only after construction means no signal can fire during construction and find an
    // empty pointer.
    connectNavigation();
}

// Defaulted here rather than in the header because unique_ptr needs the complete window types to
// delete them, and only this file includes their headers.
WindowSet::~WindowSet() = default;

void WindowSet::start() { m_login->show(); }

void WindowSet::go(QWidget* from, QWidget* to)
{
    // The login windows keep their fixed size; every other window opens maximised.
    if (to == m_login.get() || to == m_changePassword.get())
        to->show();
    else
        to->showMaximized();
    // Gives the newly shown window the keyboard focus, so the user can type in it at once.
    to->activateWindow();
    from->hide();
}

void WindowSet::connectNavigation()
{
    connect(m_login.get(), &LoginWindow::loggedIn, this, [this] { go(m_login.get(), m_start.get()); });
    connect(m_login.get(), &LoginWindow::changePasswordRequested, this,
            [this] { go(m_login.get(), m_changePassword.get()); });
    connect(m_login.get(), &LoginWindow::exitRequested, this, [this] {
        // The login hides itself because no other window is shown in its place; the receiver of
        // exitRequested decides what happens next.
        m_login->hide();
        Q_EMIT exitRequested();
    });
    connect(m_changePassword.get(), &PasswordChangeWindow::closed, this, [this] {
        // The reset runs before go shows the login again, so whatever it clears is already cleared
        // when the window becomes visible.
        m_login->reset();
        go(m_changePassword.get(), m_login.get());
    });

    connect(m_start.get(), &StartScreen::archiveRequested, this, [this] { go(m_start.get(), m_archive.get()); });
    connect(m_start.get(), &StartScreen::createCatalogueRequested, this,
            [this] { go(m_start.get(), m_createCatalogue.get()); });
    connect(m_start.get(), &StartScreen::openCatalogueRequested, this,
            [this] { go(m_start.get(), m_openCatalogue.get()); });
    // Forwarded signal to signal: nothing is hidden here, so the start screen stays up until the
    // receiver acts.
    connect(m_start.get(), &StartScreen::exitRequested, this, &WindowSet::exitRequested);

    connect(m_archive.get(), &CardWindow::closed, this, [this] { go(m_archive.get(), m_start.get()); });
    connect(m_createCatalogue.get(), &CreateCatalogueWindow::closed, this,
            [this] { go(m_createCatalogue.get(), m_start.get()); });
    connect(m_openCatalogue.get(), &OpenCatalogueWindow::closed, this,
            [this] { go(m_openCatalogue.get(), m_start.get()); });
    connect(m_openCatalogue.get(), &OpenCatalogueWindow::openRequested, this,
            [this](const QString& path, const QString& name) {
                // The catalogue is loaded before the editor is shown, so it never appears empty;
                // path and name come straight from the signal.
                m_pageEditor->openCatalogue(path, name);
                go(m_openCatalogue.get(), m_pageEditor.get());
            });
    // Closing the editor returns to the start screen, not to the window that opened the catalogue.
    connect(m_pageEditor.get(), &PageEditor::closed, this, [this] { go(m_pageEditor.get(), m_start.get()); });
}
