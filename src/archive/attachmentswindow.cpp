/*
 * Shows a fixed-size dialog with three attachment rows, each with a read-only file name, buttons
 * to browse, open and clear, and a free description. Browsing or dropping a file puts only its
 * base name in the row and copies the file into the attachment folder, asking before it overwrites
 * another file. Opening resolves the stored name inside that folder and hands it to the desktop.
 * The rows are filled with setAttachment and read back with fileName and description once the
 * dialog is accepted, which happens only for a card-window opener.
 */
#include "attachmentswindow.h"
#include "core/svgimage.h"

#include "core/fonts.h"
#include "core/palette.h"
#include "core/programfolder.h"
#include "core/safefile.h"
#include "core/text.h"
#include "ui/desktopservices.h"
#include "ui/filedrop.h"
#include "ui/hiddenlabel.h"
#include "ui/imageview.h"
#include "ui/picturebutton.h"
#include "ui/shape.h"
#include "ui/textbutton.h"
#include "ui/typinglimit.h"
#include "ui/windowbackground.h"
#include "ui/windowframe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Asked only when the attachment folder already holds a file of that name and that file is not the
// one chosen; answering no leaves the existing file as it is.
const QString ReplaceQuestion = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00e8 presente un file con lo stesso nome.\r\n\r\nSi vuole "
    "sovrascrivere il file esistente?");

// Enter in an edit presses nothing here: text buttons are never pressed by Enter.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    // All text buttons of this dialog use an 11-pixel font.
    return textButton(parent, name, caption, geometry, 11);
}

} // namespace

// Passed to the drop handler of every row; shown through the desktop warning.
const QString AttachmentsWindow::SeveralFilesMessage =
    QStringLiteral("Attenzione: \u00e8 possibile allegare un solo file alla volta.");
const QString AttachmentsWindow::FolderMessage =
    QStringLiteral("Attenzione: una cartella non pu\u00f2 essere allegata. Trascinare un file.");

const QString AttachmentsWindow::UnusableNameMessage = QStringLiteral(
    "Attenzione: il nome del file allegato non \u00e8 valido.\r\n\r\nIl nome deve indicare soltanto il file, senza "
    "cartelle.");

// Customising the hints and asking only for a title leaves a title bar without the usual system
// buttons, so the dialog is left through Annulla or Applica.
AttachmentsWindow::AttachmentsWindow(const AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    // Matches the size given to the background panel below; the row and button positions assume
    // it.
    setFixedSize(634, 534);
    WindowFrame::fixBorder(this);
    QWidget* panel = WindowBackground::install(this, {634, 534}, Palette::SoftBlue, Qt::white);

    (new Shape(panel, {10, 10, 614, 514}, Qt::white, Palette::BoxBorder))->named("shpSfondo");
    auto* logo = new ImageView(panel, QStringLiteral("imgLogo"), {28, 20, 577, 56});
    // Drawn twice as fine, so it stays crisp when scaled down.
    logo->setImage(
        SvgImage::render(QStringLiteral(":/archive/logo_allegati.svg"), QSize(577, 56) * 2, Qt::transparent));

    // The hidden label holds the opener's tag from setOpener.
    m_lblMemory = hiddenLabel(panel, QStringLiteral("lblMemory"));

    // Tab order runs row by row and then to the actions: 3 rows of 4 widgets plus 2 buttons make
    // 14 widgets, chained as 13 consecutive pairs.
    QList<QWidget*> tabOrder;
    for (int i = 0; i < Rows; ++i)
        tabOrder += buildRow(panel, i);
    tabOrder += buildActions(panel);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

QList<QWidget*> AttachmentsWindow::buildRow(QWidget* panel, int i)
{
    // Two-digit row number for object names: row index 0 gives "01", index 2 gives "03".
    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    // Rows sit 121 pixels apart and are 113 tall, so row index 2 starts at y 328 and ends at 441,
    // above the buttons at 470.
    auto* box = (new Shape(panel, {28, 86 + i * 121, 577, 113}))
                    ->gradient(Palette::RowTop, Qt::white)
                    ->named(QStringLiteral("shpRiga") + n);
    box->setBorder(Palette::RowBorder);

    const struct {
        const char* caption;
        QRect geometry;
    } captions[] = {
        {"Nome %1\u00b0 file allegato:", {10, 6, 338, 18}},
        {"Descrizione %1\u00b0 file allegato:", {10, 55, 552, 18}},
    };
    for (const auto& c : captions) {
        auto* label = new QLabel(QString::fromUtf8(c.caption).arg(i + 1), box);
        label->setGeometry(c.geometry);
        label->setFont(Fonts::verdanaPixels(11));
        label->setStyleSheet(Palette::textStyle(Palette::Ink));
    }

    // The row's pointers are filled here; m_rows holds null pointers until this runs for each
    // index.
    Row& row = m_rows[i];
    row.file = new QLineEdit(box);
    row.file->setObjectName(QStringLiteral("txtFile") + n);
    row.file->setGeometry(10, 25, 338, 22);
    // Read-only, so the name changes only through browsing, a drop, the clear button or
    // setAttachment.
    row.file->setReadOnly(true);
    row.file->setFont(Fonts::verdanaPixels(12));
    row.file->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid %3; }")
                                .arg(Palette::css(Palette::ReadOnlyText), Palette::css(Palette::ReadOnlyField),
                                     Palette::css(Palette::RowBorder)));

    auto* clear = new PictureButton(box, QStringLiteral("imgCancella") + n, QStringLiteral(":/archive/cancella.svg"),
                                    {356, 25, 22, 22});
    auto* browse = button(box, QStringLiteral("btnSfoglia") + n, QStringLiteral("Sfoglia..."), {386, 22, 86, 28});
    row.open = button(box, QStringLiteral("btnApri") + n, QStringLiteral("Apri"), {480, 22, 86, 28});
    row.open->setEnabled(false);

    row.description = new QLineEdit(box);
    row.description->setObjectName(QStringLiteral("txtDesc") + n);
    row.description->setGeometry(10, 75, 552, 22);
    row.description->setFont(Fonts::verdana(12, true));
    // Caps descriptions at 250 characters typed or pasted.
    row.description->setMaxLength(250);

    QPushButton* open = row.open;
    // textChanged also fires on programmatic changes, so clearing the row or loading a blank name
    // disables Apri and a non-blank one enables it.
    connect(row.file, &QLineEdit::textChanged, open,
            [open](const QString& text) { open->setEnabled(!Text::trimmed(text).isEmpty()); });
    // Each lambda captures its own row index by value, so all three rows share the same handlers.
    connect(browse, &QPushButton::clicked, this, [this, i] { btnSfogliaClick(i); });
    connect(row.open, &QPushButton::clicked, this, [this, i] { btnApriClick(i); });
    clear->setAccessibleName(QStringLiteral("Togli il %1\u00b0 file allegato").arg(i + 1));
    connect(clear, &PictureButton::clicked, this, [this, i] { imgCancellaClick(i); });
    // A document dropped anywhere on the row is attached as "Sfoglia..." attaches it.
    FileDrop::install(
        box, SeveralFilesMessage, FolderMessage, [this, i](const QString& path) { attach(i, path); },
        [this](const QString& message) { m_context.desktop->warning(this, message); });
    // The clear button is left out of the tab order; it stays reachable by mouse and by its
    // accessible name.
    return {row.file, browse, row.open, row.description};
}

QList<QWidget*> AttachmentsWindow::buildActions(QWidget* panel)
{
    auto* cancel = button(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {317, 470, 126, 32});
    auto* apply = button(panel, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), {451, 470, 154, 32});
    connect(apply, &QPushButton::clicked, this, &AttachmentsWindow::btnApplicaClick);
    connect(cancel, &QPushButton::clicked, this, &AttachmentsWindow::btnAnnullaClick);
    // Applica comes before Annulla in the tab order although it sits to the right of it.
    return {apply, cancel};
}

void AttachmentsWindow::setOpener(const CardOpener& opener)
{
    m_opener = opener;
    m_lblMemory->setText(opener.tag());
}

void AttachmentsWindow::setAttachment(int row, const QString& fileName, const QString& description)
{
    TypingLimit::setText(m_rows[row].file, fileName);
    TypingLimit::setText(m_rows[row].description, description);
}

QString AttachmentsWindow::fileName(int row) const { return Text::trimmed(m_rows[row].file->text()); }

QString AttachmentsWindow::description(int row) const { return Text::trimmed(m_rows[row].description->text()); }

void AttachmentsWindow::btnSfogliaClick(int row)
{
    // An empty result means the user cancelled, and the row is then left unchanged.
    const QString chosen = m_context.desktop->openFileName(this, QStringLiteral("Selezionare il file da allegare:"),
                                                           QStringLiteral("Tutti i file (*.*)|*"));
    if (!chosen.isEmpty())
        attach(row, chosen);
}

void AttachmentsWindow::attach(int row, const QString& chosen)
{
    // Only the base name is stored; the file's own folder is dropped, since the copy is looked up
    // inside the attachment folder.
    TypingLimit::setText(m_rows[row].file, QFileInfo(chosen).fileName());

    // Every failure from here on ends the attaching silently; the row keeps the new name.
    const auto target = ProgramFolder::attachment(m_context.folder, fileName(row));
    // An empty target means the name cannot be placed in the attachment folder; the folder is
    // created when it is missing.
    if (!target || !ProgramFolder::ensure(ProgramFolder::attachmentFolder(m_context.folder)))
        return;
    const QFileInfo existing(*target);
    if (existing.exists()) {
        // The file chosen is the very copy in the folder: there is nothing to copy.
        if (existing.canonicalFilePath() == QFileInfo(chosen).canonicalFilePath())
            return;
        if (!m_context.desktop->question(this, ReplaceQuestion))
            return;
    }
    SafeFile::copy(chosen, *target);
}

void AttachmentsWindow::btnApriClick(int row)
{
    // A stored name with a folder part never reaches outside the attachment folder.
    const auto path = ProgramFolder::attachment(m_context.folder, fileName(row));
    // The path is quoted and given native separators, so names with spaces reach the desktop
    // whole.
    if (path)
        m_context.desktop->open(u'"' + QDir::toNativeSeparators(*path) + u'"');
    else
        m_context.desktop->warning(this, UnusableNameMessage);
}

// Only the name is cleared: the description stays, and any copy already in the attachment folder
// is left on disk.
void AttachmentsWindow::imgCancellaClick(int row) { m_rows[row].file->clear(); }

void AttachmentsWindow::btnApplicaClick()
{
    // For any other opener, Applica does nothing and the dialog stays open.
    if (m_opener.isCardWindow())
        accept();
}

void AttachmentsWindow::btnAnnullaClick() { reject(); }
