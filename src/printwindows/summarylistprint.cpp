/*
 * Fills the summary-list template and prints it through a ReportHost on the same window. print()
 * prepares under a wait cursor, then feeds print progress to a WorkProgress for the dialog and the
 * print.
 */
#include "summarylistprint.h"

#include "core/formats.h"
#include "printing/layouts.h"
#include "ui/workprogress.h"

#include <QScopeGuard>

SummaryListPrint::SummaryListPrint(const AppContext& context, QWidget* window)
    : m_report(Layouts::summaryList())
    , m_window(window)
    , m_host(context.desktop, window)
{
}

SummaryListPrint::~SummaryListPrint() = default;

void SummaryListPrint::prepare(const SummaryListPrintData& list, const QDateTime& when)
{
    m_report->find<TMemoView>(QStringLiteral("txtTitolo"))->setText(list.title);
    m_report->find<TMemoView>(QStringLiteral("txtPagina"))->setText(Formats::printStamp(when));
    auto* memo = m_report->find<TMemoView>(QStringLiteral("txtRiepilogo"));
    memo->memo.clear();
    for (const QString& line : list.lines)
        memo->memo.append(line);
    // The memo's height follows the line count: 40 lines take 40 × 12.822 = 512.88 units, and the
    // master band then 522.88.
    memo->height = memo->memo.size() * LinePitch;
    m_report->find<TMasterData>(QStringLiteral("MasterData"))->height = memo->height + 10;
    // True drops the pages of the previous print before laying out the new ones.
    m_report->prepareReport(true);
}

void SummaryListPrint::print(const SummaryListPrintData& list)
{
    {
        const WaitCursor wait; // laying out a long listing takes a moment before the dialog
        prepare(list, QDateTime::currentDateTime());
    }
    WorkProgress work(m_window, QStringLiteral("Fogli stampati: %1 di %2"), ProgressFromSheets);
    m_report->onPrintProgress = work.callback();
    // The report outlives `work`, so its progress callback is cleared on every way out of this
    // function.
    const auto forget = qScopeGuard([this] { m_report->onPrintProgress = nullptr; });
    m_host.Print(*m_report);
}
