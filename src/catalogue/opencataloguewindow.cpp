/*
 * Lists the catalogue files of the program folder and acts on the selected one: open it, move it
 * to the trash, print it whole or save it as a PDF. Opening works through the close. btnApriClick
 * stores the full path in the hidden lblFile, the name without suffix in m_chosenName and the mode
 * text "listino" in the hidden lblMemory, then closes the window. closeEvent reads that mode and
 * emits openRequested instead of closed. The mode returns to "avvio" on each non-spontaneous show,
 * after the request is emitted and after a deletion. The list is rebuilt on those shows and after
 * each deletion.
 */
#include "opencataloguewindow.h"

#include "catalogue/catalogueartwork.h"
#include "catalogue/cataloguehelp.h"
#include "catalogue/slotphotos.h"
#include "core/cataloguetrash.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/text.h"
#include "printwindows/wholecatalogue.h"
#include "ui/controltable.h"
#include "ui/desktopservices.h"
#include "ui/escapekey.h"
#include "ui/helpwindow.h"
#include "ui/hiddenlabel.h"
#include "ui/shape.h"
#include "ui/windowbackground.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>

#include <algorithm>

const QString OpenCatalogueWindow::ListEmpty = QStringLiteral("Attenzione: l'elenco non contiene nessun catalogo.");
const QString OpenCatalogueWindow::SelectToOpen =
    QStringLiteral("Attenzione: selezionare il catalogo dall'elenco prima di premere il pulsante Apri archivio.");
const QString OpenCatalogueWindow::SelectToDelete = QStringLiteral(
    "Attenzione: selezionare dall'elenco il catalogo da eliminare prima di fare clic sull'icona del cestino.");
// Only a yes answer to this question lets btnEliminaClick go on to discard the file.
const QString OpenCatalogueWindow::ConfirmDelete =
    QStringLiteral("Si sta per eliminare il catalogo selezionato. Il file sarà spostato nel cestino, dal quale potrà "
                   "essere recuperato.\r\n\r\nSi conferma l'eliminazione dell'archivio?");
const QString OpenCatalogueWindow::SelectToPrint = QStringLiteral(
    "Attenzione: selezionare dall'elenco il catalogo da stampare prima di fare clic sull'icona della stampante.");
const QString OpenCatalogueWindow::SelectToSave = QStringLiteral(
    "Attenzione: selezionare dall'elenco il catalogo da salvare in PDF prima di fare clic sull'icona del PDF.");
const QString OpenCatalogueWindow::Deleted =
    QStringLiteral("Il catalogo è stato eliminato con successo: il file è nel cestino, dal quale potrà essere "
                   "recuperato.");
const QString OpenCatalogueWindow::DeletedToFolder =
    QStringLiteral("Il catalogo è stato eliminato con successo: il file è nella cartella Cestino della cartella dei "
                   "dati, dalla quale potrà essere recuperato.");
const QString OpenCatalogueWindow::DeleteFailed =
    QStringLiteral("Attenzione: non è stato possibile eliminare il catalogo selezionato.\r\n\r\n"
                   "Il file potrebbe essere in uso da un altro programma oppure protetto contro la scrittura: "
                   "il catalogo resta nell'elenco.");

namespace {
// The two mode values of m_lblMemory: "avvio" ends in closed(), "listino" in openRequested().
const QString ModeStart = QStringLiteral("avvio");
const QString ModeEditor = QStringLiteral("listino");
} // namespace

OpenCatalogueWindow::OpenCatalogueWindow(const AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmApriCatalogo"));
    setWindowTitle(QStringLiteral(" Velmora - Apertura catalogo esistente"));
    resize(1016, 713);

    QWidget* panel = WindowBackground::install(this, {994, 692}, Palette::WindowTop, Qt::white);
    new Shape(panel, {8, 8, 978, 676}, Palette::SteelBlue);
    CatalogueArtwork::header(panel, QStringLiteral("apri"));

    new Shape(panel, {8, 145, 978, 416}, Qt::white);
    // clang-format off
    static const ButtonRow<OpenCatalogueWindow> tools[] = {
        {"imgGuida", ":/ui/guida.svg", nullptr, {946, 156, 29, 28}, "Guida", &OpenCatalogueWindow::imgGuidaClick},
        {"btnElimina", ":/catalogue/cestino.svg", nullptr, {24, 158, 43, 45}, "Elimina il catalogo selezionato",
         &OpenCatalogueWindow::btnEliminaClick},
        {"btnStampaCatalogo", ":/catalogue/stampa_tutto.svg", nullptr, {76, 158, 43, 45}, "Stampa tutto il catalogo",
         &OpenCatalogueWindow::btnStampaCatalogoClick},
        {"btnSalvaPdf", ":/catalogue/salva_pdf.svg", nullptr, {128, 158, 43, 45}, "Salva il catalogo in PDF",
         &OpenCatalogueWindow::btnSalvaPdfClick},
    };
    // clang-format on
    ControlTable::buttons<OpenCatalogueWindow>(this, panel, nullptr, tools);
    CatalogueArtwork::picture(panel, QStringLiteral("imgMano"), QStringLiteral("mano_giu"), {469, 158, 56, 52});

    new Shape(panel, {24, 216, 946, 316}, Palette::BlanchedAlmond);
    m_lstFiles = new QListWidget(panel);
    m_lstFiles->setObjectName(QStringLiteral("lstFiles"));
    m_lstFiles->setGeometry(34, 224, 926, 298);
    m_lstFiles->setFrameShape(QFrame::NoFrame);
    // Every row has the same font, so uniform sizes let the view skip measuring each name.
    m_lstFiles->setUniformItemSizes(true);

    m_lblCreati = new QLabel(panel);
    m_lblCreati->setObjectName(QStringLiteral("lblCreati"));
    m_lblCreati->setGeometry(24, 537, 600, 20);
    m_lblCreati->setFont(Fonts::verdana(12));
    m_lblCreati->setStyleSheet(Palette::textStyle(Palette::Green));

    new Shape(panel, {30, 588, 934, 68}, Qt::white);
    // clang-format off
    static const ButtonRow<OpenCatalogueWindow> foot[] = {
        {"btnAnnulla", nullptr, "Annulla", {44, 602, 258, 45}, nullptr, &OpenCatalogueWindow::btnAnnullaClick,
         Palette::Cancel},
        {"btnApri", nullptr, "Apri archivio", {694, 602, 258, 45}, nullptr, &OpenCatalogueWindow::btnApriClick,
         Palette::Go},
    };
    // clang-format on
    ControlTable::buttons<OpenCatalogueWindow>(this, panel, nullptr, foot);
    // A double click or Enter on a catalogue opens it, Escape cancels, as the buttons do.
    connect(m_lstFiles, &QListWidget::itemDoubleClicked, this, &OpenCatalogueWindow::btnApriClick);
    // Return and the keypad Enter each get their own shortcut.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), m_lstFiles);
        // Active only while the list has focus, so Enter in other widgets keeps its own meaning.
        enter->setContext(Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, &OpenCatalogueWindow::btnApriClick);
    }
    EscapeKey::install(this, [this] { btnAnnullaClick(); });

    // The mode starts as "avvio", so a close before any choice emits closed().
    m_lblMemory = new QLabel(ModeStart, panel);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->hide();
    m_lblFile = hiddenLabel(panel, QStringLiteral("lblFile"));
}

void OpenCatalogueWindow::showEvent(QShowEvent* event)
{
    // A return from the task bar keeps the list and its selection. Any other show resets the mode
    // and rebuilds the list, picking up catalogues created meanwhile.
    if (!event->spontaneous()) {
        m_lblMemory->setText(ModeStart);
        m_lblFile->clear();
        fillList();
    }
    QWidget::showEvent(event);
}

void OpenCatalogueWindow::closeEvent(QCloseEvent* event)
{
    if (m_lblMemory->text() == ModeEditor) {
        m_lblMemory->setText(ModeStart);
        // The mode is reset before emitting, so a later plain close emits closed() again.
        // openRequested carries the full path and the name without ".cat".
        Q_EMIT openRequested(Text::trimmed(m_lblFile->text()), m_chosenName);
    } else {
        Q_EMIT closed();
    }
    event->accept();
}

void OpenCatalogueWindow::fillList()
{
    m_lstFiles->clear();
    // Hidden files are listed too; only plain files, not folders, can match "*.cat".
    QStringList names = QDir(m_context.folder).entryList({QStringLiteral("*.cat")}, QDir::Files | QDir::Hidden);
    // Text::compareFolded sets the order the user sees.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return Text::compareFolded(a, b) < 0; });
    QFont font(QStringLiteral("Courier New"), 14);
    for (const QString& name : std::as_const(names)) {
        auto* item = new QListWidgetItem(name, m_lstFiles);
        item->setFont(font);
        item->setForeground(Qt::black);
    }
    // A count of 1 gets the singular sentence. Every other count, 0 included, gets the plural, for
    // example "Sono stati creati 3 cataloghi.".
    m_lblCreati->setText(names.size() == 1 ? QStringLiteral("\u00c8 stato creato 1 catalogo.")
                                           : QStringLiteral("Sono stati creati %1 cataloghi.").arg(names.size()));
}

QString OpenCatalogueWindow::chosenLine(const QString& noChoiceWarning)
{
    // An empty list gets ListEmpty whatever the action, before the selection is looked at.
    if (m_lstFiles->count() == 0) {
        m_context.desktop->warning(this, ListEmpty);
        return {};
    }
    const QList<QListWidgetItem*> selected = m_lstFiles->selectedItems();
    if (selected.isEmpty()) {
        m_context.desktop->warning(this, noChoiceWarning);
        return {};
    }
    // The text is the file name with its ".cat" suffix, as fillList put it. The null strings above
    // tell callers to stop.
    return selected.first()->text();
}

void OpenCatalogueWindow::imgGuidaClick() { HelpWindow::showTopic(m_context, this, CatalogueHelp::filesTopic()); }

void OpenCatalogueWindow::btnAnnullaClick() { close(); }

void OpenCatalogueWindow::btnApriClick()
{
    const QString line = chosenLine(SelectToOpen);
    if (line.isEmpty())
        return;
    // Plain concatenation, so m_context.folder has to end with a separator for this to be a path
    // inside it.
    m_lblFile->setText(m_context.folder + Text::trimmed(line));
    // Example: "Cucine.cat" gives "Cucine"; chopped(4) removes the four characters of the suffix.
    m_chosenName = line.chopped(4);
    m_lblMemory->setText(ModeEditor);
    close();
}

void OpenCatalogueWindow::btnEliminaClick()
{
    const QString line = chosenLine(SelectToDelete);
    if (line.isEmpty())
        return;
    if (!m_context.desktop->question(this, ConfirmDelete))
        return;
    // The full path goes in m_lblFile for CatalogueTrash and is cleared again below.
    m_lblFile->setText(m_context.folder + Text::trimmed(line));
    // Each of the three outcomes gets its own message; the failure message tells the user the
    // catalogue stays in the list.
    switch (CatalogueTrash::discard(m_context.folder, m_lblFile->text())) {
    case CatalogueTrash::Outcome::DesktopTrash:
        m_context.desktop->information(this, Deleted);
        break;
    case CatalogueTrash::Outcome::ProgramTrash:
        m_context.desktop->information(this, DeletedToFolder);
        break;
    case CatalogueTrash::Outcome::Failed:
        m_context.desktop->warning(this, DeleteFailed);
        break;
    }
    // Whatever the outcome, the state is reset and the list is rebuilt from disk, so a deleted
    // file disappears and a file that failed to delete stays.
    m_lblMemory->setText(ModeStart);
    m_lblFile->clear();
    fillList();
}

QString OpenCatalogueWindow::chosenCatalogue(const QString& noChoiceWarning)
{
    // Trimming the null result of a warning leaves it empty, so the warning path also yields a
    // null name.
    const QString line = Text::trimmed(chosenLine(noChoiceWarning));
    return line.isEmpty() ? QString() : line.chopped(4);
}

void OpenCatalogueWindow::btnStampaCatalogoClick()
{
    const QString name = chosenCatalogue(SelectToPrint);
    // A temporary WholeCatalogue prints the whole catalogue for the name without suffix, with
    // SlotPhotos::placeholder() as its photo argument.
    if (!name.isEmpty())
        WholeCatalogue(m_context, this, name, SlotPhotos::placeholder()).print();
}

void OpenCatalogueWindow::btnSalvaPdfClick()
{
    const QString name = chosenCatalogue(SelectToSave);
    // Built as for printing, but saves the catalogue as a PDF.
    if (!name.isEmpty())
        WholeCatalogue(m_context, this, name, SlotPhotos::placeholder()).savePdf();
}
