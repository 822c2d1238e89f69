#pragma once

#include <QPointer>

class DesktopServices;
class QPrinter;
class QWidget;
class TReport;

// What a report needs from the windows: the print dialog and the preview window, both
// belonging to `window`.
class ReportHost {
public:
    ReportHost(DesktopServices* desktop, QWidget* window);

    // Shows the prepared pages (prepared now if there are none) in the modal preview window.
    void ShowReport(TReport& report, bool clearLastReport = true) const;
    // Shows the print dialog and, on confirmation, prints the prepared pages (prepared now if
    // there are none) on the chosen printer. False when cancelled or when the printer could
    // not be opened.
    bool Print(TReport& report, QWidget* dialogParent = nullptr) const;

    // Prints the prepared pages on a printer already set up, honouring its page range and
    // copies. Each sheet gets the paper and orientation of its page, whatever paper the
    // printer had. False when the printer fails or the print is stopped; a stopped print to a
    // PDF file leaves no file.
    static bool printOn(const TReport& report, QPrinter& printer);

private:
    DesktopServices* m_desktop;
    QPointer<QWidget> m_window;
};
