/*
 * Builds the messages that differ between cards and pages only in one noun. Each function picks
 * its word from Subject and puts it into one fixed sentence.
 */
#include "recordmessages.h"

namespace RecordMessages {

QString busy(Subject subject)
{
    // Any Subject other than Card is named as the catalogue.
    const QString file = subject == Subject::Card ? QStringLiteral("l'archivio") : QStringLiteral("il catalogo");
    return QStringLiteral("Attenzione: %1 è in uso da un'altra postazione di lavoro e l'operazione non è stata "
                          "eseguita.\n\nRiprovare tra qualche istante.")
        .arg(file);
}

QString saveOverQuestion(Subject subject)
{
    // The noun comes without its article because the sentence already has "questa";
    // showTheirsQuestion puts the article into its own noun.
    const QString record = subject == Subject::Card ? QStringLiteral("scheda") : QStringLiteral("pagina");
    return QStringLiteral("Attenzione: questa %1 è stata modificata da un'altra postazione di lavoro dopo essere "
                          "stata visualizzata qui.\n\nSalvare comunque questa versione al posto di quella "
                          "dell'altra postazione?")
        .arg(record);
}

QString showTheirsQuestion(Subject subject)
{
    const QString record = subject == Subject::Card ? QStringLiteral("la scheda") : QStringLiteral("la pagina");
    return QStringLiteral("Visualizzare la versione salvata dall'altra postazione di lavoro?\n\nLe modifiche fatte "
                          "qui andranno perse. Rispondendo No %1 resta com'è e non viene salvato nulla.")
        .arg(record);
}

} // namespace RecordMessages
