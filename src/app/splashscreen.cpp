#include "splashscreen.h"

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

#include <QPushButton>

SplashScreen::SplashScreen(const AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Velmora") + Maker::creditLine());
    setFixedSize(661, 467);
    WindowFrame::fixBorder(this);
    QWidget* panel = WindowBackground::install(this, QSize(642, 448), Qt::white, Palette::SplashBottom);

    // The dark foot of the background shows only as a frame around the panel; the link
    // and the button stand on a light panel, where dark blue reads well.
    (new Shape(panel, QRect(0, 0, 642, 448), Qt::white, Palette::BoxBorder))->named(QStringLiteral("shpPannello"));
    new SvgPicture(panel, QStringLiteral("imgLogo"), QStringLiteral(":/app/splash_credits.svg"), QRect(8, 8, 625, 380));
    auto* globe = new PictureButton(panel, QStringLiteral("imgWeb"), QStringLiteral(":/app/splash_web.svg"),
                                    QRect(8, 400, 39, 36));
    auto* link = new ShellLink(panel, QStringLiteral("lnkWeb"), Maker::webAddress(), context.desktop,
                               Maker::webAddress(), QPoint(54, 409));
    link->addIcon(globe);

    QPushButton* close =
        textButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(473, 402, 160, 34), 10);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    close->setFocus();
}

void SplashScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the opener; Qt's own placement of a dialog lands some way above and left.
    WindowFrame::centreOnOwner(this, parentWidget());
}

void SplashScreen::showModal(const AppContext& context, QWidget* parent)
{
    SplashScreen window(context, parent);
    window.exec();
}
