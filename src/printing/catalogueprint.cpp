#include "catalogueprint.h"

#include "printing/printsource.h"
#include "report/report.h"

#include <QPageLayout>


namespace CataloguePrint {

void fill(TReport& report, const QWidget* editor)
{
    report.Pages(1)->Orientation = QPageLayout::Portrait;
    const QString catalogue = PrintSource::text(editor, QStringLiteral("lblNome"));
    for (int slot = 0; slot < 8; ++slot) {
        const QString x(QChar(u'A' + slot));
        const QString photo = QStringLiteral("imgFoto_") + x;
        report.find<TPictureView>(photo)->setPicture(PrintSource::image(editor, photo));
        report.find<TMemoView>(QStringLiteral("txtNome"))->setText(catalogue);
        for (const char* field : {"txtNome_", "txtUM_", "txtCaratteristiche_", "txtCodice_", "txtPrezzo_"}) {
            const QString name = QString::fromLatin1(field) + x;
            report.find<TMemoView>(name)->setText(PrintSource::text(editor, name));
        }
    }
    report.find<TMemoView>(QStringLiteral("txtPagina"))
        ->setText(PrintSource::text(editor, QStringLiteral("lblPosizione")));
    report.PrepareReport(true);
}

} // namespace CataloguePrint
