#pragma once

#include <QLabel>

// A still picture of the archive windows: an SVG from the resources drawn sharp at the
// screen's pixel ratio into a label of the given place and size.
namespace ArchivePicture {

QLabel* place(QWidget* parent, const QString& objectName, const QString& resource, const QRect& geometry);

} // namespace ArchivePicture
