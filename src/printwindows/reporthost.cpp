/*
 * Connects reports to the windows: the preview runs as a modal PreviewWindow on m_window, and
 * printing goes through the desktop's print dialog onto a high-resolution QPrinter. Both prepare
 * pages only when the report has none, so pages prepared earlier are shown or printed as they are.
 */
#include "reporthost.h"

#include "printwindows/previewwindow.h"
#include "printwindows/printersheets.h"
#include "report/pagerenderer.h"
#include "report/report.h"
#include "ui/desktopservices.h"

#include <QPrinter>

ReportHost::ReportHost(DesktopServices* desktop, QWidget* window)
    : m_desktop(desktop)
    , m_window(window)
{
}

void ReportHost::ShowReport(TReport& report, bool clearLastReport) const
{
    if (report.preparedPages().isEmpty())
        report.prepareReport(clearLastReport);
    PreviewWindow preview(report, *this, m_window);
    preview.exec();
}

bool ReportHost::Print(TReport& report, QWidget* dialogParent) const
{
    // Without desktop services there is no print dialog to ask, so nothing prints.
    if (!m_desktop)
        return false;
    if (report.preparedPages().isEmpty())
        report.prepareReport(true);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.name);
    printer.setFullPage(true);
    // The dialog opens on the first page's paper; a report that prepared no pages keeps the
    // printer's own.
    if (!report.preparedPages().isEmpty())
        printer.setPageLayout(PageRenderer::pageLayout(report.preparedPages().first()));
    if (!m_desktop->printDialog(dialogParent ? dialogParent : m_window.data(), printer))
        return false;
    return printOn(report, printer);
}

bool ReportHost::printOn(const TReport& report, QPrinter& printer)
{
    PrinterSheets sheets(printer);
    const bool printed = report.printOn(sheets, sheets.range());
    sheets.discardStoppedFile();
    return printed;
}
