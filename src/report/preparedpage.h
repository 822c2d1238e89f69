#pragma once

#include "report/reportobject.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// One thing to draw on a prepared page. Geometry is in units from the sheet's top-left
// corner (margins included); nothing of an item is drawn outside its clip.
struct PreparedItem {
    enum class Kind { Box, Text, Picture };

    Kind kind = Kind::Box;
    QString object; // the template object it comes from
    QRectF rect;    // the box, the picture's target, or the memo the text belongs to
    QRectF clip;

    QColor fill;  // Box
    QColor frame; // Box: outline one unit wide; none when invalid

    QString text;   // Text: one line
    QPointF origin; // Text: start of the baseline
    TFont font;     // Text: family, size, boldness and colour

    QImage picture; // Picture: already reduced to the resolution it prints at
};

// A laid-out page: a plain display list, drawn in order.
struct PreparedPage {
    QSizeF size; // units
    QList<PreparedItem> items;

    // Items that come from the object `name` (tests and previews look things up by name).
    QList<PreparedItem> itemsOf(const QString& name) const;
};
