#include "aboutwindow.h"

#include "app/buildinfo.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "ui/maker.h"
#include "ui/picturebutton.h"
#include "ui/shape.h"
#include "ui/shelllink.h"
#include "ui/svgpicture.h"
#include "ui/textbutton.h"
#include "ui/windowbackground.h"
#include "ui/windowframe.h"

#include <QLabel>
#include <QPushButton>

AboutWindow::AboutWindow(const AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Velmora"));
    setFixedSize(473, 579);
    WindowFrame::fixBorder(this);
    // The panel sits at a fixed place near the top, with the mail link and the close button
    // below it, so the whole client area is laid out by hand.
    QWidget* client = WindowBackground::install(this, size());

    auto* panel = (new Shape(client, QRect(15, 15, 442, 490), Palette::AliceBlue, Palette::FrameBlue))
                      ->named(QStringLiteral("panInfo"));
    (new Shape(panel, QRect(8, 8, 425, 72), Qt::white, Palette::FrameBlue))->named(QStringLiteral("shpSfondo"));
    new SvgPicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/app/info_logo.svg"), QRect(24, 16, 392, 54));
    new SvgPicture(panel, QStringLiteral("imgIllustrazione"), QStringLiteral(":/app/info_scene.svg"),
                   QRect(8, 90, 425, 180));

    auto* name = new QLabel(QStringLiteral("Velmora"), panel);
    name->setObjectName(QStringLiteral("lblProdotto"));
    name->setFont(Fonts::verdana(18, true));
    name->setStyleSheet(Palette::textStyle(Palette::Ink));
    name->setGeometry(16, 280, 410, 32);

    auto* version = new QLabel(QStringLiteral("Versione ") + QString::fromLatin1(BuildInfo::Version), panel);
    version->setObjectName(QStringLiteral("lblVersione"));
    version->setFont(Fonts::verdana(9, true));
    version->setStyleSheet(Palette::textStyle(Palette::SteelBlue));
    version->setGeometry(16, 312, 410, 18);

    auto* about = new QLabel(panel);
    about->setObjectName(QStringLiteral("lblDescrizione"));
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    about->setFont(Fonts::verdana(9));
    about->setStyleSheet(Palette::textStyle(Palette::Text));
    about->setText(
        QStringLiteral(
            "Archivio fotografico dei beni di arredo e cataloghi di mobili stampati su fogli A4, otto articoli per "
            "pagina, con le foto e i dati da proporre ai clienti.\n\n"
            "Tutti i dati restano nella cartella del programma: copiarla è una copia di sicurezza completa.\n\n"
            "© %1 - tutti i diritti riservati.\n%2")
            .arg(Maker::name(), Maker::webAddress()));
    about->setGeometry(16, 338, 410, 142);

    QPushButton* close =
        textButton(client, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(295, 519, 161, 41), 12);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* envelope = new PictureButton(client, QStringLiteral("imgEmail"), QStringLiteral(":/app/info_email.svg"),
                                       QRect(15, 531, 23, 16));
    auto* link = new ShellLink(client, QStringLiteral("lnkWeb"), Maker::mailAddress(), context.desktop, mailCommand(),
                               QPoint(46, 528));
    link->addIcon(envelope);
    close->setFocus();
}

QString AboutWindow::mailCommand() { return QStringLiteral("\"mailto:") + Maker::mailAddress() + u'"'; }

void AboutWindow::showModal(const AppContext& context, QWidget* parent)
{
    AboutWindow window(context, parent);
    window.exec();
}

void AboutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The about window sits in the middle of the screen, not of its opener.
    WindowFrame::centreOnScreen(this);
}
