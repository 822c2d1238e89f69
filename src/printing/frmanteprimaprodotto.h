#pragma once

#include "printing/printdata.h"
#include "printing/printwindow.h"
#include "report/report.h"

// Shows the page the catalogue page editor holds, saved or not, in the preview window; the
// preview can print it (see CataloguePrint::fill). The editor brings its slot pictures to
// 312 x 208 first, hands over the page as it shows it, creates it owned by itself, exec()s
// and deletes it.
class TfrmAnteprimaProdotto : public PrintWindow {
    Q_OBJECT
public:
    TfrmAnteprimaProdotto(const AppContext& context, QWidget* editor, CataloguePagePrintData page);
    ~TfrmAnteprimaProdotto() override;

    TReport& repDocumento() { return *m_report; }

protected:
    void btnStampaClick() override;

private:
    std::unique_ptr<TReport> m_report;
    CataloguePagePrintData m_page;
};
