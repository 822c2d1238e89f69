#pragma once

// The small report the engine tests and the print host tests share.

#include "report/report.h"

#include <memory>

namespace SampleReport {

inline double mm(double v) { return Units::fromMm(v); }

// A4 portrait, 10 mm margins; one memo and one shape straight on the page, and a title,
// a master band and a footer.
inline std::unique_ptr<TReport> sampleReport()
{
    auto report = std::make_unique<TReport>(QStringLiteral("Prova stampa"));
    report->addPage(QStringLiteral("Page1"));
    TReportPage* page = report->addPage(QStringLiteral("Page2"));
    auto* name = page->add<TMemoView>(QStringLiteral("txtNome"));
    name->setBounds(mm(10), mm(10), mm(60), mm(6));
    name->wordWrap = false;
    name->setText(QStringLiteral("Divano"));
    auto* frame = page->add<TShapeView>(QStringLiteral("shpCornice"));
    frame->setBounds(mm(5), mm(5), mm(100), mm(20));
    return report;
}

// Adds a title, a master band of `lines` lines and a footer to `page`.
inline TMemoView* addLines(TReportPage* page, int lines, double pitch)
{
    auto* title = page->addBand<TReportTitle>(QStringLiteral("ReportTitle"));
    title->height = mm(8);
    auto* t = title->add<TMemoView>(QStringLiteral("txtTitolo"));
    t->setBounds(mm(2), mm(1), mm(150), mm(5));
    t->setText(QStringLiteral("Titolo"));

    auto* master = page->addBand<TMasterData>(QStringLiteral("MasterData"));
    master->AllowSplit = true;
    auto* memo = master->add<TMemoView>(QStringLiteral("txtRighe"));
    memo->font = {QStringLiteral("Courier New"), 8, false, Qt::black};
    memo->wordWrap = false;
    memo->linePitch = pitch;
    for (int i = 0; i < lines; ++i)
        memo->memo.append(QStringLiteral("riga %1").arg(i + 1, 4, 10, QLatin1Char('0')));
    memo->setBounds(mm(3), 0, mm(150), lines * pitch);
    master->height = memo->height + 10;

    auto* footer = page->addBand<TFooter>(QStringLiteral("Footer"));
    footer->height = mm(8);
    auto* f = footer->add<TMemoView>(QStringLiteral("txtPiede"));
    f->setBounds(mm(3), mm(2), mm(150), mm(5));
    f->setText(QStringLiteral("Fine"));
    return memo;
}

} // namespace SampleReport
