#pragma once

// Catalogues on disk as the page editor leaves them, for the tests of the whole catalogue's
// print, PDF and command line.

#include "core/paginacatalogo.h"
#include "core/programfolder.h"
#include "core/slotphotostore.h"

#include "testfolder.h"

#include <QColor>
#include <QFile>
#include <QImage>

namespace TestCatalogue {

inline const QStringList Items = {QStringLiteral("Divano Aurora"),   QStringLiteral("Poltrona Brera"),
                                  QStringLiteral("Tavolo Ciliegio"), QStringLiteral("Sedia Dora"),
                                  QStringLiteral("Letto Elba"),      QStringLiteral("Armadio Faggio"),
                                  QStringLiteral("Comò Garda"),      QStringLiteral("Libreria Isola")};

// The item in `slot` (0 to 7) of page `page`: its name says both, "Sedia Dora 12".
inline QString item(int page, int slot) { return QStringLiteral("%1 %2").arg(Items[slot]).arg(page); }

inline TPaginaCatalogo page(int number)
{
    TPaginaCatalogo content;
    for (int slot = 0; slot < TPaginaCatalogo::SlotCount; ++slot) {
        TRiquadro& r = content.riquadri[slot];
        r[TRiquadro::Nome] = item(number, slot);
        r[TRiquadro::UM] = QStringLiteral("Noce canaletto");
        r[TRiquadro::Caratteristiche] = QStringLiteral("Consegna in 30 giorni");
        r[TRiquadro::Codice] = QStringLiteral("CT-%1%2").arg(number).arg(TPaginaCatalogo::slotLetter(slot));
        r[TRiquadro::Prezzo] = QStringLiteral("€ %1,00").arg(100 * number + slot);
    }
    return content;
}

// A colour of its own for each slot of each page, far from the placeholder's greys.
inline QColor photoColour(int page, int slot) { return QColor::fromHsv((page * 37 + slot * 45) % 360, 220, 230); }

// The catalogue `name` with `pages` pages; with `photos`, each slot's stored photo too.
inline void write(const TestFolder& folder, const QString& name, int pages, bool photos = true)
{
    QByteArray records;
    for (int number = 1; number <= pages; ++number)
        records += page(number).encode();
    folder.write(name + QStringLiteral(".cat"), records);
    if (!photos)
        return;
    for (int number = 1; number <= pages; ++number) {
        for (int slot = 0; slot < TPaginaCatalogo::SlotCount; ++slot) {
            QImage picture(SlotPhotoStore::StoredSize, QImage::Format_RGB32);
            picture.fill(photoColour(number, slot));
            folder.write(QStringLiteral("Foto_Arredi/%1_Foto_%2_%3.jpg")
                             .arg(name, TPaginaCatalogo::slotLetter(slot))
                             .arg(number),
                         TestImages::jpeg(picture));
        }
    }
}

} // namespace TestCatalogue
