#include "cardprintwindow.h"
#include "core/svgimage.h"

#include "core/formats.h"
#include "core/text.h"
#include "printing/layouts.h"
#include "ui/imageview.h"
#include "ui/svgpicture.h"

CardPrintWindow::CardPrintWindow(const AppContext& context, QWidget* cardWindow, CardPrintData card)
    : PrintWindow(context, cardWindow, QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa"))
    , m_report(Layouts::card())
    , m_card(std::move(card))
    , m_imgLogo(new ImageView(panel(), QStringLiteral("imgLogo"), {18, 18, 297, 184}))
    , m_imgTemp(new ImageView(panel(), QStringLiteral("imgTemp"), {18, 18, 297, 184}))
{
    setObjectName(QStringLiteral("frmStampaCat_Camere"));
    new SvgPicture(panel(), QStringLiteral("imgLogo02"), QStringLiteral(":/printing/stampa_documento.svg"),
                   {23, 30, 315, 195});
    // Hidden holders of the photo to print and of the picture printed when there is none.
    m_imgLogo->hide();
    m_imgTemp->hide();
    m_imgTemp->setImage(SvgImage::render(QStringLiteral(":/printing/euro_grande.svg"), {297 * 2, 184 * 2}, Qt::white));
    m_imgLogo->setImage(m_card.photo.isNull() ? m_imgTemp->image() : m_card.photo);
}

CardPrintWindow::~CardPrintWindow() = default;

const QStringList& CardPrintWindow::CardFields()
{
    static const QStringList fields = {
        QStringLiteral("txtNome"),         QStringLiteral("txtCategoria"), QStringLiteral("txtProduttore"),
        QStringLiteral("txtComposizione"), QStringLiteral("txtVersioni"),  QStringLiteral("txtMateriali"),
        QStringLiteral("txtMisure"),       QStringLiteral("txtTempi"),     QStringLiteral("txtServizi"),
        QStringLiteral("txtSpese"),        QStringLiteral("txtNote"),      QStringLiteral("txtPrezzo"),
    };
    return fields;
}

void CardPrintWindow::fill(const QDateTime& when)
{
    m_report->page(1)->Orientation = QPageLayout::Portrait;
    m_report->find<TPictureView>(QStringLiteral("imgLogo"))->setPicture(m_imgLogo->image());
    for (size_t i = 0; i < m_card.texts.size(); ++i)
        m_report->find<TMemoView>(CardFields().at(i))->setText(Text::trimmed(m_card.texts[i]));
    m_report->find<TMemoView>(QStringLiteral("txtCalce"))->setText(Formats::printStamp(when));
    m_report->prepareReport(true);
}

void CardPrintWindow::btnStampaClick()
{
    fill(QDateTime::currentDateTime());
    reportHost().Print(*m_report);
}
