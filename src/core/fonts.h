#pragma once

#include <QFont>

// The fonts the windows and print layouts name. Verdana and Tahoma are drawn with DejaVu
// Sans Condensed, whose widths are within a few percent of theirs, so texts stay inside
// the boxes they were laid out for; Arial and Courier New land on the metric-compatible
// Liberation fonts through fontconfig.
namespace Fonts {

void installSubstitutions();

QFont verdana(int pointSize = 8, bool bold = false);
QFont tahoma(int pointSize = 8, bool bold = false);
// Verdana at a size in pixels, as the archive windows' labels and edits are drawn.
QFont verdanaPixels(int pixels, bool bold = true);

} // namespace Fonts
