#pragma once

#include <QString>

// The user guide in PDF that the help window links to: the help topics arranged by
// window, with a picture of each window, on A4 pages. Built from the program's own texts
// and windows, so the guide always matches the program it ships with.
namespace UserGuide {

// Writes the guide to `pdfPath`, replacing it only once it is complete. Needs a
// QApplication (the windows are drawn offscreen). False when the file cannot be written.
bool write(const QString& pdfPath);

} // namespace UserGuide
