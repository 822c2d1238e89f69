#pragma once

#include "printing/printdata.h"
#include "printing/printwindow.h"
#include "report/report.h"

// Prints the page the catalogue page editor holds, saved or not, on one A4 sheet through
// the print dialog; the same layout and filling as the preview window. The editor refreshes
// its slot pictures first, hands over the page as it shows it, creates it owned by itself,
// exec()s and deletes it.
class TfrmStampaProdotto : public PrintWindow {
    Q_OBJECT
public:
    TfrmStampaProdotto(const AppContext& context, QWidget* editor, CataloguePagePrintData page);
    ~TfrmStampaProdotto() override;

    TReport& repDocumento() { return *m_report; }

protected:
    void btnStampaClick() override;

private:
    std::unique_ptr<TReport> m_report;
    CataloguePagePrintData m_page;
};
