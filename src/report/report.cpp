#include "report.h"

#include "report/finetext.h"
#include "report/pagebuilder.h"
#include "report/pagerenderer.h"
#include "report/previewwindow.h"
#include "ui/desktopservices.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

TReport::TReport(const QString& name)
    : Name(name)
{
}

TReport::~TReport() = default;

TReportPage* TReport::addPage(const QString& name)
{
    m_pages.push_back(std::make_unique<TReportPage>(name));
    return m_pages.back().get();
}

TReportPage* TReport::Pages(int index) const
{
    return index >= 0 && index < int(m_pages.size()) ? m_pages[index].get() : nullptr;
}

TReportObject* TReport::FindObject(const QString& name) const
{
    const auto search = [&name](const TObjectList& list) -> TReportObject* {
        for (const auto& object : list.objects()) {
            if (object->Name.compare(name, Qt::CaseInsensitive) == 0)
                return object.get();
        }
        return nullptr;
    };
    for (const auto& page : m_pages) {
        if (TReportObject* found = search(*page))
            return found;
        for (const auto& band : page->bands()) {
            if (band->Name.compare(name, Qt::CaseInsensitive) == 0)
                return band.get();
            if (TReportObject* found = search(*band))
                return found;
        }
    }
    return nullptr;
}

bool TReport::PrepareReport(bool clearLastReport)
{
    if (clearLastReport)
        m_prepared.clear();
    FineText::Measure measure;
    for (const auto& page : m_pages) {
        // A page design with nothing on it is a data page: it prints nothing.
        if (page->objects().empty() && page->bands().empty())
            continue;
        m_prepared.append(PageBuilder(*page, measure).build());
    }
    return !m_prepared.isEmpty();
}

void TReport::setHost(DesktopServices* desktop, QWidget* window)
{
    m_desktop = desktop;
    m_window = window;
}

void TReport::ShowReport(bool clearLastReport)
{
    if (m_prepared.isEmpty())
        PrepareReport(clearLastReport);
    PreviewWindow preview(*this, m_window);
    preview.exec();
}

bool TReport::Print(QWidget* dialogParent)
{
    if (!m_desktop)
        return false;
    if (m_prepared.isEmpty())
        PrepareReport(true);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Name);
    printer.setFullPage(true);
    if (!m_prepared.isEmpty())
        printer.setPageLayout(PageRenderer::pageLayout(m_prepared.first()));
    if (!m_desktop->printDialog(dialogParent ? dialogParent : m_window, printer))
        return false;
    return printOn(printer);
}

namespace {

// Puts the sheet of `layout` (A4, the layout's orientation, no margins) on the printer. A print
// dialog or a queue's own default may have put another paper there since the report was
// prepared; whatever the printer had, the sheet must be the one the preview shows.
void putSheet(QPrinter& printer, QPageLayout layout)
{
    // The pages carry their own margins: the painter starts at the sheet's corner.
    layout.setMode(QPageLayout::FullPageMode);
    if (!printer.setPageLayout(layout)) {
        // Drivers that refuse the whole layout (margins below their printable area) still
        // take its paper and orientation one at a time.
        printer.setPageSize(layout.pageSize());
        printer.setPageOrientation(layout.orientation());
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    printer.setFullPage(true);
}

} // namespace

bool TReport::printOn(QPrinter& printer) const
{
    int first = 1;
    int last = int(m_prepared.size());
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    if (first > last)
        return false;
    // Drivers that cannot make copies themselves get every copy sent.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());

    putSheet(printer, PageRenderer::pageLayout(m_prepared.at(first - 1)));
    const int sheets = copies * (last - first + 1);
    if (OnPrintProgress && !OnPrintProgress(0, sheets))
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    int printed = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int n = first; n <= last; ++n) {
            const PreparedPage& page = m_prepared.at(n - 1);
            if (printed > 0) {
                putSheet(printer, PageRenderer::pageLayout(page));
                printer.newPage();
            }
            PageRenderer::render(painter, page);
            ++printed;
            if (OnPrintProgress && !OnPrintProgress(printed, sheets)) {
                // Nothing of a stopped print reaches the printer. A PDF file cannot take its
                // job back: the sheets written so far would make a complete-looking document.
                printer.abort();
                painter.end();
                if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
                    QFile::remove(printer.outputFileName());
                return false;
            }
        }
    }
    return painter.end();
}
