#pragma once

// Checks shared by the report and print tests: dark pixels in an area of a sheet, and the
// prepared items of an object.

#include "report/preparedpage.h"
#include "report/reportobject.h"

#include <QImage>
#include <QRectF>
#include <QStringList>

namespace PrintProbe {

// The box around the dark pixels inside `areaMm`, in millimetres of the sheet; empty when none.
inline QRectF ink(const QImage& image, double dpi, const QRectF& areaMm, int threshold = 128)
{
    const double px = dpi / 25.4;
    const QRect area = QRectF(areaMm.topLeft() * px, areaMm.bottomRight() * px).toAlignedRect() & image.rect();
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(line[x]) < threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return QRectF(QPointF(left / px, top / px), QPointF((right + 1) / px, (bottom + 1) / px));
}

inline QColor colourAt(const QImage& image, double dpi, double xMm, double yMm)
{
    return image.pixelColor(qRound(xMm * dpi / 25.4), qRound(yMm * dpi / 25.4));
}

inline QStringList texts(const PreparedPage& page, const QString& object)
{
    QStringList found;
    for (const PreparedItem& item : page.itemsOf(object)) {
        if (item.kind == PreparedItem::Kind::Text)
            found.append(item.text);
    }
    return found;
}

// A rectangle given in units, in millimetres.
inline QRectF mm(const QRectF& units)
{
    return QRectF(Units::toMm(units.left()), Units::toMm(units.top()), Units::toMm(units.width()),
                  Units::toMm(units.height()));
}

// True when the rectangles agree within `tolerance` mm on every side.
inline bool same(const QRectF& a, const QRectF& b, double tolerance = 0.01)
{
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance &&
           qAbs(a.right() - b.right()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

// The object names of a page's items in drawing order, each once.
inline QStringList drawingOrder(const PreparedPage& page)
{
    QStringList names;
    for (const PreparedItem& item : page.items) {
        if (names.isEmpty() || names.last() != item.object)
            names.append(item.object);
    }
    return names;
}

} // namespace PrintProbe
