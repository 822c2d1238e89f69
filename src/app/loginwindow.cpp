/*
 * Shows the password window: a field, an OK button enabled only while the trimmed text is
 * non-empty, and buttons to change the password or leave. OK reads the stored value from the
 * program folder's password store and compares it with the typed text. A match emits loggedIn, a
 * mismatch shows a warning and clears the field, and a read error shows a separate warning. The
 * window cannot be closed from its frame.
 */
#include "loginwindow.h"

#include "core/fonts.h"
#include "core/palette.h"
#include "core/passwordstore.h"
#include "core/storageerror.h"
#include "core/text.h"
#include "ui/desktopservices.h"
#include "ui/focusframe.h"
#include "ui/hiddenlabel.h"
#include "ui/shape.h"
#include "ui/svgpicture.h"
#include "ui/textbutton.h"
#include "ui/windowbackground.h"
#include "ui/windowframe.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shown when the comparison fails; the field is then cleared and refocused.
const QString WrongPassword = QStringLiteral("Attenzione: password errata.");
// Shown when reading the store throws StorageError; the typed text is left in place.
const QString ReadingError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                            "della password. Si consiglia di reinstallare il software.");

} // namespace

// These flags give a title bar without the usual frame buttons.
LoginWindow::LoginWindow(const AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Velmora - Autenticazione"));
    // The window is fixed in size; the panel inside it is 360 by 378.
    setFixedSize(388, 405);
    WindowFrame::fixBorder(this);

    QWidget* panel = WindowBackground::install(this, QSize(360, 378));

    (new Shape(panel, QRect(8, 8, 344, 265)))->gradient(Palette::SteelBlue, Qt::white)->named("shpLogo");
    new SvgPicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/app/login_logo.svg"), QRect(16, 16, 328, 160));
    (new Shape(panel, QRect(16, 184, 328, 81)))->gradient(Palette::SoftBlue, Qt::white)->named("shpPassword");

    auto* prompt = new QLabel(QStringLiteral("Immetti la password e premi OK."), panel);
    prompt->setObjectName(QStringLiteral("lblPassword"));
    prompt->setFont(Fonts::verdana(9));
    prompt->move(36, 200);
    prompt->adjustSize();

    m_txtPassword = new QLineEdit(panel);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setGeometry(36, 222, 230, 22);
    m_txtPassword->setFont(Fonts::verdana(14, true));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtPassword->setFrame(false);
    m_txtPassword->setTextMargins(2, 0, 2, 0);
    // Draws a 4-pixel margin around the field: 32 to 270 across and 218 to 248 down.
    new FocusFrame(panel, QStringLiteral("effPassword"), QRect(32, 218, 238, 30), m_txtPassword);

    m_cmdOK = textButton(panel, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(280, 216, 49, 33));
    // Disabled until text is typed; updateOk keeps it in step with the field.
    m_cmdOK->setEnabled(false);
    QPushButton* cmdEsci = textButton(panel, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QRect(8, 338, 146, 32));
    QPushButton* btnCambia = textButton(panel, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"),
                                        QRect(205, 338, 146, 32));

    // Holds the stored value read at the last OK; reset clears it.
    m_lblMemory = hiddenLabel(panel, QStringLiteral("lblMemory"));

    // Tab runs field, OK, change password, exit, although exit is created before change password.
    setTabOrder(m_txtPassword, m_cmdOK);
    setTabOrder(m_cmdOK, btnCambia);
    setTabOrder(btnCambia, cmdEsci);

    connect(m_txtPassword, &QLineEdit::textChanged, this, &LoginWindow::updateOk);
    connect(m_txtPassword, &QLineEdit::returnPressed, this, &LoginWindow::txtPasswordReturnPressed);
    connect(m_cmdOK, &QPushButton::clicked, this, &LoginWindow::cmdOKClick);
    connect(btnCambia, &QPushButton::clicked, this, &LoginWindow::changePasswordRequested);
    connect(cmdEsci, &QPushButton::clicked, this, &LoginWindow::exitRequested);
}

// Clearing a non-empty field fires textChanged, so OK is disabled again through updateOk.
void LoginWindow::reset()
{
    m_txtPassword->clear();
    m_lblMemory->clear();
    m_txtPassword->setFocus();
}

void LoginWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show the program requests recentres the window and refocuses the field; a spontaneous
    // one from the window system does not.
    if (!event->spontaneous()) {
        WindowFrame::centreOnScreen(this);
        m_txtPassword->setFocus();
    }
}

void LoginWindow::closeEvent(QCloseEvent* event)
{
    // The window has no close box: the frame cannot close it, only "Esci" ends the program.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

// Whitespace alone leaves OK disabled.
void LoginWindow::updateOk() { m_cmdOK->setEnabled(!Text::trimmed(m_txtPassword->text()).isEmpty()); }

void LoginWindow::txtPasswordReturnPressed()
{
    // Enter does nothing while OK would be disabled.
    if (!Text::trimmed(m_txtPassword->text()).isEmpty())
        cmdOKClick();
}

void LoginWindow::cmdOKClick()
{
    bool accepted = false;
    try {
        // The store is opened and read afresh on each attempt.
        const QString value = PasswordStore(m_context.folder).storedValue();
        m_lblMemory->setText(value);
        // The untrimmed text is compared, although only the trimmed text decides whether OK is
        // enabled.
        accepted = PasswordStore::matches(value, m_txtPassword->text());
    } catch (const StorageError&) {
        // On a read error the field is kept and no signal is emitted.
        m_context.desktop->plain(this, ReadingError);
        return;
    }
    if (accepted) {
        Q_EMIT loggedIn();
        return;
    }
    m_context.desktop->plain(this, WrongPassword);
    m_txtPassword->clear();
    m_txtPassword->setFocus();
}
