#include "sharedfolder.h"

#include "desktopservices.h"

namespace SharedFolder {

const QString BusyMessage =
    QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione di lavoro e l'operazione non è stata "
                   "eseguita.\n\nRiprovare tra qualche istante.");
const QString SaveOverQuestion =
    QStringLiteral("Attenzione: questa scheda è stata modificata da un'altra postazione di lavoro dopo essere stata "
                   "visualizzata qui.\n\nSalvare comunque questa versione al posto di quella dell'altra postazione?");
const QString ShowTheirsQuestion =
    QStringLiteral("Visualizzare la versione salvata dall'altra postazione di lavoro?\n\nLe modifiche fatte qui "
                   "andranno perse. Rispondendo No la scheda resta com'è e non viene salvato nulla.");

Choice askAboutChange(DesktopServices& desktop, QWidget* parent)
{
    if (desktop.question(parent, SaveOverQuestion))
        return Choice::SaveOver;
    if (desktop.question(parent, ShowTheirsQuestion))
        return Choice::ShowTheirs;
    return Choice::Cancel;
}

} // namespace SharedFolder
