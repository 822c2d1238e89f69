/*
 * Builds the start window on a fixed-size panel. It holds a title box, three application boxes
 * that each emit a request signal, and a footer of picture buttons; info, help, web site and
 * credits are handled here. The table of picture buttons is used in slices between the shapes and
 * pictures, so controls are created in the order they appear. Closing the window is turned into
 * exitRequested.
 */
#include "frmavvio.h"

#include "app/frminfo.h"
#include "app/frmsplash.h"
#include "app/starthelp.h"
#include "core/palette.h"
#include "ui/controltable.h"
#include "ui/desktopservices.h"
#include "ui/frmguida.h"
#include "ui/maker.h"
#include "ui/shape.h"
#include "ui/svgpicture.h"
#include "ui/windowbackground.h"

#include <QCloseEvent>

namespace {

// One application box. x places the box, and every control inside it is offset from x.
struct AppEntry {
    const char* picture;
    const char* pictureName;
    const char* buttonName;
    const char* lettering;
    const char* boxName;
    int x; // left of the app's box
    // Emitted by both the box's picture and its button.
    void (TfrmAvvio::*signal)();
};

// Boxes 320 wide at x 8, 337 and 666 leave gaps of 9, and the last ends at 986, the right edge of
// the title box (8 + 978).
const AppEntry entries[] = {
    {":/app/start_archive.svg", "imgApp01", "btnApp01", "Archivio beni di arredo", "bkgApp06", 8,
     &TfrmAvvio::archiveRequested},
    {":/app/start_create.svg", "imgApp02", "btnApp02", "Crea nuovo catalogo", "bkgApp08", 337,
     &TfrmAvvio::createCatalogueRequested},
    {":/app/start_open.svg", "imgApp03", "btnApp03", "Apri catalogo esistente", "bkgApp10", 666,
     &TfrmAvvio::openCatalogueRequested},
};

} // namespace

TfrmAvvio::TfrmAvvio(const AppContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("TfrmAvvio"));
    setWindowTitle(QStringLiteral(" Velmora"));
    setWindowState(Qt::WindowMaximized);
    // Fits the content: the boxes span 8 to 986 across, and the footer box ends at 686 down.
    QWidget* panel = WindowBackground::install(this, QSize(995, 692));

    // The picture buttons, in the order they are made: each named for a screen reader by
    // its hint, as the window has no status line.
    // clang-format off
    static const ButtonRow<TfrmAvvio> pictures[] = {
        {"imgInfo", ":/app/start_info.svg", nullptr, {16, 16, 30, 30}, "Informazioni su Velmora",
         &TfrmAvvio::imgInfoClick},
        {"imgGuida", ":/ui/guida.svg", nullptr, {950, 16, 29, 28}, "Guida", &TfrmAvvio::imgGuidaClick},
        {"imgSito", ":/app/start_web.svg", nullptr, {17, 626, 961, 22}, "Sito web", &TfrmAvvio::imgSitoClick},
        {"imgCrediti", ":/app/start_credits.svg", nullptr, {16, 658, 23, 22}, "Crediti",
         &TfrmAvvio::imgCreditiClick},
        {"imgEsci", ":/app/start_exit.svg", nullptr, {958, 662, 17, 18}, "Esci", &TfrmAvvio::exitRequested},
    };
    // clang-format on
    const std::span<const ButtonRow<TfrmAvvio>> rows(pictures);

    (new Shape(panel, QRect(8, 8, 978, 114), Qt::white, Palette::BoxBorder))->named(QStringLiteral("shpNomeApp"));
    // Row 0 (info) is made right after the title box, before the title picture.
    ControlTable::buttons<TfrmAvvio>(this, panel, nullptr, rows.subspan(0, 1));
    new SvgPicture(panel, QStringLiteral("icoTitoloApp"), QStringLiteral(":/app/start_title.svg"),
                   QRect(84, 26, 818, 56));
    // Row 1 (help) follows the title picture.
    ControlTable::buttons<TfrmAvvio>(this, panel, nullptr, rows.subspan(1, 1));
    new SvgPicture(panel, QStringLiteral("imgSottotitolo"), QStringLiteral(":/app/start_subtitle.svg"),
                   QRect(17, 88, 961, 22));

    for (const AppEntry& entry : entries) {
        (new Shape(panel, QRect(entry.x, 128, 320, 480), Qt::white, Palette::BoxBorder))
            ->named(QString::fromLatin1(entry.boxName));
        // The picture carries the lettering as its hint and the button as its text; e.g. the box
        // at x 337 puts the picture at 348 and the button at 369.
        auto* photo = ControlTable::button(panel, nullptr, entry.pictureName, entry.picture, nullptr,
                                           QRect(entry.x + 11, 150, 298, 388), entry.lettering);
        auto* button = ControlTable::button(panel, nullptr, entry.buttonName, nullptr, entry.lettering,
                                            QRect(entry.x + 32, 544, 258, 45), nullptr);
        connect(photo, &QAbstractButton::clicked, this, entry.signal);
        connect(button, &QAbstractButton::clicked, this, entry.signal);
    }

    (new Shape(panel, QRect(8, 616, 978, 70), Qt::white, Palette::BoxBorder))->named(QStringLiteral("shpCalce"));
    // Rows 2 onward (site, credits, exit) come after the footer box.
    ControlTable::buttons<TfrmAvvio>(this, panel, nullptr, rows.subspan(2));
}

// Accepts at once and leaves the exit to whatever handles exitRequested, so closing the frame ends
// the same way as the Esci picture.
void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    event->accept();
    Q_EMIT exitRequested();
}

void TfrmAvvio::imgInfoClick()
{
    // Modal and on the stack: exec returns when the window is closed, and the window is destroyed
    // on leaving this method.
    TfrmInfo about(m_context, this);
    about.exec();
}

void TfrmAvvio::imgGuidaClick() { TfrmGuida::showTopic(m_context, this, StartHelp::topic()); }

// Opens the maker's web address through the context's desktop services.
void TfrmAvvio::imgSitoClick() { m_context.desktop->open(Maker::webAddress()); }

void TfrmAvvio::imgCreditiClick()
{
    TfrmSplash credits(m_context, this);
    credits.exec();
}
