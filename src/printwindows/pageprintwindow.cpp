#include "pageprintwindow.h"

#include "ui/svgpicture.h"

PagePrintWindow::PagePrintWindow(const AppContext& context, QWidget* editor, CataloguePagePrintData page)
    : CataloguePageWindow(context, editor, std::move(page), QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa"))
{
    setObjectName(QStringLiteral("frmStampaProdotto"));
    new SvgPicture(panel(), QStringLiteral("imgLogo01"), QStringLiteral(":/printing/stampa_documento.svg"),
                   {22, 26, 317, 198});
}

void PagePrintWindow::btnStampaClick() { reportHost().Print(filledReport()); }
