#pragma once

#include "printwindows/cataloguepagewindow.h"

// Shows the page the catalogue page editor holds in the preview window; the preview can
// print it.
class PagePreviewWindow : public CataloguePageWindow {
    Q_OBJECT
public:
    PagePreviewWindow(const AppContext& context, QWidget* editor, CataloguePagePrintData page);

protected:
    void btnStampaClick() override;
};
