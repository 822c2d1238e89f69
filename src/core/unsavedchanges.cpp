#include "unsavedchanges.h"

#include "core/pricerule.h"

namespace UnsavedChanges {

QString question(RecordMessages::Subject subject)
{
    const QString record = subject == RecordMessages::Subject::Card ? QStringLiteral("alla scheda corrente")
                                                                    : QStringLiteral("alla pagina corrente");
    return QStringLiteral("Le modifiche %1 non sono state salvate. Salvarle ora?").arg(record);
}

template <> TSchedaArredo blank<TSchedaArredo>()
{
    TSchedaArredo card;
    card[TSchedaArredo::Prezzo] = PriceRule::Empty;
    card[TSchedaArredo::Offerta] = TSchedaArredo::NotOnOffer;
    return card;
}

template <> TPaginaCatalogo blank<TPaginaCatalogo>() { return {}; }

} // namespace UnsavedChanges
