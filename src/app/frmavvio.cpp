#include "frmavvio.h"

#include "app/frminfo.h"
#include "app/frmsplash.h"
#include "app/starthelp.h"
#include "ui/desktopservices.h"
#include "ui/frmguida.h"
#include "ui/letteredbutton.h"
#include "ui/maker.h"
#include "ui/palette.h"
#include "ui/picturebutton.h"
#include "ui/shape.h"
#include "ui/svgpicture.h"
#include "ui/windowbackground.h"

#include <QCloseEvent>

namespace {

struct AppEntry {
    const char* picture;
    const char* pictureName;
    const char* buttonName;
    const char* lettering;
    const char* boxName;
    int x; // left of the app's box
    void (TfrmAvvio::*signal)();
};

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
    QWidget* panel = WindowBackground::install(this, QSize(995, 692));

    (new Shape(panel, QRect(8, 8, 978, 114), Qt::white, Palette::BoxBorder))->named(QStringLiteral("shpNomeApp"));
    auto* info = new PictureButton(panel, QStringLiteral("imgInfo"), QStringLiteral(":/app/start_info.svg"),
                                   QRect(16, 16, 30, 30));
    info->setAccessibleName(QStringLiteral("Informazioni su Velmora"));
    connect(info, &QAbstractButton::clicked, this, &TfrmAvvio::imgInfoClick);
    new SvgPicture(panel, QStringLiteral("icoTitoloApp"), QStringLiteral(":/app/start_title.svg"),
                   QRect(84, 26, 818, 56));
    auto* help =
        new PictureButton(panel, QStringLiteral("imgGuida"), QStringLiteral(":/ui/guida.svg"), QRect(950, 16, 29, 28));
    help->setAccessibleName(QStringLiteral("Guida"));
    connect(help, &QAbstractButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    new SvgPicture(panel, QStringLiteral("imgSottotitolo"), QStringLiteral(":/app/start_subtitle.svg"),
                   QRect(17, 88, 961, 22));

    for (const AppEntry& entry : entries) {
        (new Shape(panel, QRect(entry.x, 128, 320, 480), Qt::white, Palette::BoxBorder))
            ->named(QString::fromLatin1(entry.boxName));
        auto* photo = new PictureButton(panel, QString::fromLatin1(entry.pictureName),
                                        QString::fromLatin1(entry.picture), QRect(entry.x + 11, 150, 298, 388));
        auto* button = new LetteredButton(panel, QString::fromLatin1(entry.buttonName),
                                          QString::fromUtf8(entry.lettering), QRect(entry.x + 32, 544, 258, 45));
        photo->setAccessibleName(QString::fromUtf8(entry.lettering));
        connect(photo, &QAbstractButton::clicked, this, entry.signal);
        connect(button, &QAbstractButton::clicked, this, entry.signal);
    }

    (new Shape(panel, QRect(8, 616, 978, 70), Qt::white, Palette::BoxBorder))->named(QStringLiteral("shpCalce"));
    auto* site = new PictureButton(panel, QStringLiteral("imgSito"), QStringLiteral(":/app/start_web.svg"),
                                   QRect(17, 626, 961, 22));
    site->setAccessibleName(QStringLiteral("Sito web"));
    connect(site, &QAbstractButton::clicked, this, &TfrmAvvio::imgSitoClick);
    auto* credits = new PictureButton(panel, QStringLiteral("imgCrediti"), QStringLiteral(":/app/start_credits.svg"),
                                      QRect(16, 658, 23, 22));
    credits->setAccessibleName(QStringLiteral("Crediti"));
    connect(credits, &QAbstractButton::clicked, this, &TfrmAvvio::imgCreditiClick);
    auto* exit = new PictureButton(panel, QStringLiteral("imgEsci"), QStringLiteral(":/app/start_exit.svg"),
                                   QRect(958, 662, 17, 18));
    exit->setAccessibleName(QStringLiteral("Esci"));
    connect(exit, &QAbstractButton::clicked, this, &TfrmAvvio::exitRequested);
}

void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    event->accept();
    Q_EMIT exitRequested();
}

void TfrmAvvio::imgInfoClick()
{
    TfrmInfo about(m_context, this);
    about.exec();
}

void TfrmAvvio::imgGuidaClick() { TfrmGuida::showTopic(m_context, this, StartHelp::topic()); }

void TfrmAvvio::imgSitoClick() { m_context.desktop->open(Maker::webAddress()); }

void TfrmAvvio::imgCreditiClick()
{
    TfrmSplash credits(m_context, this);
    credits.exec();
}
