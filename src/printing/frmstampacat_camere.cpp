#include "frmstampacat_camere.h"

#include "printing/layouts.h"
#include "printing/printsource.h"
#include "ui/formats.h"
#include "ui/imageview.h"
#include "ui/svgpicture.h"

TfrmStampaCat_Camere::TfrmStampaCat_Camere(const AppContext& context, QWidget* cardWindow)
    : PrintWindow(context, cardWindow, QStringLiteral(" Stampa scheda"), QStringLiteral("Stampa"))
    , m_report(Layouts::card())
    , m_cardWindow(cardWindow)
    , m_imgLogo(new ImageView(panel(), QStringLiteral("imgLogo"), {18, 18, 297, 184}))
    , m_imgTemp(new ImageView(panel(), QStringLiteral("imgTemp"), {18, 18, 297, 184}))
{
    setObjectName(QStringLiteral("frmStampaCat_Camere"));
    new SvgPicture(panel(), QStringLiteral("imgLogo02"), QStringLiteral(":/printing/stampa_documento.svg"),
                   {23, 30, 315, 195});
    // Hidden holders of the photo to print and of the picture printed when there is none.
    m_imgLogo->hide();
    m_imgTemp->hide();
    m_imgTemp->setImage(Layouts::picture(QStringLiteral(":/printing/euro_grande.svg"), {297 * 2, 184 * 2}));
}

TfrmStampaCat_Camere::~TfrmStampaCat_Camere() = default;

const QStringList& TfrmStampaCat_Camere::CardFields()
{
    static const QStringList fields = {
        QStringLiteral("txtNome"),     QStringLiteral("txtCategoria"), QStringLiteral("txtProduttore"),
        QStringLiteral("txtComposizione"), QStringLiteral("txtVersioni"), QStringLiteral("txtMateriali"),
        QStringLiteral("txtMisure"),   QStringLiteral("txtTempi"),     QStringLiteral("txtServizi"),
        QStringLiteral("txtSpese"),    QStringLiteral("txtNote"),      QStringLiteral("txtPrezzo"),
    };
    return fields;
}

void TfrmStampaCat_Camere::showEvent(QShowEvent* event)
{
    // The photo as the card window shows it now; the fallback when it shows none.
    const QImage photo = PrintSource::image(m_cardWindow, QStringLiteral("imgFoto"));
    m_imgLogo->setImage(photo.isNull() ? m_imgTemp->image() : photo);
    PrintWindow::showEvent(event);
}

void TfrmStampaCat_Camere::fill(const QDateTime& when)
{
    m_report->Pages(1)->Orientation = QPageLayout::Portrait;
    if (m_imgLogo->image().isNull()) // printed without being shown
        m_imgLogo->setImage(PrintSource::image(m_cardWindow, QStringLiteral("imgFoto")));
    if (m_imgLogo->image().isNull())
        m_imgLogo->setImage(m_imgTemp->image());
    m_report->find<TPictureView>(QStringLiteral("imgLogo"))->setPicture(m_imgLogo->image());
    for (const QString& name : CardFields())
        m_report->find<TMemoView>(name)->setText(PrintSource::text(m_cardWindow, name));
    m_report->find<TMemoView>(QStringLiteral("txtCalce"))->setText(Formats::printStamp(when));
    m_report->PrepareReport(true);
}

void TfrmStampaCat_Camere::btnStampaClick()
{
    fill(QDateTime::currentDateTime());
    reportHost().Print(*m_report);
}
