/*
 * Turns the first empty field that SaveRules reports on a card or page into a MissingField
 * carrying the message the editor shows. When nothing is missing, the result is nullopt.
 */
#include "recordkinds.h"

#include "core/saverules.h"

std::optional<MissingField> RecordKind<TSchedaArredo>::missing(const TSchedaArredo& card)
{
    const auto field = SaveRules::missingOnCard(card);
    if (!field)
        return std::nullopt;
    // Any field other than Nome is named as the price.
    const QString what = *field == TSchedaArredo::Nome ? QStringLiteral("il nome") : QStringLiteral("il prezzo");
    return MissingField{
        *field,
        QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare %1 dell'arredo.").arg(what)};
}

std::optional<MissingField> RecordKind<TPaginaCatalogo>::missing(const TPaginaCatalogo& page)
{
    const auto field = SaveRules::missingOnPage(page);
    if (!field)
        return std::nullopt;
    return MissingField{*field, QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario compilare i "
                                               "campi riguardanti il bene di arredo che appare in cima alla pagina.")};
}
