/*
 * Builds the password change window: three password fields laid out from a table, OK and "Chiudi"
 * buttons, and the check-and-store step behind OK. Each show started by the program clears every
 * field, so each visit starts empty. OK stays disabled until all three fields hold more than
 * spaces. On OK, the code reads the stored value through PasswordStore, checks the old password,
 * checks that the new password and its confirmation agree, checks that the store can hold the new
 * password, and then changes it. Any StorageError along the way shows one message.
 */
#include "passwordchangewindow.h"

#include "core/fonts.h"
#include "core/palette.h"
#include "core/passwordstore.h"
#include "core/storageerror.h"
#include "core/text.h"
#include "ui/desktopservices.h"
#include "ui/entercycle.h"
#include "ui/escapekey.h"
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

#include <array>

namespace {

const QString WrongOldPassword = QStringLiteral("Attenzione: vecchia password errata.");
const QString NotConfirmed = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                            "E' necessario reinserire entrambi i valori.");
const QString TooLong = QStringLiteral("Attenzione: la nuova password è troppo lunga. Può contenere al massimo "
                                       "255 caratteri. E' necessario reinserire entrambi i valori.");
const QString UnsupportedCharacter =
    QStringLiteral("Attenzione: la nuova password contiene caratteri che non possono essere memorizzati (ad esempio "
                   "il simbolo dell'euro). Si possono usare lettere, anche accentate, cifre e i segni più comuni. "
                   "E' necessario reinserire entrambi i valori.");
const QString Done = QStringLiteral("Modifica della password completata con successo.");
const QString ChangeError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                           "della password. Si consiglia di reinstallare il software.");

// One table row for each password field. Its label, edit and focus frame are placed from the
// single `top` value.
struct Row {
    const char* label;
    const char* edit;
    const char* frame;
    // Example: the first row has top 172, so its edit sits at y 193 and its frame at y 189. The
    // frame is 361 by 30 around the 353 by 22 edit.
    int top; // of the label; the edit sits 21 below it, its frame 4 around the edit
};

// The rows are 56 apart. Their order decides which edit becomes the old, new and confirmation
// field further down.
constexpr std::array<Row, 3> Rows{{
    {"Vecchia password:", "txtPasswordOld", "effPasswordOld", 172},
    {"Nuova password:", "txtPasswordNew", "effPasswordNew", 228},
    {"Conferma nuova password:", "txtConferma", "effConferma", 284},
}};

} // namespace

PasswordChangeWindow::PasswordChangeWindow(const AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Cambia password"));
    setFixedSize(411, 418);
    WindowFrame::fixBorder(this);

    QWidget* panel = WindowBackground::install(this, QSize(385, 390));

    (new Shape(panel, QRect(8, 8, 369, 334)))->gradient(Palette::SteelBlue, Qt::white)->named("shpLogo");
    new SvgPicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/app/login_change.svg"), QRect(16, 16, 353, 148));

    // Filled by index inside the loop, then handed out to the three members in Rows order.
    std::array<QLineEdit*, 3> edits{};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const Row& row = Rows[i];
        auto* label = new QLabel(QString::fromUtf8(row.label), panel);
        label->setFont(Fonts::verdana(9));
        label->move(16, row.top);
        label->adjustSize();

        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QLatin1String(row.edit));
        edit->setGeometry(16, row.top + 21, 353, 22);
        edit->setFont(Fonts::verdana(14, true));
        edit->setEchoMode(QLineEdit::Password);
        edit->setFrame(false);
        edit->setTextMargins(2, 0, 2, 0);
        new FocusFrame(panel, QLatin1String(row.frame), QRect(12, row.top + 17, 361, 30), edit);
        // Every edit re-checks OK as it changes, so the button follows whatever the three fields
        // hold.
        connect(edit, &QLineEdit::textChanged, this, &PasswordChangeWindow::updateOk);
        edits[i] = edit;
    }
    m_txtPasswordOld = edits[0];
    m_txtPasswordNew = edits[1];
    m_txtConferma = edits[2];
    // Enter only moves on: a change is confirmed with OK alone.
    EnterCycle::install(this, {m_txtPasswordOld, m_txtPasswordNew, m_txtConferma});

    QPushButton* cmdEsci =
        textButton(panel, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), QRect(8, 350, 146, 32));
    m_cmdOK = textButton(panel, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(232, 350, 146, 32));
    // Starts disabled because all fields start empty; only updateOk turns it on.
    m_cmdOK->setEnabled(false);

    // Receives the value read from the store in cmdOKClick and is cleared on each
    // program-initiated show.
    m_lblMemory = hiddenLabel(panel, QStringLiteral("lblMemory"));

    setTabOrder(m_txtPasswordOld, m_txtPasswordNew);
    setTabOrder(m_txtPasswordNew, m_txtConferma);
    setTabOrder(m_txtConferma, m_cmdOK);
    setTabOrder(m_cmdOK, cmdEsci);

    connect(m_cmdOK, &QPushButton::clicked, this, &PasswordChangeWindow::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &PasswordChangeWindow::closed);
    // Escape clicks "Chiudi", so it emits closed() exactly like the button.
    EscapeKey::install(this, [cmdEsci] { cmdEsci->click(); });
}

void PasswordChangeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, for example a restore from minimised.
    // Returning here keeps what the user has typed; only the program's own show resets the window.
    if (event->spontaneous())
        return;
    WindowFrame::centreOnScreen(this);
    m_txtPasswordOld->clear();
    m_txtPasswordNew->clear();
    m_txtConferma->clear();
    m_lblMemory->clear();
    m_txtPasswordOld->setFocus();
}

// A close the program starts itself is not spontaneous and goes through QWidget as usual.
void PasswordChangeWindow::closeEvent(QCloseEvent* event)
{
    // A close from the frame goes back to the login window, like "Chiudi".
    if (event->spontaneous()) {
        event->ignore();
        Q_EMIT closed();
    } else {
        QWidget::closeEvent(event);
    }
}

// Trimming makes a field holding only spaces count as empty. For example, "   " keeps OK disabled.
void PasswordChangeWindow::updateOk()
{
    m_cmdOK->setEnabled(!Text::trimmed(m_txtPasswordOld->text()).isEmpty() &&
                        !Text::trimmed(m_txtPasswordNew->text()).isEmpty() &&
                        !Text::trimmed(m_txtConferma->text()).isEmpty());
}

void PasswordChangeWindow::cmdOKClick()
{
    // Clears only the two new-password fields and puts the focus in the first of them, so the old
    // password, already checked, stays typed.
    auto retypeNew = [this](const QString& message) {
        m_context.desktop->plain(this, message);
        m_txtPasswordNew->clear();
        m_txtConferma->clear();
        m_txtPasswordNew->setFocus();
    };

    try {
        // Built inside the try, so a StorageError from opening, reading or changing the store all
        // reach the same message.
        PasswordStore store(m_context.folder);
        const QString value = store.storedValue();
        m_lblMemory->setText(value);
        // The old password is compared as typed, without trimming.
        if (!PasswordStore::matches(value, m_txtPasswordOld->text())) {
            m_context.desktop->plain(this, WrongOldPassword);
            m_txtPasswordOld->clear();
            m_txtPasswordOld->setFocus();
            return;
        }
        // The new password and its confirmation are compared after trimming, and the trimmed value
        // is the one stored. For example, "casa1 " and "casa1" match and "casa1" is kept.
        const QString newPassword = Text::trimmed(m_txtPasswordNew->text());
        if (newPassword != Text::trimmed(m_txtConferma->text())) {
            retypeNew(NotConfirmed);
            return;
        }
        // A password the store would keep as other characters would lock the user out.
        switch (PasswordStore::fit(newPassword)) {
        case PasswordStore::Fit::TooLong:
            retypeNew(TooLong);
            return;
        case PasswordStore::Fit::UnsupportedCharacter:
            retypeNew(UnsupportedCharacter);
            return;
        case PasswordStore::Fit::Ok:
            break;
        }
        // Reached only after every check has passed; a failure here still lands in the catch
        // below.
        store.change(newPassword);
    } catch (const StorageError&) {
        m_context.desktop->plain(this, ChangeError);
        return;
    }
    // Shown only when no StorageError occurred. The window then asks to be closed.
    m_context.desktop->plain(this, Done);
    Q_EMIT closed();
}
