#include "reporthost.h"

#include "printing/previewwindow.h"
#include "report/pagerenderer.h"
#include "report/report.h"
#include "ui/desktopservices.h"

#include <QFile>
#include <QPrinter>

namespace {

// A printer as the report draws on it: the sheet's corner is the painter's origin, and a
// stopped print is taken back from the queue.
class PrinterSheets : public SheetDevice {
public:
    explicit PrinterSheets(QPrinter& printer)
        : m_printer(printer)
    {
    }

    QPagedPaintDevice& device() override { return m_printer; }

    // A print dialog or a queue's own default may have put another paper there since the
    // report was prepared; whatever the printer had, the sheet must be the one the preview
    // shows.
    void putSheet(const QPageLayout& layout) override
    {
        SheetDevice::putSheet(layout);
        m_printer.setFullPage(true);
    }

    void abort() override
    {
        m_printer.abort();
        m_aborted = true;
    }

    bool aborted() const { return m_aborted; }

private:
    QPrinter& m_printer;
    bool m_aborted = false;
};

} // namespace

ReportHost::ReportHost(DesktopServices* desktop, QWidget* window)
    : m_desktop(desktop)
    , m_window(window)
{
}

void ReportHost::ShowReport(TReport& report, bool clearLastReport) const
{
    if (report.preparedPages().isEmpty())
        report.PrepareReport(clearLastReport);
    PreviewWindow preview(report, *this, m_window);
    preview.exec();
}

bool ReportHost::Print(TReport& report, QWidget* dialogParent) const
{
    if (!m_desktop)
        return false;
    if (report.preparedPages().isEmpty())
        report.PrepareReport(true);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.Name);
    printer.setFullPage(true);
    if (!report.preparedPages().isEmpty())
        printer.setPageLayout(PageRenderer::pageLayout(report.preparedPages().first()));
    if (!m_desktop->printDialog(dialogParent ? dialogParent : m_window.data(), printer))
        return false;
    return printOn(report, printer);
}

bool ReportHost::printOn(const TReport& report, QPrinter& printer)
{
    SheetRange range;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        range.first = printer.fromPage();
        if (printer.toPage() > 0)
            range.last = printer.toPage();
    }
    // Drivers that cannot make copies themselves get every copy sent.
    range.copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    PrinterSheets sheets(printer);
    const bool printed = report.printOn(sheets, range);
    // A PDF file cannot take its job back: the sheets written before the stop would make a
    // complete-looking document.
    if (sheets.aborted() && printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
    return printed;
}
