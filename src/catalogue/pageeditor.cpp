/*
 * Builds and runs the catalogue page editor: eight slots, each with a photo, an import button and
 * five edits, all laid out from fixed tables, over a record editor that holds the catalogue file's
 * page on show and its number. Texts flow from the record editor into the edits in showLoaded()
 * and back out through pageFromEdits(), both when saving and when checking for changes. SlotPhotos
 * moves the slot pictures to and from their per-page store. Change tracking compares each
 * picture's cache key with the one markUnchanged() recorded, so every step that replaces pictures
 * on its own must call markUnchanged() afterwards.
 */
#include "pageeditor.h"

#include "archive/searchwindow.h"
#include "catalogue/catalogueartwork.h"
#include "catalogue/cataloguehelp.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/programfolder.h"
#include "core/slotimport.h"
#include "core/text.h"
#include "core/unsavedchanges.h"
#include "printwindows/pagepreviewwindow.h"
#include "printwindows/pageprintwindow.h"
#include "printwindows/wholecatalogue.h"
#include "ui/controltable.h"
#include "ui/desktopservices.h"
#include "ui/entercycle.h"
#include "ui/fieldhighlight.h"
#include "ui/helpwindow.h"
#include "ui/imageview.h"
#include "ui/picturebutton.h"
#include "ui/pictureoffer.h"
#include "ui/picturetarget.h"
#include "ui/recordsave.h"
#include "ui/shape.h"
#include "ui/statusline.h"
#include "ui/typinglimit.h"
#include "ui/windowbackground.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

const QString PageEditor::PhotoDialogTitle =
    QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap.");

namespace {

// The five edits of a slot, in screen order, placed relative to the slot's top-left corner,
// with what an empty one shows in grey (the texts the import puts there) and its hint.
struct SlotEditRow {
    // The objectName stem, which slotName() completes with the slot's letter; rows are in Edit
    // order, so row e always describes the Edit e control.
    const char* name;
    // The page field this edit reads and writes, which lets the Edit order differ from the field
    // order.
    TRiquadro::Field field;
    // Relative to the slot's top-left corner: buildSlots() translates it by the slot origin, so
    // Nome in slot E (origin 502,120) lands at 678,128.
    QRect geometry;
    // The limit handed to TypingLimit::install; the Nome row gives 50.
    int typingLimit;
    const char* placeholder;
    const char* hint;
};

// clang-format off
const std::array<SlotEditRow, PageEditor::EditCount> SlotEdits = {{
    {"txtNome", TRiquadro::Nome, {176, 8, 254, 22}, 50, "Nome", "Nome del bene di arredo."},
    {"txtUM", TRiquadro::UM, {176, 35, 282, 22}, 90, "Descrizione", "Descrizione del bene di arredo."},
    {"txtCaratteristiche", TRiquadro::Caratteristiche, {176, 62, 282, 22}, 90, "Caratteristiche",
     "Caratteristiche del bene di arredo."},
    {"txtCodice", TRiquadro::Codice, {176, 90, 162, 22}, 40, "Codice", "Codice del bene di arredo."},
    {"txtPrezzo", TRiquadro::Prezzo, {350, 90, 108, 22}, 30, "Prezzo",
     "Prezzo del bene di arredo, stampato cos\u00ec come \u00e8 scritto."},
}};
// clang-format on

// Slots A to D down the left column, E to H down the right one.
const std::array<QPoint, TPaginaCatalogo::SlotCount> SlotOrigins = {{
    {24, 120},
    {24, 248},
    {24, 376},
    {24, 504},
    {502, 120},
    {502, 248},
    {502, 376},
    {502, 504},
}};

// Photo and import-button frames use slot-relative coordinates like SlotEdits; the photo frame
// also places the hidden placeholder view.
const QRect PhotoGeometry{10, 8, 156, 104};
const QRect ImportGeometry{436, 8, 22, 22};
// With origins 128 apart down a column and 478 apart across, each 468x120 slot leaves an 8 px gap
// below it and a 10 px gap beside it.
const QSize SlotSize{468, 120};

// The white boxes of the toolbar, left to right, then the body and the title band.
const BoxRow Boxes[] = {
    {nullptr, {16, 16, 52, 57}, Qt::white, {}},   {nullptr, {73, 16, 52, 57}, Qt::white, {}},
    {nullptr, {130, 16, 162, 57}, Qt::white, {}}, {nullptr, {297, 16, 162, 57}, Qt::white, {}},
    {nullptr, {464, 16, 400, 57}, Qt::white, {}}, {nullptr, {869, 16, 52, 57}, Qt::white, {}},
    {nullptr, {926, 16, 52, 57}, Qt::white, {}},  {nullptr, {16, 80, 962, 554}, Palette::SectionBlue, {}},
    {nullptr, {24, 88, 946, 24}, Qt::black, {}},
};

const QString HintPhoto = QStringLiteral("Carica la foto del bene di arredo.");
const QString HintImport = QStringLiteral("Importa i dati dall'archivio dei beni di arredo.");

// Every per-slot control is named as stem, underscore and slot letter, so the same stem never
// clashes between slots.
QString slotName(const char* prefix, int slot)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(prefix), TPaginaCatalogo::slotLetter(slot));
}

} // namespace

PageEditor::PageEditor(const AppContext& context, QWidget* parent)
    : RecordWindow(context.desktop, parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmListinoPrezzi"));
    setWindowTitle(QStringLiteral(" Velmora - Catalogo Arredi"));
    resize(1016, 713);

    QWidget* panel = WindowBackground::install(this, {994, 692}, Palette::WindowTop, Qt::white);
    panel->setObjectName(QStringLiteral("panContainer"));
    auto* container = (new Shape(panel, {8, 8, 978, 675}, {}, Qt::white))
                          ->gradient(Palette::WindowTop, Qt::white)
                          ->named(QStringLiteral("shpContainer"));

    new Shape(panel, {16, 642, 962, 32}, Palette::StatusBlue);
    m_panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), panel);
    m_panInfo->setObjectName(QStringLiteral("panInfo"));
    m_panInfo->setGeometry(24, 650, 946, 18);
    m_panInfo->setFont(Fonts::tahoma(12));
    m_panInfo->setStyleSheet(QStringLiteral("color: white;"));
    // m_status is built on panInfo and then passed to every control table and slot control, so it
    // has to exist before buildToolbar() and buildSlots().
    m_status = new StatusLine(m_panInfo);
    m_status->blank({panel->parentWidget(), panel, container});

    ControlTable::boxes(panel, m_status, Boxes);
    buildToolbar(panel);

    m_lblNome = new QLabel(QStringLiteral("Nome Catalogo"), panel);
    m_lblNome->setObjectName(QStringLiteral("lblNome"));
    m_lblNome->setGeometry(72, 90, 850, 20);
    m_lblNome->setFont(Fonts::verdana(12));
    m_lblNome->setAlignment(Qt::AlignCenter);
    m_lblNome->setStyleSheet(QStringLiteral("color: white;"));
    m_status->blank(m_lblNome);

    buildSlots(panel);

    m_lblFile = new QLabel(panel);
    m_lblFile->setObjectName(QStringLiteral("lblFile"));
    m_lblFile->hide();
    m_lblRecord = new QLabel(panel);
    m_lblRecord->setObjectName(QStringLiteral("lblRecord"));
    m_lblRecord->hide();
    // A hidden view that holds the rendered placeholder; its image is what SlotPhotos shows in an
    // empty slot and is also handed to WholeCatalogue.
    m_imgBianco = new ImageView(panel, QStringLiteral("imgBianco"), PhotoGeometry);
    m_imgBianco->setImage(SlotPhotos::placeholder());
    m_imgBianco->hide();

    // SlotPhotos needs the eight photo views, so it can only be made after buildSlots() has
    // created them.
    std::array<ImageView*, TPaginaCatalogo::SlotCount> views{};
    for (int s = 0; s < TPaginaCatalogo::SlotCount; ++s)
        views[s] = m_slots[s].photo;
    m_photos = std::make_unique<SlotPhotos>(m_context.folder, views, m_imgBianco->image());
    // Starts with every slot on the placeholder.
    m_photos->clear();
}

PageEditor::~PageEditor() = default;

void PageEditor::buildToolbar(QWidget* panel)
{
    StatusLine* status = m_status;
    // clang-format off
    static const ButtonRow<PageEditor> tools[] = {
        {"cmdNuovo", ":/ui/nuovo.svg", nullptr, {24, 26, 37, 39},
         "Prepara la schermata per l'inserimento di una nuova scheda.", &PageEditor::cmdNuovoClick},
        {"cmdSalva", ":/ui/salva.svg", nullptr, {81, 26, 37, 39}, "Salva la scheda corrente.",
         &PageEditor::cmdSalvaClick},
        {"cmdAnteprima", nullptr, "Anteprima", {137, 28, 148, 32},
         "Visualizza l'anteprima di stampa della scheda corrente.", &PageEditor::cmdAnteprimaClick},
        {"cmdStampa", nullptr, "Stampa", {304, 28, 148, 32}, "Stampa la scheda corrente.",
         &PageEditor::cmdStampaClick},
    };
    static const ButtonRow<PageEditor> afterArrows[] = {
        {"cmdGuida", ":/ui/guida.svg", nullptr, {877, 26, 37, 39},
         "Visualizza la pagina della guida sensibile al contesto.", &PageEditor::cmdGuidaClick},
        {"cmdEsci", ":/ui/esci.svg", nullptr, {934, 26, 37, 39}, "Esci da questa schermata di lavoro.",
         &PageEditor::cmdEsciClick},
        // The whole catalogue's buttons sit in the title band, beside the catalogue's name.
        {"cmdStampaCatalogo", ":/catalogue/stampa_tutto.svg", nullptr, {920, 89, 22, 22},
         "Stampa tutte le pagine del catalogo in un'unica stampa.", &PageEditor::cmdStampaCatalogoClick},
        {"cmdSalvaPdf", ":/catalogue/salva_pdf.svg", nullptr, {945, 89, 22, 22},
         "Salva tutte le pagine del catalogo in un file PDF.", &PageEditor::cmdSalvaPdfClick},
    };
    // clang-format on
    ControlTable::buttons<PageEditor>(this, panel, status, tools);
    // The navigation is built between the two button tables, so the page-position label sits
    // between the print buttons and the help and exit buttons.
    m_lblPosizione = buildNavigation(panel, status, {472, 514, 778, 820}, {550, 33, 226, 24}, Fonts::verdana(12, true));
    status->blank(m_lblPosizione);
    const QList<QAbstractButton*> made = ControlTable::buttons<PageEditor>(this, panel, status, afterArrows);
    // The last two rows of afterArrows are picture-only buttons; if buttons() returns them in
    // table order, made's last two entries are cmdStampaCatalogo and cmdSalvaPdf, which get spoken
    // names here.
    made.at(made.size() - 2)->setAccessibleName(QStringLiteral("Stampa tutto il catalogo"));
    made.back()->setAccessibleName(QStringLiteral("Salva il catalogo in PDF"));
}

void PageEditor::buildSlots(QWidget* panel)
{
    StatusLine* status = m_status;
    QList<QWidget*> focusOrder;
    for (int s = 0; s < TPaginaCatalogo::SlotCount; ++s) {
        const QPoint origin = SlotOrigins[s];
        auto* background = new Shape(panel, {origin, SlotSize}, Palette::SlotGrey, Qt::white);
        // Backgrounds are numbered from 01, so slot 0 is bkgProdotto_01 and slot 7 is
        // bkgProdotto_08.
        background->setObjectName(QStringLiteral("bkgProdotto_%1").arg(s + 1, 2, 10, QLatin1Char('0')));
        status->blank(background);

        Slot& slot = m_slots[s];
        slot.photo = new ImageView(panel, slotName("imgFoto", s), PhotoGeometry.translated(origin));
        slot.photo->setClickable(true);
        status->hint(slot.photo, HintPhoto);
        // A click opens the file dialog, while a drop or paste goes straight to takePhoto(); both
        // lambdas capture the slot index by value.
        connect(slot.photo, &ImageView::clicked, this, [this, s] { choosePhoto(s); });
        PictureTarget::install(slot.photo, [this, s](const PictureOffer& offer) { takePhoto(s, offer); });

        auto* import = new PictureButton(panel, slotName("impProdotto", s), CatalogueArtwork::path(u"importa"_qs),
                                         ImportGeometry.translated(origin));
        status->hint(import, HintImport);
        connect(import, &PictureButton::clicked, this, [this, s] { importFromArchive(s); });

        for (int e = 0; e < EditCount; ++e) {
            auto* edit = new QLineEdit(panel);
            edit->setObjectName(slotName(SlotEdits[e].name, s));
            edit->setGeometry(SlotEdits[e].geometry.translated(origin));
            edit->setFont(Fonts::verdana(12, true));
            // Only the price is right-aligned.
            if (e == Prezzo)
                edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            TypingLimit::install(edit, SlotEdits[e].typingLimit);
            FieldHighlight::install(edit, FieldHighlight::White);
            // The grey placeholder word also becomes the accessible name, with the slot's letter
            // added after "riquadro".
            const QString what = QString::fromUtf8(SlotEdits[e].placeholder);
            edit->setPlaceholderText(what);
            edit->setAccessibleName(QStringLiteral("%1, riquadro %2").arg(what, TPaginaCatalogo::slotLetter(s)));
            status->hint(edit, QString::fromUtf8(SlotEdits[e].hint));
            slot.edits[e] = edit;
            focusOrder.append(edit);
        }
    }
    // Tab runs through all forty edits slot by slot, A's five first and then B's, and EnterCycle
    // is given the same list.
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);
    EnterCycle::install(this, focusOrder);
}

// Only sets where the editor reads and writes pages and the names shown; no page is loaded here.
void PageEditor::openCatalogue(const QString& path, const QString& name)
{
    m_editor.setLocation(path);
    m_catalogueName = name;
    m_lblFile->setText(path);
    m_lblNome->setText(name);
}

// The trimmed name keys the photo store and the whole-catalogue output, while printData() takes
// the label's text as set.
QString PageEditor::catalogueName() const { return Text::trimmed(m_catalogueName); }

int PageEditor::position() const { return m_editor.position(); }

void PageEditor::startAfresh() { clearPage(); }

void PageEditor::clearPage()
{
    for (Slot& slot : m_slots) {
        for (QLineEdit* edit : slot.edits)
            edit->clear();
    }
    m_photos->clear();
    m_editor.startNew();
    showPosition();
    // Called after the placeholders are in, so a blank page does not count as changed.
    markUnchanged();
    m_slots[0].edits[Nome]->setFocus();
}

void PageEditor::cmdNuovoClick()
{
    // Clears only if mayLeave() allows leaving the page on show.
    if (mayLeave())
        clearPage();
}

void PageEditor::markUnchanged()
{
    // A view that gets a different QImage reports a different cacheKey(), so any picture put in
    // since is detected, even one that looks the same.
    for (int s = 0; s < TPaginaCatalogo::SlotCount; ++s)
        m_picturesShown[s] = m_slots[s].photo->image().cacheKey();
}

bool PageEditor::slotPicturesChanged() const
{
    for (int s = 0; s < TPaginaCatalogo::SlotCount; ++s) {
        if (m_slots[s].photo->image().cacheKey() != m_picturesShown[s])
            return true;
    }
    return false;
}

bool PageEditor::isChanged() const
{
    // Hands UnsavedChanges the trimmed texts on screen, together with whether any slot picture was
    // replaced.
    return UnsavedChanges::isChanged(m_editor, pageFromEdits(), slotPicturesChanged());
}

RecordOutcome PageEditor::move(RecordCursor::Move move) { return m_editor.move(move); }

void PageEditor::showLoaded()
{
    const TPaginaCatalogo& content = m_editor.loaded();
    for (int s = 0; s < TPaginaCatalogo::SlotCount; ++s) {
        for (int e = 0; e < EditCount; ++e)
            TypingLimit::setText(m_slots[s].edits[e], content.riquadri[s][SlotEdits[e].field]);
    }
    showPosition();
    // Photos are looked up by catalogue name and the editor's current position, so they follow the
    // page just loaded.
    m_photos->loadPage(catalogueName(), m_editor.position());
    markUnchanged();
}

TPaginaCatalogo PageEditor::pageFromEdits() const
{
    TPaginaCatalogo page;
    for (int s = 0; s < TPaginaCatalogo::SlotCount; ++s) {
        for (int e = 0; e < EditCount; ++e)
            page.riquadri[s][SlotEdits[e].field] = Text::trimmed(m_slots[s].edits[e]->text());
    }
    return page;
}

void PageEditor::cmdSalvaClick() { saveShown(); }

bool PageEditor::saveShown()
{
    // RecordSave is handed showLoaded() as a callback for whenever it needs the editor's page put
    // back on screen.
    const RecordOutcome outcome =
        RecordSave::save(*m_context.desktop, this, m_editor, pageFromEdits(), [this] { showLoaded(); });
    if (outcome.kind == RecordOutcome::Incomplete) {
        // For an incomplete page, the row index of the missing field equals its Edit value, so
        // subtracting begin() gives the edit to focus in slot A; a missing Codice is row 3.
        const auto missingEdit = std::find_if(SlotEdits.begin(), SlotEdits.end(), [&](const SlotEditRow& row) {
            return row.field == outcome.missingField;
        });
        m_slots[0].edits[missingEdit - SlotEdits.begin()]->setFocus();
    }
    if (!outcome.isSaved())
        return false;
    showPosition();
    // The pictures are stored under the position the editor reports after saving; refresh() then
    // replaces the images, so markUnchanged() must follow or the page would look changed again.
    m_photos->savePage(catalogueName(), m_editor.position());
    m_photos->refresh(catalogueName());
    markUnchanged();
    // Reports only after the screen and the pictures are up to date.
    report(outcome);
    return true;
}

void PageEditor::choosePhoto(int slot)
{
    // A cancelled dialog returns an empty name and leaves the slot as it was.
    const QString file = m_context.desktop->openFileName(this, PhotoDialogTitle, PictureOffer::DialogFilter);
    if (!file.isEmpty())
        takePhoto(slot, PictureOffer::fromFile(file));
}

void PageEditor::takePhoto(int slot, const PictureOffer& offer)
{
    // A picture that cannot be shown leaves the slot as it was.
    QString refusal;
    // refusal is filled only when offer.photo() gives a reason; a failed take without one falls
    // back to NotAPicture.
    const Photo photo = offer.photo(&refusal);
    if (!m_photos->take(slot, photo))
        m_context.desktop->warning(this, refusal.isEmpty() ? PictureOffer::NotAPicture : refusal);
}

void PageEditor::importFromArchive(int slot)
{
    // The search window is modal and local, so a chosen card can reach importCard() only while
    // exec() runs; the connection ends with the window.
    SearchWindow search(m_context, this);
    search.setOpener(CardOpener::pageSlot(slot));
    connect(&search, &SearchWindow::cardChosen, this,
            [this, slot](int number, const TSchedaArredo& card) { importCard(slot, number, card); });
    search.exec();
}

void PageEditor::importCard(int slot, int number, const TSchedaArredo& card)
{
    const TRiquadro imported = SlotImport::fromCard(card);
    // All five edits are overwritten, including with empty texts.
    for (int e = 0; e < EditCount; ++e)
        TypingLimit::setText(m_slots[slot].edits[e], imported[SlotEdits[e].field]);
    // Holds only the last card imported, whichever slot it went to.
    m_lblRecord->setText(QString::number(number));
    // The card-photo folder is made first; if the photo reads as a null image, choose() puts the
    // placeholder in the slot.
    ProgramFolder::ensure(ProgramFolder::cardPhotoFolder(m_context.folder));
    m_photos->choose(slot, ProgramFolder::cardPhoto(m_context.folder, number));
}

void PageEditor::refreshForPrint()
{
    // The pictures come back from their preview files: the same pictures, unless chosen since.
    const bool chosen = slotPicturesChanged();
    m_photos->refresh(catalogueName());
    if (!chosen)
        markUnchanged();
}

CataloguePagePrintData PageEditor::printData() const
{
    CataloguePagePrintData page;
    // Name, page number and untrimmed texts come straight from the screen, so the print shows what
    // is on display.
    page.catalogue = m_lblNome->text();
    page.page = m_lblPosizione->text();
    for (int slot = 0; slot < TPaginaCatalogo::SlotCount; ++slot) {
        for (int e = 0; e < EditCount; ++e)
            page.riquadri[slot].texts[SlotEdits[e].field] = edit(slot, Edit(e))->text();
        page.riquadri[slot].picture = photo(slot)->image();
    }
    return page;
}

void PageEditor::cmdAnteprimaClick()
{
    refreshForPrint();
    // refreshForPrint() runs first so the preview uses the pictures as they come back from the
    // store.
    PagePreviewWindow window(m_context, this, printData());
    window.exec();
}

void PageEditor::cmdStampaCatalogoClick()
{
    // Works from the catalogue file, so any unsaved changes on the page on show are not included.
    WholeCatalogue(m_context, this, catalogueName(), m_imgBianco->image()).print();
}

void PageEditor::cmdSalvaPdfClick()
{
    WholeCatalogue(m_context, this, catalogueName(), m_imgBianco->image()).savePdf();
}

void PageEditor::cmdGuidaClick() { HelpWindow::showTopic(m_context, this, CatalogueHelp::pagesTopic()); }

void PageEditor::cmdEsciClick() { close(); }

void PageEditor::cmdStampaClick()
{
    refreshForPrint();
    PagePrintWindow window(m_context, this, printData());
    window.exec();
}
