#pragma once

#include <QColor>

// The colours the print layouts name: the standard web colours of the same names.
namespace ReportColours {
inline const QColor claBlack{0x00, 0x00, 0x00};
inline const QColor claWhite{0xFF, 0xFF, 0xFF};
inline const QColor claBrown{0xA5, 0x2A, 0x2A};
inline const QColor claNavy{0x00, 0x00, 0x80};
inline const QColor claAliceblue{0xF0, 0xF8, 0xFF};
inline const QColor claIvory{0xFF, 0xFF, 0xF0};
inline const QColor claGainsboro{0xDC, 0xDC, 0xDC};
inline const QColor claSlategray{0x70, 0x80, 0x90};
inline const QColor claLightsteelblue{0xB0, 0xC4, 0xDE};
inline const QColor claLavender{0xE6, 0xE6, 0xFA};
inline const QColor claGold{0xFF, 0xD7, 0x00};
} // namespace ReportColours
