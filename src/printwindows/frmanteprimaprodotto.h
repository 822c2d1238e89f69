#pragma once

#include "printwindows/cataloguepagewindow.h"

// Shows the page the catalogue page editor holds in the preview window; the preview can
// print it.
class TfrmAnteprimaProdotto : public CataloguePageWindow {
    Q_OBJECT
public:
    TfrmAnteprimaProdotto(const AppContext& context, QWidget* editor, CataloguePagePrintData page);

protected:
    void btnStampaClick() override;
};
