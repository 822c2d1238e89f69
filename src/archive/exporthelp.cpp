#include "exporthelp.h"

namespace ExportHelp {

HelpTopic topic()
{
    return HelpTopic{
        QStringLiteral("Esportazione catalogo beni di arredo in Microsoft Excel"),
        {
            QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio dei beni di arredo in un "
                           "foglio di lavoro di Microsoft Excel. Il file ottenuto si apre con qualsiasi programma in "
                           "grado di gestire i file XLS."),
            QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                           "sull'icona di Excel. Il file viene creato immediatamente e si può aprire subito "
                           "rispondendo sì alla domanda che segue."),
            QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un "
                           "nome qualsiasi."),
        },
    };
}

} // namespace ExportHelp
