#include "frmstampaprodotto.h"

#include "printing/catalogueprint.h"
#include "printing/layouts.h"
#include "ui/svgpicture.h"

TfrmStampaProdotto::TfrmStampaProdotto(const AppContext& context, QWidget* editor, CataloguePagePrintData page)
    : PrintWindow(context, editor, QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa"))
    , m_report(Layouts::cataloguePage())
    , m_page(std::move(page))
{
    setObjectName(QStringLiteral("frmStampaProdotto"));
    new SvgPicture(panel(), QStringLiteral("imgLogo01"), QStringLiteral(":/printing/stampa_documento.svg"),
                   {22, 26, 317, 198});
}

TfrmStampaProdotto::~TfrmStampaProdotto() = default;

void TfrmStampaProdotto::btnStampaClick()
{
    CataloguePrint::fill(*m_report, m_page);
    reportHost().Print(*m_report);
}
