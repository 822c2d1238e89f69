#pragma once

#include "printwindows/cataloguepagewindow.h"

// Prints the page the catalogue page editor holds on one A4 sheet through the print dialog;
// the same layout and filling as the preview window.
class PagePrintWindow : public CataloguePageWindow {
    Q_OBJECT
public:
    PagePrintWindow(const AppContext& context, QWidget* editor, CataloguePagePrintData page);

protected:
    void btnStampaClick() override;
};
