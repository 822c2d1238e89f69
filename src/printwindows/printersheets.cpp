#include "printersheets.h"

#include <QFile>
#include <QPrinter>

PrinterSheets::PrinterSheets(QPrinter& printer)
    : m_printer(printer)
{
}

QPagedPaintDevice& PrinterSheets::device() { return m_printer; }

void PrinterSheets::putSheet(const QPageLayout& layout)
{
    // A print dialog or a queue's own default may have put another paper there since the
    // report was prepared; whatever the printer had, the sheet must be the one the preview
    // shows.
    SheetDevice::putSheet(layout);
    m_printer.setFullPage(true);
}

void PrinterSheets::abort()
{
    m_printer.abort();
    m_aborted = true;
}

SheetRange PrinterSheets::range() const
{
    SheetRange range;
    if (m_printer.printRange() == QPrinter::PageRange && m_printer.fromPage() > 0) {
        range.first = m_printer.fromPage();
        if (m_printer.toPage() > 0)
            range.last = m_printer.toPage();
    }
    // Drivers that cannot make copies themselves get every copy sent.
    range.copies = m_printer.supportsMultipleCopies() ? 1 : std::max(1, m_printer.copyCount());
    return range;
}

void PrinterSheets::discardStoppedFile() const
{
    if (m_aborted && m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty())
        QFile::remove(m_printer.outputFileName());
}
