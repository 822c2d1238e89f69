#include "catalogueprint.h"

#include "core/text.h"
#include "report/report.h"

#include <QPageLayout>

namespace CataloguePrint {

void fill(TReport& report, const CataloguePagePrintData& page)
{
    // Each slot memo's name before its letter, and the slot text it shows.
    static const struct {
        const char* memo;
        TRiquadro::Field field;
    } memos[] = {
        {"txtNome_", TRiquadro::Nome},
        {"txtUM_", TRiquadro::UM},
        {"txtCaratteristiche_", TRiquadro::Caratteristiche},
        {"txtCodice_", TRiquadro::Codice},
        {"txtPrezzo_", TRiquadro::Prezzo},
    };
    report.page(1)->Orientation = QPageLayout::Portrait;
    report.find<TMemoView>(QStringLiteral("txtNome"))->setText(Text::trimmed(page.catalogue));
    for (size_t slot = 0; slot < page.riquadri.size(); ++slot) {
        const QString x(QChar(u'A' + int(slot)));
        const CataloguePagePrintData::Slot& riquadro = page.riquadri[slot];
        report.find<TPictureView>(QStringLiteral("imgFoto_") + x)->setPicture(riquadro.picture);
        for (const auto& memo : memos)
            report.find<TMemoView>(QString::fromLatin1(memo.memo) + x)
                ->setText(Text::trimmed(riquadro.texts[memo.field]));
    }
    report.find<TMemoView>(QStringLiteral("txtPagina"))->setText(Text::trimmed(page.page));
    report.prepareReport(true);
}

} // namespace CataloguePrint
