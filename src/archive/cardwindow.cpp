#include "cardwindow.h"

#include "archive/archivehelp.h"
#include "archive/attachmentswindow.h"
#include "archive/cardphotoblank.h"
#include "archive/exportwindow.h"
#include "archive/offerswindow.h"
#include "archive/searchwindow.h"
#include "archive/zoomwindow.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/pricerule.h"
#include "core/programfolder.h"
#include "core/text.h"
#include "core/unsavedchanges.h"
#include "printwindows/cardprintwindow.h"
#include "ui/controltable.h"
#include "ui/desktopservices.h"
#include "ui/entercycle.h"
#include "ui/fieldhighlight.h"
#include "ui/helpwindow.h"
#include "ui/imageview.h"
#include "ui/pictureoffer.h"
#include "ui/picturetarget.h"
#include "ui/recordsave.h"
#include "ui/shape.h"
#include "ui/statusline.h"
#include "ui/svgpicture.h"
#include "ui/typinglimit.h"
#include "ui/windowbackground.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace {

const QString DuplicateFirstMessage = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo che questa \u00e8 stata inserita in "
    "archivio.");
const QString DuplicatedMessage = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere Salva per "
    "inserire la scheda in archivio.");
const QString ReadyText = QStringLiteral("Pronto per archiviare una nuova scheda...");

// The edits of the card, in the order of the card's fields; the order is also the Enter
// cycle and the tab order. The typing limits of Composizione, Misure and Note are below
// their stored capacity.
struct FieldRow {
    const char* edit;
    const char* label;
    int limit;
    QRect geometry;
    QPoint labelAt;
};

const FieldRow Fields[] = {
    {"txtNome", "Nome:", 50, {620, 164, 344, 24}, {620, 146}},
    {"txtCategoria", "Categoria:", 50, {620, 212, 344, 24}, {620, 194}},
    {"txtProduttore", "Produttore:", 50, {620, 260, 344, 24}, {620, 242}},
    {"txtComposizione", "Composizione:", 90, {620, 308, 344, 24}, {620, 290}},
    {"txtVersioni", "Versioni disponibili:", 250, {620, 356, 344, 24}, {620, 338}},
    {"txtMateriali", "Materiali:", 250, {620, 404, 344, 24}, {620, 386}},
    {"txtMisure", "Misure:", 40, {620, 452, 344, 24}, {620, 434}},
    {"txtTempi", "Tempi di consegna:", 50, {620, 500, 344, 24}, {620, 482}},
    {"txtServizi", "Servizi inclusi:", 250, {620, 548, 344, 24}, {620, 530}},
    {"txtSpese", "Spese accessorie:", 250, {620, 596, 344, 24}, {620, 578}},
    {"txtNote", "Note:", 90, {30, 596, 583, 24}, {30, 578}},
    {"txtPrezzo", "Prezzo: \u20ac", 15, {464, 512, 141, 24}, {372, 514}},
};
static_assert(std::size(Fields) == TSchedaArredo::Prezzo + 1);

// The window's boxes and bands, from the back.
const BoxRow Boxes[] = {
    {"shpGruppo1", {16, 16, 172, 57}, Qt::white, Palette::BoxBorder},
    {"shpGruppo2", {193, 16, 162, 57}, Qt::white, Palette::BoxBorder},
    {"shpGruppo3", {361, 16, 162, 57}, Qt::white, Palette::BoxBorder},
    {"shpGruppo4", {528, 16, 254, 57}, Qt::white, Palette::BoxBorder},
    {"shpGruppo5", {787, 16, 92, 57}, Qt::white, Palette::BoxBorder},
    {"shpGruppo6", {884, 16, 94, 57}, Qt::white, Palette::BoxBorder},
    {"shpScheda", {16, 80, 962, 554}, Palette::SectionBlue, {}},
    {"shpSchedaInterno", {24, 88, 946, 538}, Qt::white, {}},
    {"shpFoto", {30, 94, 583, 394}, Palette::LightBox, {}},
    {"shpPulsantiFoto", {30, 494, 324, 56}, Palette::LightBox, {}},
    {"shpPrezzo", {362, 494, 251, 56}, Palette::LightBox, {}},
    {"shpOfferta", {496, 556, 117, 34}, Palette::OfferGreen, Qt::yellow},
    {"shpStato", {16, 642, 962, 32}, Palette::StatusBlue, {}},
};

const char* const AttachmentLabels[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};

// The picture lettered SCHEDA ARREDO above the field column.
class TitlePlate : public QWidget {
public:
    TitlePlate(QWidget* parent, const QRect& geometry)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("imgTitolo"));
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, Palette::Ink);
        g.setColorAt(1, Palette::SteelBlue);
        p.setPen(QPen(Palette::Ink, 2));
        p.setBrush(g);
        p.drawRoundedRect(r, 7, 7);
        const int side = height() - 12;
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::AliceBlue);
        p.drawRoundedRect(QRectF(8, 4, side + 4, side + 4), 5, 5);
        QSvgRenderer(QStringLiteral(":/archive/duplica.svg")).render(&p, QRectF(10, 6, side, side));
        QFont f = Fonts::verdanaPixels(20);
        f.setLetterSpacing(QFont::PercentageSpacing, 112);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(side + 12, 0, 0, 0), Qt::AlignCenter, QStringLiteral("SCHEDA ARREDO"));
    }
};

} // namespace

CardWindow::CardWindow(const AppContext& context, QWidget* parent)
    : RecordWindow(context.desktop, parent, Qt::Window)
    , m_context(context)
    , m_editor(context.folder)
{
    setObjectName(QStringLiteral("frmCat_Camere"));
    setWindowTitle(QStringLiteral(" Velmora - Archivio Beni di Arredo"));
    setWindowState(Qt::WindowMaximized);
    build();
    clearCard();
}

void CardWindow::build()
{
    QWidget* panel = WindowBackground::install(this, {996, 692}, Palette::WindowTop, Qt::white);
    m_panInfo = new QLabel(panel);
    auto* status = new StatusLine(m_panInfo);
    buildBoxes(panel, status);
    buildPictures(panel, status);
    buildButtons(panel, status);
    buildFields(panel, status);

    for (size_t i = 0; i < m_attachments.size(); ++i) {
        m_attachments[i] = new QLabel(panel);
        m_attachments[i]->setObjectName(QString::fromLatin1(AttachmentLabels[i]));
        m_attachments[i]->hide();
    }

    m_panInfo->setObjectName(QStringLiteral("panInfo"));
    m_panInfo->setGeometry(22, 650, 950, 18);
    m_panInfo->setFont(Fonts::tahoma(12));
    m_panInfo->setStyleSheet(QStringLiteral("color: white;"));
    m_panInfo->setWordWrap(false);
    m_panInfo->setText(ReadyText);
    m_panInfo->raise();
}

void CardWindow::buildBoxes(QWidget* panel, StatusLine* status)
{
    auto* inner = (new Shape(panel, {8, 8, 978, 675}))->gradient(Palette::WindowTop, Qt::white)->named("shpSfondo");
    status->blank({panel->parentWidget(), panel, inner});
    // Every box lies under the controls it frames, so each is made before them.
    ControlTable::boxes(panel, status, Boxes);
}

void CardWindow::buildPictures(QWidget* panel, StatusLine* status)
{
    m_imgFoto = new ImageView(panel, QStringLiteral("imgFoto"), {38, 102, 567, 378});
    m_imgBianco = new ImageView(panel, QStringLiteral("imgBianco"), {38, 102, 567, 378});
    m_imgBianco->setImage(CardPhoto::blank());
    m_imgBianco->hide();
    PictureTarget::install(m_imgFoto, [this](const PictureOffer& offer) { takePhoto(offer); });
    auto* title = new TitlePlate(panel, {620, 94, 344, 43});
    auto* offerIcon = new SvgPicture(panel, QStringLiteral("imgOfferta"), QStringLiteral(":/archive/offerta.svg"),
                                     {464, 560, 26, 27});
    status->blank({m_imgFoto, title, offerIcon});
}

void CardWindow::buildButtons(QWidget* panel, StatusLine* status)
{
    // Each a picture (or lettered) acting on a single click, with its hint.
    // clang-format off
    static const ButtonRow<CardWindow> buttons[] = {
        {"cmdNuovo", ":/ui/nuovo.svg", nullptr, {24, 26, 37, 39},
         "Prepara la schermata per l'inserimento di una nuova scheda.", &CardWindow::cmdNuovoClick},
        {"cmdDuplica", ":/archive/duplica.svg", nullptr, {64, 26, 37, 39},
         "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.",
         &CardWindow::cmdDuplicaClick},
        {"cmdSalva", ":/ui/salva.svg", nullptr, {104, 26, 37, 39}, "Salva la scheda corrente in archivio.",
         &CardWindow::cmdSalvaClick},
        {"cmdTrova", ":/archive/trova.svg", nullptr, {144, 26, 37, 39}, "Trova una scheda in archivio.",
         &CardWindow::cmdTrovaClick},
        {"cmdFile", nullptr, "Allega file", {200, 28, 148, 32}, "Allega file alla scheda corrente.",
         &CardWindow::cmdFileClick},
        {"cmdStampa", nullptr, "Stampa", {368, 28, 148, 32}, "Stampa la scheda corrente.",
         &CardWindow::cmdStampaClick},
    };
    static const ButtonRow<CardWindow> afterArrows[] = {
        {"cmdEsporta", ":/archive/esporta.svg", nullptr, {795, 26, 37, 39},
         "Esporta le schede in archivio in un file di Microsoft Excel.", &CardWindow::cmdEsportaClick},
        {"cmdOfferte", ":/archive/offerte.svg", nullptr, {835, 26, 37, 39},
         "Visualizza il riepilogo degli articoli in offerta.",
         &CardWindow::cmdOfferteClick},
        {"cmdGuida", ":/ui/guida.svg", nullptr, {892, 26, 37, 39},
         "Visualizza la pagina della guida sensibile al contesto.",
         &CardWindow::cmdGuidaClick},
        {"cmdEsci", ":/ui/esci.svg", nullptr, {934, 26, 37, 39}, "Esci da questa schermata di lavoro.",
         &CardWindow::cmdEsciClick},
        {"btnCaricaFoto", ":/archive/caricafoto.svg", nullptr, {38, 502, 157, 40}, "Carica una foto.",
         &CardWindow::btnCaricaFotoClick},
        {"btnSalvaFoto", ":/archive/salvafoto.svg", nullptr, {203, 502, 42, 40}, "Salva la foto su disco.",
         &CardWindow::btnSalvaFotoClick},
        {"btnCancFoto", ":/archive/cancfoto.svg", nullptr, {253, 502, 42, 40}, "Cancella la foto.",
         &CardWindow::btnCancFotoClick},
        {"btnZoomFoto", ":/archive/zoomfoto.svg", nullptr, {303, 502, 42, 40},
         "Visualizza la foto nelle sue dimensioni reali.",
         &CardWindow::btnZoomFotoClick},
    };
    // clang-format on
    ControlTable::buttons<CardWindow>(this, panel, status, buttons);
    QLabel* position =
        buildNavigation(panel, status, {538, 580, 696, 738}, {619, 34, 74, 24}, Fonts::verdanaPixels(14));
    position->setStyleSheet(Palette::textStyle(Palette::Ink));
    ControlTable::buttons<CardWindow>(this, panel, status, afterArrows);
}

void CardWindow::buildFields(QWidget* panel, StatusLine* status)
{
    for (size_t i = 0; i < std::size(Fields); ++i) {
        const FieldRow& row = Fields[i];
        const bool price = i == TSchedaArredo::Prezzo;
        auto* label = new QLabel(QString::fromUtf8(row.label), panel);
        label->setFont(price ? Fonts::verdana(14, true) : Fonts::verdanaPixels(11));
        label->setStyleSheet(Palette::textStyle(Palette::Ink));
        label->setGeometry(QRect(row.labelAt, QSize(price ? 90 : row.geometry.width(), price ? 22 : 18)));
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QString::fromLatin1(row.edit));
        edit->setGeometry(row.geometry);
        TypingLimit::install(edit, row.limit);
        edit->setFont(Fonts::verdana(price ? 14 : 12, true));
        if (price)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FieldHighlight::install(edit, price ? FieldHighlight::White : FieldHighlight::Resting);
        m_edits[i] = edit;
    }
    m_txtPrezzo = m_edits[TSchedaArredo::Prezzo];
    m_txtPrezzo->installEventFilter(this);

    m_chkOfferta = new QCheckBox(QStringLiteral("In offerta"), panel);
    m_chkOfferta->setObjectName(QStringLiteral("chkOfferta"));
    m_chkOfferta->setGeometry(504, 561, 105, 25);
    m_chkOfferta->setFont(Fonts::verdanaPixels(12));
    m_chkOfferta->setCursor(Qt::PointingHandCursor);
    status->hint(m_chkOfferta, QStringLiteral("Spunta questa casella per indicare che l'articolo \u00e8 in offerta."));

    QList<QWidget*> order(m_edits.begin(), m_edits.end());
    EnterCycle::install(this, order);
    order << m_chkOfferta;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool CardWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_txtPrezzo)
        return RecordWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return priceKey(static_cast<QKeyEvent*>(event));
    case QEvent::ContextMenu:
        priceMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::FocusOut: {
        // Another window coming in front does not mean the field was left.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            priceLeft();
        return false;
    }
    default:
        return RecordWindow::eventFilter(watched, event);
    }
}

bool CardWindow::priceKey(const QKeyEvent* key)
{
    // The editing shortcuts work as in any edit; a paste goes through the filter.
    if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))
        return false;
    if (key->matches(QKeySequence::Paste)) {
        pastePrice();
        return true;
    }
    switch (PriceRule::keyAction(key->key(), key->text())) {
    case PriceRule::KeyAction::Leave:
        m_edits[TSchedaArredo::Nome]->setFocus(Qt::TabFocusReason);
        return true;
    case PriceRule::KeyAction::Pass:
        return false;
    case PriceRule::KeyAction::Swallow:
        return true;
    }
    return true;
}

void CardWindow::priceMenu(const QPoint& at)
{
    // The edit's own menu, with its paste going through the filter.
    std::unique_ptr<QMenu> menu(m_txtPrezzo->createStandardContextMenu());
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(pasteText)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &CardWindow::pastePrice);
        }
    }
    menu->exec(at);
}

void CardWindow::pastePrice() { m_txtPrezzo->insert(PriceRule::pasted(QGuiApplication::clipboard()->text())); }

void CardWindow::priceLeft() { TypingLimit::setText(m_txtPrezzo, PriceRule::normalised(m_txtPrezzo->text())); }

void CardWindow::startAfresh() { clearCard(); }

void CardWindow::clearCard()
{
    for (QLineEdit* edit : m_edits)
        edit->clear();
    TypingLimit::setText(m_txtPrezzo, PriceRule::Empty);
    m_chkOfferta->setChecked(false);
    for (QLabel* label : m_attachments)
        label->clear();
    showBlank();
    m_editor.startNew();
    showPosition();
    markUnchanged();
    m_edits[TSchedaArredo::Nome]->setFocus(Qt::OtherFocusReason);
}

void CardWindow::markUnchanged()
{
    m_photoShown = m_imgFoto->image().cacheKey();
    m_offerShown = m_chkOfferta->isChecked();
}

bool CardWindow::isChanged() const
{
    TSchedaArredo shown = cardFromControls();
    // The box says only Sì or No: a stored flag of any other value stands while it is untouched.
    if (!m_editor.isNew() && m_chkOfferta->isChecked() == m_offerShown)
        shown[TSchedaArredo::Offerta] = m_editor.loaded()[TSchedaArredo::Offerta];
    return UnsavedChanges::isChanged(m_editor, shown, m_imgFoto->image().cacheKey() != m_photoShown);
}

int CardWindow::position() const { return m_editor.position(); }

RecordOutcome CardWindow::move(RecordCursor::Move move) { return m_editor.move(move); }

void CardWindow::showCard(int number, const TSchedaArredo& card)
{
    if (!mayLeave())
        return;
    m_editor.show(number, card);
    showLoaded();
}

void CardWindow::showLoaded()
{
    const TSchedaArredo& card = m_editor.loaded();
    for (size_t i = 0; i < m_edits.size(); ++i)
        TypingLimit::setText(m_edits[i], card.fields[i]);
    // Any other value leaves the box as it was.
    if (card[TSchedaArredo::Offerta] == TSchedaArredo::OnOffer)
        m_chkOfferta->setChecked(true);
    else if (card[TSchedaArredo::Offerta] == TSchedaArredo::NotOnOffer)
        m_chkOfferta->setChecked(false);
    for (size_t i = 0; i < m_attachments.size(); ++i)
        m_attachments[i]->setText(card.fields[TSchedaArredo::File01 + i]);
    showPosition();
    showStoredPhoto();
    markUnchanged();
}

TSchedaArredo CardWindow::cardFromControls() const
{
    TSchedaArredo card;
    for (size_t i = 0; i < m_edits.size(); ++i)
        card.fields[i] = m_edits[i]->text();
    card[TSchedaArredo::Offerta] = m_chkOfferta->isChecked() ? TSchedaArredo::OnOffer : TSchedaArredo::NotOnOffer;
    for (size_t i = 0; i < m_attachments.size(); ++i)
        card.fields[TSchedaArredo::File01 + i] = m_attachments[i]->text();
    return card;
}

void CardWindow::cmdNuovoClick()
{
    if (mayLeave())
        clearCard();
}

void CardWindow::cmdDuplicaClick()
{
    if (position() == 0) {
        m_context.desktop->warning(this, DuplicateFirstMessage);
        return;
    }
    // Answered No, the card on show stays as the file holds it and its texts go on in the copy.
    if (!mayLeave())
        return;
    for (QLabel* label : m_attachments)
        label->clear();
    m_editor.startNew();
    showPosition();
    showBlank();
    markUnchanged();
    m_edits[TSchedaArredo::Nome]->setFocus(Qt::OtherFocusReason);
    m_context.desktop->information(this, DuplicatedMessage);
}

void CardWindow::cmdSalvaClick() { saveShown(); }

bool CardWindow::saveShown()
{
    // The price is stored as the field holds it, normalised or still being typed.
    const RecordOutcome outcome =
        RecordSave::save(*m_context.desktop, this, m_editor, cardFromControls(), [this] { showLoaded(); });
    if (outcome.kind == RecordOutcome::Incomplete)
        m_edits[outcome.missingField]->setFocus(Qt::OtherFocusReason);
    if (!outcome.isSaved())
        return false;
    showPosition();
    storePhoto();
    markUnchanged();
    report(outcome);
    return true;
}

void CardWindow::showPhoto(const Photo& photo)
{
    m_photo = photo;
    m_keptCard = 0;
    m_imgFoto->setImage(photo.isNull() ? m_imgBianco->image() : photo.scaled(CardPhoto::ShownBound));
}

void CardWindow::takePhoto(const PictureOffer& offer)
{
    // A picture that cannot be shown changes nothing: the photo shown stays, and with it
    // what the next save stores.
    QString refusal;
    const Photo photo = offer.photo(&refusal);
    const QImage shown = photo.isNull() ? QImage() : photo.scaled(CardPhoto::ShownBound);
    if (shown.isNull()) {
        m_context.desktop->warning(this, refusal.isEmpty() ? PictureOffer::NotAPicture : refusal);
        return;
    }
    m_photo = photo;
    m_keptCard = 0;
    m_imgFoto->setImage(shown);
}

void CardWindow::showBlank() { showPhoto({}); }

Photo CardWindow::shownPhoto() const { return m_photo.isNull() ? Photo::fromImage(m_imgBianco->image()) : m_photo; }

void CardWindow::photoFailed()
{
    // The blank picture stands in for a photo that could not be read or written; it is
    // not the user's choice, so the next save leaves the card's stored photo as it is.
    showBlank();
    m_keptCard = position();
}

void CardWindow::showStoredPhoto()
{
    const int number = position();
    const Photo photo = CardPhoto::readStored(m_context.folder, number);
    if (photo.isNull() && QFileInfo::exists(ProgramFolder::cardPhoto(m_context.folder, number))) {
        photoFailed();
        return;
    }
    showPhoto(photo);
    // What is shown is the stored photo itself: saving the card has nothing to write.
    if (!photo.isNull())
        m_keptCard = number;
}

void CardWindow::storePhoto()
{
    const int number = position();
    if (number == m_keptCard)
        return;
    if (CardPhoto::store(shownPhoto(), m_context.folder, number))
        m_keptCard = number;
    else
        photoFailed();
}

void CardWindow::btnCaricaFotoClick()
{
    const QString path = m_context.desktop->openFileName(
        this, QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."), PictureOffer::DialogFilter);
    if (path.isEmpty())
        return;
    takePhoto(PictureOffer::fromFile(path));
}

void CardWindow::btnSalvaFotoClick()
{
    const QString path = m_context.desktop->saveFileName(
        this, QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."),
        QStringLiteral("File Jpeg (*.jpg)|*.jpg"), QStringLiteral("Foto.jpg"), QStringLiteral("jpg"));
    if (path.isEmpty())
        return;
    if (!CardPhoto::write(shownPhoto(), path))
        photoFailed();
}

void CardWindow::btnCancFotoClick() { showBlank(); }

void CardWindow::btnZoomFotoClick()
{
    ZoomWindow zoom(m_context, this);
    zoom.setPhoto(shownPhoto());
    zoom.exec();
}

void CardWindow::cmdFileClick()
{
    AttachmentsWindow attachments(m_context, this);
    attachments.setOpener(CardOpener::cardWindow());
    for (int row = 0; row < AttachmentsWindow::Rows; ++row)
        attachments.setAttachment(row, Text::trimmed(m_attachments[row]->text()),
                                  Text::trimmed(m_attachments[row + 3]->text()));
    if (attachments.exec() != QDialog::Accepted)
        return;
    for (int row = 0; row < AttachmentsWindow::Rows; ++row) {
        m_attachments[row]->setText(attachments.fileName(row));
        m_attachments[row + 3]->setText(attachments.description(row));
    }
}

void CardWindow::cmdTrovaClick()
{
    SearchWindow search(m_context, this);
    search.setOpener(CardOpener::cardWindow());
    connect(&search, &SearchWindow::cardChosen, this, &CardWindow::showCard);
    search.exec();
}

void CardWindow::cmdOfferteClick()
{
    OffersWindow offers(m_context, this);
    connect(&offers, &OffersWindow::cardChosen, this, &CardWindow::showCard);
    offers.exec();
}

void CardWindow::cmdEsportaClick()
{
    ExportWindow exportWindow(m_context, this);
    exportWindow.exec();
}

void CardWindow::cmdStampaClick()
{
    // Any card can be printed, a new empty one too, as this window shows it.
    CardPrintData card;
    for (size_t i = 0; i < card.texts.size(); ++i)
        card.texts[i] = m_edits[i]->text();
    card.photo = m_imgFoto->image();
    CardPrintWindow print(m_context, this, std::move(card));
    print.exec();
}

void CardWindow::cmdGuidaClick() { HelpWindow::showTopic(m_context, this, ArchiveHelp::topic()); }

void CardWindow::cmdEsciClick() { close(); }
