#include "windowset.h"

#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/frmpassword.h"
#include "archive/frmcat_camere.h"
#include "catalogue/frmapricatalogo.h"
#include "catalogue/frmcreacatalogo.h"
#include "catalogue/frmlistinoprezzi.h"

WindowSet::WindowSet(const AppContext& context)
    : m_login(std::make_unique<TfrmPassword>(context))
    , m_start(std::make_unique<TfrmAvvio>(context))
    , m_changePassword(std::make_unique<TfrmCambiaPassword>(context))
    , m_archive(std::make_unique<TfrmCat_Camere>(context))
    , m_createCatalogue(std::make_unique<TfrmCreaCatalogo>(context))
    , m_openCatalogue(std::make_unique<TfrmApriCatalogo>(context))
    , m_pageEditor(std::make_unique<TfrmListinoPrezzi>(context))
{
    connectNavigation();
}

WindowSet::~WindowSet() = default;

void WindowSet::start() { m_login->show(); }

void WindowSet::go(QWidget* from, QWidget* to)
{
    // The login windows keep their fixed size; every other window opens maximised.
    if (to == m_login.get() || to == m_changePassword.get())
        to->show();
    else
        to->showMaximized();
    to->activateWindow();
    from->hide();
}

void WindowSet::connectNavigation()
{
    connect(m_login.get(), &TfrmPassword::loggedIn, this, [this] { go(m_login.get(), m_start.get()); });
    connect(m_login.get(), &TfrmPassword::changePasswordRequested, this,
            [this] { go(m_login.get(), m_changePassword.get()); });
    connect(m_login.get(), &TfrmPassword::exitRequested, this, [this] {
        m_login->hide();
        Q_EMIT exitRequested();
    });
    connect(m_changePassword.get(), &TfrmCambiaPassword::closed, this, [this] {
        m_login->reset();
        go(m_changePassword.get(), m_login.get());
    });

    connect(m_start.get(), &TfrmAvvio::archiveRequested, this, [this] { go(m_start.get(), m_archive.get()); });
    connect(m_start.get(), &TfrmAvvio::createCatalogueRequested, this,
            [this] { go(m_start.get(), m_createCatalogue.get()); });
    connect(m_start.get(), &TfrmAvvio::openCatalogueRequested, this,
            [this] { go(m_start.get(), m_openCatalogue.get()); });
    connect(m_start.get(), &TfrmAvvio::exitRequested, this, &WindowSet::exitRequested);

    connect(m_archive.get(), &TfrmCat_Camere::closed, this, [this] { go(m_archive.get(), m_start.get()); });
    connect(m_createCatalogue.get(), &TfrmCreaCatalogo::closed, this,
            [this] { go(m_createCatalogue.get(), m_start.get()); });
    connect(m_openCatalogue.get(), &TfrmApriCatalogo::closed, this,
            [this] { go(m_openCatalogue.get(), m_start.get()); });
    connect(m_openCatalogue.get(), &TfrmApriCatalogo::openRequested, this,
            [this](const QString& path, const QString& name) {
                m_pageEditor->openCatalogue(path, name);
                go(m_openCatalogue.get(), m_pageEditor.get());
            });
    connect(m_pageEditor.get(), &TfrmListinoPrezzi::closed, this, [this] { go(m_pageEditor.get(), m_start.get()); });
}
