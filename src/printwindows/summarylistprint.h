#pragma once

#include "core/printdata.h"
#include "printwindows/reporthost.h"
#include "report/report.h"
#include "ui/appcontext.h"

#include <QDateTime>
#include <QStringList>

// The listing of summary lines printed by the search and offers windows: a title bar on the
// first landscape sheet, the lines in Courier New exactly as given, over as many sheets as
// they need, then a bar with the print stamp. Each window keeps one as a member for as long
// as it is open (it owns the template `repRiepilogo`) and calls print() from its "Stampa"
// button with its title and the lines of its list, in the list's order:
//
//     m_listPrint.print({SummaryListPrint::SearchTitle, lines});
//
// Every print rebuilds title, stamp and lines, so printing again never accumulates.
class SummaryListPrint {
public:
    static inline const QString SearchTitle = QStringLiteral("Riepilogo arredi in archivio");
    static inline const QString OffersTitle = QStringLiteral("Riepilogo beni di arredo in offerta");
    // Height of one printed line, in units of 1/96 inch.
    static constexpr double LinePitch = 12.822;

    SummaryListPrint(const AppContext& context, QWidget* window);
    ~SummaryListPrint();

    // Fills and prepares the listing, then shows the print dialog; on confirmation the
    // sheets go to the chosen printer, on cancel nothing is printed. Shows no message.
    // A long listing shows in the window how many sheets have printed, and can be stopped.
    void print(const SummaryListPrintData& list);

    // Fills the template stamped with `when` and prepares the sheets, without printing.
    void prepare(const SummaryListPrintData& list, const QDateTime& when);

    TReport& repRiepilogo() { return *m_report; }

    // From this many sheets on, the window shows the print's progress.
    static constexpr int ProgressFromSheets = 10;

private:
    std::unique_ptr<TReport> m_report;
    QWidget* m_window;
    ReportHost m_host;
};
