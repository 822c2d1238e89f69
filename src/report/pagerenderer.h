#pragma once

#include "report/preparedpage.h"

#include <QPageLayout>

class QIODevice;
class QPainter;

// Draws prepared pages. One code path for every device: the painter is scaled from units to
// the device's resolution, and text is drawn in fine units through a further scale, so the
// screen, a printer and a PDF file show the same lines cut at the same places.
namespace PageRenderer {

// `painter` already maps units to its device.
void paint(QPainter& painter, const PreparedPage& page);

// `painter` is open on a device whose origin is the sheet's top-left corner.
void render(QPainter& painter, const PreparedPage& page);

// The sheet as a picture at `dpi`, white where nothing is drawn.
QImage image(const PreparedPage& page, double dpi);

// Paper of the page, no margins (the pages carry their own).
QPageLayout pageLayout(const PreparedPage& page);

// Writes the pages as a PDF document; false when the device cannot be written.
bool writePdf(const QList<PreparedPage>& pages, QIODevice* device, const QString& title = {});
bool writePdf(const QList<PreparedPage>& pages, const QString& fileName, const QString& title = {});

} // namespace PageRenderer
