#include "report.h"

#include "report/finetext.h"
#include "report/pagebuilder.h"
#include "report/pagerenderer.h"

#include <QPagedPaintDevice>
#include <QPainter>

TReport::TReport(const QString& name)
    : name(name)
{
}

TReport::~TReport() = default;

TReportPage* TReport::addPage(const QString& name)
{
    m_pages.push_back(std::make_unique<TReportPage>(name));
    return m_pages.back().get();
}

TReportPage* TReport::page(int index) const
{
    return index >= 0 && index < int(m_pages.size()) ? m_pages[index].get() : nullptr;
}

TReportObject* TReport::findObject(const QString& name) const
{
    const auto search = [&name](const TObjectList& list) -> TReportObject* {
        for (const auto& object : list.objects()) {
            if (object->name.compare(name, Qt::CaseInsensitive) == 0)
                return object.get();
        }
        return nullptr;
    };
    for (const auto& page : m_pages) {
        if (TReportObject* found = search(*page))
            return found;
        for (const auto& band : page->bands()) {
            if (band->name.compare(name, Qt::CaseInsensitive) == 0)
                return band.get();
            if (TReportObject* found = search(*band))
                return found;
        }
    }
    return nullptr;
}

bool TReport::prepareReport(bool clearLastReport)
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

void SheetDevice::putSheet(const QPageLayout& layout)
{
    QPageLayout sheet = layout;
    sheet.setMode(QPageLayout::FullPageMode);
    if (!device().setPageLayout(sheet)) {
        // Drivers that refuse the whole layout (margins below their printable area) still
        // take its paper and orientation one at a time.
        device().setPageSize(sheet.pageSize());
        device().setPageOrientation(sheet.orientation());
        device().setPageMargins(QMarginsF(0, 0, 0, 0));
    }
}

bool TReport::printOn(SheetDevice& sheets, SheetRange range) const
{
    const int first = std::max(1, range.first);
    const int last = std::min(int(m_prepared.size()), range.last);
    if (first > last)
        return false;
    const int copies = std::max(1, range.copies);

    sheets.putSheet(PageRenderer::pageLayout(m_prepared.at(first - 1)));
    const int total = copies * (last - first + 1);
    if (onPrintProgress && !onPrintProgress(0, total))
        return false;
    QPainter painter;
    if (!painter.begin(&sheets.device()))
        return false;
    int printed = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int n = first; n <= last; ++n) {
            const PreparedPage& page = m_prepared.at(n - 1);
            if (printed > 0) {
                sheets.putSheet(PageRenderer::pageLayout(page));
                sheets.device().newPage();
            }
            PageRenderer::render(painter, page);
            ++printed;
            if (onPrintProgress && !onPrintProgress(printed, total)) {
                sheets.abort();
                painter.end();
                return false;
            }
        }
    }
    return painter.end();
}
