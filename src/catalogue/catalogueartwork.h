#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

// The artwork of the catalogue windows: their colours and their SVG pictures, drawn
// from the resources at whatever size the layout gives them.
namespace CatalogueArtwork {

// ":/catalogue/<name>.svg"
QString path(const QString& name);

// A still picture at `geometry` on `parent`.
QWidget* picture(QWidget* parent, const QString& objectName, const QString& name, const QRect& geometry);

// The top row shared by the create and open windows: the icon box at the left and the
// picture with the instructions; `which` is "crea" or "apri".
void header(QWidget* panel, const QString& which);

} // namespace CatalogueArtwork
