#include "frmstampaprodotto.h"

#include "printing/catalogueprint.h"
#include "printing/layouts.h"
#include "ui/svgpicture.h"

TfrmStampaProdotto::TfrmStampaProdotto(const AppContext& context, QWidget* editor)
    : PrintWindow(context, editor, QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa"))
    , m_report(Layouts::cataloguePage())
    , m_editor(editor)
{
    setObjectName(QStringLiteral("frmStampaProdotto"));
    new SvgPicture(panel(), QStringLiteral("imgLogo01"), QStringLiteral(":/printing/stampa_documento.svg"),
                   {22, 26, 317, 198});
}

TfrmStampaProdotto::~TfrmStampaProdotto() = default;

void TfrmStampaProdotto::btnStampaClick()
{
    CataloguePrint::fill(*m_report, m_editor);
    reportHost().Print(*m_report);
}
