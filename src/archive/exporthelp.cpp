/*
 * Builds the context help of the export window as a HelpTopic made of one title and three
 * paragraphs, all fixed literals. Each call returns a new value built from the same text, and the
 * export window's help button passes it straight to HelpWindow::showTopic.
 */
#include "exporthelp.h"

namespace ExportHelp {

HelpTopic topic()
{
    // The title comes first, then the paragraphs in the order they are listed here.
    return {QStringLiteral("Esportazione catalogo beni di arredo in Microsoft Excel"),
            {
                QStringLiteral("Il pulsante Esporta archivio consente di esportare l'archivio dei beni di arredo in "
                               "un foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi "
                               "software in grado di gestire i file in formato XLS (ad esempio, con Open Office, "
                               "Libre Office o Microsoft Office)."),
                QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                               "sull'icona di Excel. Il file XLS viene creato immediatamente e può essere aperto "
                               "subito rispondendo Sì alla domanda che compare al termine dell'esportazione."),
                QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli "
                               "un nome qualsiasi."),
            }};
}

} // namespace ExportHelp
