#pragma once

#include "printing/printwindow.h"
#include "report/report.h"

// Shows the page the catalogue page editor holds, saved or not, in the preview window; the
// preview can print it. Reads the editor's named controls when "Mostra anteprima" is
// pressed (see CataloguePrint::fill). The editor brings its slot pictures to 312 x 208
// first, creates it owned by itself, exec()s and deletes it.
class TfrmAnteprimaProdotto : public PrintWindow {
    Q_OBJECT
public:
    TfrmAnteprimaProdotto(const AppContext& context, QWidget* editor);
    ~TfrmAnteprimaProdotto() override;

    TReport& repDocumento() { return *m_report; }

protected:
    void btnStampaClick() override;

private:
    std::unique_ptr<TReport> m_report;
    QWidget* m_editor;
};
