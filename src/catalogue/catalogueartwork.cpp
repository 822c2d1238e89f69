/*
 * Builds resource paths for the catalogue SVG artwork and places the pictures and their white
 * backing boxes at fixed positions on a panel.
 */
#include "catalogueartwork.h"

#include "ui/shape.h"
#include "ui/svgpicture.h"

namespace CatalogueArtwork {

QString path(const QString& name) { return QStringLiteral(":/catalogue/%1.svg").arg(name); }

QWidget* picture(QWidget* parent, const QString& objectName, const QString& name, const QRect& geometry)
{
    return new SvgPicture(parent, objectName, path(name), geometry);
}

void header(QWidget* panel, const QString& which)
{
    // The white boxes come first, so the pictures created after them are drawn on top.
    new Shape(panel, {8, 8, 128, 130}, Qt::white);
    picture(panel, QStringLiteral("imgIcona"), QStringLiteral("icona_") + which, {13, 14, 118, 117});
    new Shape(panel, {142, 8, 844, 130}, Qt::white);
    picture(panel, QStringLiteral("imgIstruzioni"), QStringLiteral("istruzioni_") + which, {209, 13, 710, 120});
}

} // namespace CatalogueArtwork
