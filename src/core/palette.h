#pragma once

#include <QColor>
#include <QString>

// The colours of the program, named once. Windows, their shared widgets, the preview and
// the user guide take them from here; style sheets write them through css().
namespace Palette {

// Blues, darkest first.
inline const QColor DarkBlue{0x00, 0x00, 0x8B};       // a link at rest
inline const QColor Ink{0x1F, 0x4E, 0x79};            // captions, outlines, text buttons, the page shadow
inline const QColor ButtonBlue{0x2B, 0x5F, 0x8F};     // lettered buttons unless a window says otherwise
inline const QColor StatusBlue{0x30, 0x30, 0xDD};     // the status strip of the card window and page editor
inline const QColor WindowTop{0x42, 0x7A, 0xA8};      // top of the gradient behind the large windows
inline const QColor SteelBlue{0x46, 0x82, 0xB4};      // top of the usual window gradient; progress and subtitles
inline const QColor SlateBlue{0x6A, 0x5A, 0xCD};      // the information strip of the export
inline const QColor SoftBlue{0x7D, 0xA9, 0xCE};       // the attachments window and the login's password box
inline const QColor FrameBlue{0x84, 0xAD, 0xD0};      // the frames of the about window
inline const QColor SkyBlue{0x87, 0xCE, 0xEB};        // edit borders, picture buttons under the mouse
inline const QColor BoxTop{0x96, 0xBA, 0xD7};         // top of the search and summary boxes
inline const QColor RowTop{0xA8, 0xCA, 0xE5};         // top of an attachment row
inline const QColor LightSteelBlue{0xB0, 0xC4, 0xDE}; // a text button held down
inline const QColor RowBorder{0xB7, 0xCA, 0xDB};      // attachment rows and their read-only names
inline const QColor HelpBottom{0xBF, 0xD8, 0xEF};     // foot of the help window's gradient
inline const QColor SectionBlue{0xC8, 0xD6, 0xE3};    // the body of the card window and the page editor
inline const QColor BoxBorder{0xD8, 0xE5, 0xEF};      // borders of the white boxes
inline const QColor LightBox{0xE0, 0xE9, 0xF1};       // light boxes, a text button under the mouse, behind the preview
inline const QColor AliceBlue{0xF0, 0xF8, 0xFF};      // resting edits, text buttons, tool and progress strips
inline const QColor ReadOnlyField{0xF4, 0xF6, 0xF8};  // an edit the user cannot type in

// Greys.
inline const QColor Text{0x1F, 0x2F, 0x3F}; // body text of the about window
inline const QColor Note{0x5A, 0x6B, 0x7B}; // captions and foot lines of the guide
inline const QColor ReadOnlyText{0x70, 0x70, 0x70};
inline const QColor Disabled{0x9A, 0xA8, 0xB5};   // buttons that cannot be pressed
inline const QColor SlotGrey{0xE4, 0xE4, 0xE4};   // behind a slot of the page editor
inline const QColor ExportGrey{0xEE, 0xED, 0xED}; // the export window's board

// Others.
inline const QColor SplashBottom{0x35, 0x25, 0x25}; // foot of the credits window's gradient
inline const QColor Green{0x00, 0x80, 0x00};        // the count of catalogues created
inline const QColor DarkCyan{0x00, 0x8B, 0x8B};
inline const QColor OfferGreen{0x20, 0xDE, 0x20};     // the "in offerta" box
inline const QColor Go{0x2E, 0x9E, 0x4F};             // buttons that go ahead
inline const QColor Cancel{0xC0, 0x39, 0x2B};         // buttons that give up
inline const QColor Crimson{0xDC, 0x14, 0x3C};        // titles of the help and summary windows
inline const QColor Wheat{0xF5, 0xDE, 0xB3};          // the help window's header border
inline const QColor Orange{0xFF, 0xA5, 0x00};         // a link held down
inline const QColor BlanchedAlmond{0xFF, 0xEB, 0xCD}; // the list box of the open-catalogue window
inline const QColor Yellow{0xFF, 0xFF, 0x00};         // the edit with the focus

// A colour as style sheets and rich text write it: "#rrggbb".
inline QString css(const QColor& colour) { return colour.name(); }
// The style sheet of a text in `colour`.
inline QString textStyle(const QColor& colour) { return QStringLiteral("color: %1;").arg(css(colour)); }

} // namespace Palette

// The colours the print layouts name: the standard web colours of the same names.
namespace ReportColours {
inline const QColor claBlack{0x00, 0x00, 0x00};
inline const QColor claWhite{0xFF, 0xFF, 0xFF};
inline const QColor claBrown{0xA5, 0x2A, 0x2A};
inline const QColor claNavy{0x00, 0x00, 0x80};
inline const QColor claAliceblue = Palette::AliceBlue;
inline const QColor claIvory{0xFF, 0xFF, 0xF0};
inline const QColor claGainsboro{0xDC, 0xDC, 0xDC};
inline const QColor claSlategray{0x70, 0x80, 0x90};
inline const QColor claLightsteelblue = Palette::LightSteelBlue;
inline const QColor claLavender{0xE6, 0xE6, 0xFA};
inline const QColor claGold{0xFF, 0xD7, 0x00};
} // namespace ReportColours
