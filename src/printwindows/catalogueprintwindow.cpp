#include "catalogueprintwindow.h"

#include "core/fonts.h"
#include "core/palette.h"
#include "ui/svgpicture.h"

#include <QCheckBox>
#include <QLabel>

CataloguePrintWindow::CataloguePrintWindow(const AppContext& context, QWidget* owner, Output output, int pages)
    : PrintWindow(context, owner,
                  output == Output::Print ? QStringLiteral(" Stampa catalogo")
                                          : QStringLiteral(" Salva catalogo in PDF"),
                  output == Output::Print ? QStringLiteral("Stampa") : QStringLiteral("Salva PDF"))
{
    setObjectName(QStringLiteral("frmStampaCatalogo"));
    new SvgPicture(panel(), QStringLiteral("imgLogo01"),
                   output == Output::Print ? QStringLiteral(":/printing/stampa_catalogo.svg")
                                           : QStringLiteral(":/printing/pdf_catalogo.svg"),
                   {22, 24, 317, 150});

    auto* count = new QLabel(pages == 1 ? QStringLiteral("Il catalogo ha 1 pagina.")
                                        : QStringLiteral("Il catalogo ha %1 pagine.").arg(pages),
                             panel());
    count->setObjectName(QStringLiteral("lblPagine"));
    count->setGeometry(28, 180, 306, 18);
    count->setFont(Fonts::verdana(9));
    count->setStyleSheet(Palette::textStyle(Palette::Ink));

    m_chkIndice = new QCheckBox(QStringLiteral("Aggiungi in fondo l'indice degli articoli"), panel());
    m_chkIndice->setObjectName(QStringLiteral("chkIndice"));
    m_chkIndice->setGeometry(28, 204, 306, 22);
    m_chkIndice->setFont(Fonts::verdana(9));
    m_chkIndice->setCursor(Qt::PointingHandCursor);
    m_chkIndice->setChecked(pages > 1);
}

bool CataloguePrintWindow::withIndex() const { return m_chkIndice->isChecked(); }
