#pragma once

#include "report/reportobject.h"

#include <QFont>
#include <QFontMetricsF>

#include <map>

// Text is measured and placed once, in fine units of 1/7200 inch (75 to a unit, 100 to a
// point), with fonts sized in whole fine pixels and no hinting. Every device then draws it
// through a scaled painter, so screen, printer and PDF place and cut every line alike;
// point-sized fonts would be rounded to each device's own pixels instead.
namespace FineText {

constexpr double perUnit = 75.0;
constexpr double perPoint = 100.0;

// The font to draw `font` with, in fine units.
QFont font(const TFont& font);

// Measures in units; keeps the metrics of each font it meets.
class Measure {
public:
    double lineHeight(const TFont& font); // ascent + descent
    double ascent(const TFont& font);
    double width(const TFont& font, const QString& text);
    const QFontMetricsF& metrics(const TFont& font);

private:
    std::map<QString, QFontMetricsF> m_metrics;
};

} // namespace FineText
