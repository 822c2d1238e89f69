#include "pagepreviewwindow.h"

#include "ui/svgpicture.h"

PagePreviewWindow::PagePreviewWindow(const AppContext& context, QWidget* editor, CataloguePagePrintData page)
    : CataloguePageWindow(context, editor, std::move(page), QStringLiteral(" Anteprima di stampa"),
                          QStringLiteral("Mostra anteprima"))
{
    setObjectName(QStringLiteral("frmAnteprimaProdotto"));
    const struct {
        const char* name;
        const char* picture;
        QRect geometry;
    } pictures[] = {
        {"icoInf01", ":/printing/anteprima_titolo.svg", {28, 28, 225, 83}},
        {"imgLogo01", ":/printing/lettore.svg", {280, 31, 51, 81}},
        {"shpSepara", ":/printing/separatore.svg", {26, 122, 311, 6}},
        {"imgSezione04", ":/printing/stampante_lente.svg", {30, 142, 66, 69}},
        {"icoInf02", ":/printing/anteprima_clic.svg", {112, 142, 209, 67}},
    };
    for (const auto& p : pictures)
        new SvgPicture(panel(), QString::fromLatin1(p.name), QString::fromLatin1(p.picture), p.geometry);
}

void PagePreviewWindow::btnStampaClick() { reportHost().ShowReport(filledReport(), true); }
