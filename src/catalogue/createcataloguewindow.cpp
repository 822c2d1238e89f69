/*
 * Creates an empty catalogue file in the program folder, named after what the user types. Typing
 * is filtered key by key through NameKeyFilter and isRefusedKey. btnApplicaClick then trims the
 * whole name, checks it with isAcceptableName, refuses a name already in use and creates the file
 * without overwriting. Enter in the field and the Applica button take that same path; Escape and
 * Annulla just close. Every showing that is not a return from the task bar clears the field, and
 * every close emits closed().
 */
#include "createcataloguewindow.h"

#include "catalogue/catalogueartwork.h"
#include "catalogue/cataloguehelp.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/programfolder.h"
#include "core/text.h"
#include "ui/controltable.h"
#include "ui/desktopservices.h"
#include "ui/escapekey.h"
#include "ui/fieldhighlight.h"
#include "ui/helpwindow.h"
#include "ui/hiddenlabel.h"
#include "ui/shape.h"
#include "ui/windowbackground.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

// The "\r\n\r\n" in these messages puts a blank line between the warning and its advice.
const QString CreateCatalogueWindow::NameMissing =
    QStringLiteral("Attenzione: per creare l'archivio è necessario indicare il nome del nuovo catalogo.");
const QString CreateCatalogueWindow::NameTaken =
    QStringLiteral("Attenzione: il nome del catalogo indicato è già stato utilizzato in precedenza.\r\n\r\n"
                   "Inserire un nome diverso oppure, se si desidera aprire un catalogo già creato, premere il "
                   "pulsante Apri catalogo esistente.");
const QString CreateCatalogueWindow::NameRefused =
    QStringLiteral("Attenzione: il nome indicato non può essere usato come nome del file del catalogo.\r\n\r\n"
                   "Il nome non deve contenere i caratteri \" * / : < > ? \\ né caratteri di controllo, non può "
                   "essere formato da soli punti e deve essere più breve.");
const QString CreateCatalogueWindow::CreateFailed =
    QStringLiteral("Attenzione: il sistema non ha permesso di creare il file del nuovo catalogo.\r\n\r\n"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                   "programma.");
const QString CreateCatalogueWindow::Created =
    QStringLiteral("Il file di archivio relativo al nuovo catalogo è stato creato con successo.\r\n\r\n"
                   "E' ora possibile visualizzarlo nell'elenco dei cataloghi esistenti.");

namespace {

// Drops the refused characters as they are typed or composed.
class NameKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            // A key whose text is a single refused character is swallowed. Keys with no text or
            // with longer text pass, so navigation and shortcuts still work.
            return text.size() == 1 && CreateCatalogueWindow::isRefusedKey(text[0]);
        }
        if (event->type() == QEvent::InputMethod) {
            auto* im = static_cast<QInputMethodEvent*>(event);
            QString commit = im->commitString();
            // Input methods deliver whole committed strings, so refused characters are removed
            // from the string rather than key by key.
            commit.removeIf([](QChar c) { return CreateCatalogueWindow::isRefusedKey(c); });
            if (commit != im->commitString()) {
                QInputMethodEvent filtered(im->preeditString(), im->attributes());
                filtered.setCommitString(commit, im->replacementStart(), im->replacementLength());
                // The copy passes through this filter again, but filtering no longer changes its
                // commit string, so it reaches the field; the original event is dropped.
                QCoreApplication::sendEvent(watched, &filtered);
                return true;
            }
        }
        return false;
    }
};

bool isAcceptableName(const QString& name)
{
    // Both the bare name and the name with its suffix go to ProgramFolder::isPlainFileName, so the
    // final file name is checked as well.
    const QString fileName = name + QStringLiteral(".cat");
    if (!ProgramFolder::isPlainFileName(name) || !ProgramFolder::isPlainFileName(fileName))
        return false;
    // A name made only of dots, such as "..", is refused. The caller has already rejected the
    // empty name.
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'.'; }))
        return false;
    // Only the characters a file name cannot hold: the degree sign and the letters with a
    // cedilla or tilde that the key filter also drops are harmless in a pasted name.
    static const QString unusable = QStringLiteral("\"*/:<>?\\");
    return std::none_of(name.begin(), name.end(), [](QChar c) { return unusable.contains(c); });
}

} // namespace

// Static, so NameKeyFilter can call it without a window.
bool CreateCatalogueWindow::isRefusedKey(QChar c)
{
    static const QString refused = QStringLiteral("\"*/:<>?\\\u00B0\u00C7\u00D1\u00E7\u00F1");
    return refused.contains(c);
}

CreateCatalogueWindow::CreateCatalogueWindow(const AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmCreaCatalogo"));
    setWindowTitle(QStringLiteral(" Velmora - Creazione nuovo catalogo"));
    resize(1016, 713);

    QWidget* panel = WindowBackground::install(this, {995, 692}, Palette::WindowTop, Qt::white);
    // Shapes and pictures are made before the controls over them, as later siblings are drawn on
    // top.
    new Shape(panel, {8, 8, 978, 676}, Palette::SteelBlue);
    CatalogueArtwork::header(panel, QStringLiteral("crea"));

    new Shape(panel, {136, 144, 282, 512}, Qt::white);
    new Shape(panel, {136, 144, 850, 190}, Qt::white);
    CatalogueArtwork::picture(panel, QStringLiteral("imgArredo"), QStringLiteral("arredo_crea"), {146, 154, 262, 492});
    CatalogueArtwork::picture(panel, QStringLiteral("imgMano"), QStringLiteral("mano_giu"), {438, 156, 56, 56});

    // clang-format off
    static const ButtonRow<CreateCatalogueWindow> help[] = {
        {"imgGuida", ":/ui/guida.svg", nullptr, {946, 152, 29, 28}, "Guida", &CreateCatalogueWindow::imgGuidaClick},
    };
    // clang-format on
    ControlTable::buttons<CreateCatalogueWindow>(this, panel, nullptr, help);

    (new Shape(panel, {418, 220, 566, 78}))->gradient(Palette::SteelBlue, Qt::white);
    m_txtFile = new QLineEdit(panel);
    m_txtFile->setObjectName(QStringLiteral("txtFile"));
    m_txtFile->setGeometry(438, 240, 526, 34);
    m_txtFile->setFont(Fonts::verdana(16, true));
    // Caps the name at 250 characters, whether typed or pasted.
    m_txtFile->setMaxLength(250);
    // The filter is a child of the field, so it is deleted with it.
    m_txtFile->installEventFilter(new NameKeyFilter(m_txtFile));
    FieldHighlight::install(m_txtFile);

    new Shape(panel, {424, 588, 554, 68}, Qt::white);
    // clang-format off
    static const ButtonRow<CreateCatalogueWindow> foot[] = {
        {"btnAnnulla", nullptr, "Annulla", {436, 603, 258, 45}, nullptr, &CreateCatalogueWindow::btnAnnullaClick,
         Palette::Cancel},
        {"btnApplica", nullptr, "Applica e chiudi", {710, 603, 258, 45}, nullptr,
         &CreateCatalogueWindow::btnApplicaClick, Palette::Go},
    };
    // clang-format on
    ControlTable::buttons<CreateCatalogueWindow>(this, panel, nullptr, foot);
    // Enter in the name creates, Escape cancels, as the two buttons do.
    connect(m_txtFile, &QLineEdit::returnPressed, this, &CreateCatalogueWindow::btnApplicaClick);
    EscapeKey::install(this, [this] { btnAnnullaClick(); });

    // A hidden label that holds the path of the current creation attempt; each attempt clears it
    // first.
    m_lblFile = hiddenLabel(panel, QStringLiteral("lblFile"));
}

void CreateCatalogueWindow::showEvent(QShowEvent* event)
{
    // A window brought back from the task bar keeps what was typed; every opening starts afresh.
    if (!event->spontaneous()) {
        m_txtFile->clear();
        m_txtFile->setFocus();
    }
    QWidget::showEvent(event);
}

void CreateCatalogueWindow::closeEvent(QCloseEvent* event)
{
    // Emitted on every close: after a successful creation, on Annulla, on Escape and on the title
    // bar button.
    Q_EMIT closed();
    event->accept();
}

void CreateCatalogueWindow::imgGuidaClick() { HelpWindow::showTopic(m_context, this, CatalogueHelp::filesTopic()); }

void CreateCatalogueWindow::btnAnnullaClick() { close(); }

void CreateCatalogueWindow::btnApplicaClick()
{
    // Cleared first, so the label holds a path only once the name has passed both checks.
    m_lblFile->clear();
    // Surrounding spaces are dropped, so a name made only of spaces counts as missing.
    const QString name = Text::trimmed(m_txtFile->text());
    if (name.isEmpty()) {
        m_context.desktop->warning(this, NameMissing);
        m_txtFile->setFocus();
        return;
    }
    // The key filter sees only typing: a pasted name may still hold a separator or a
    // character the file system refuses, and must not reach outside the program folder.
    if (!isAcceptableName(name)) {
        m_context.desktop->warning(this, NameRefused);
        m_txtFile->setFocus();
        return;
    }
    const QString path = ProgramFolder::catalogueFile(m_context.folder, name);
    m_lblFile->setText(path);
    if (QFileInfo::exists(path)) {
        // A catalogue with that name is left untouched, and the window stays open for another
        // name.
        m_context.desktop->warning(this, NameTaken);
        return;
    }
    // NewOnly: never truncate a file that appeared meanwhile; on failure nothing exists.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_context.desktop->error(this, CreateFailed);
        return;
    }
    // Closing at once leaves a zero-length file as the new catalogue.
    file.close();
    m_context.desktop->information(this, Created);
    // Closing emits closed() through closeEvent, so the window set learns that the creation has
    // ended.
    close();
}
