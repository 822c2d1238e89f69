/*
 * Holds the start screen's help as lists of Italian paragraphs, one function per chapter, and each
 * function builds its list afresh on every call. topic() joins them in a fixed order: the opening
 * paragraphs, the catalogue files and pages topics, the archive paragraphs, the closing paragraphs
 * and the safety chapter. networkParagraphs is not part of topic(). The paragraphs name
 * command-line options, icons and behaviours of the program, so a change to any of these must be
 * matched here.
 */
#include "starthelp.h"

#include "archive/archivehelp.h"
#include "catalogue/cataloguehelp.h"

namespace StartHelp {

// Two paragraphs: what the program is for and who uses it, then three numbered examples of use.
QStringList openingParagraphs()
{
    QStringList p;
    // Says catalogue pages hold up to eight articles each; keep this in step with the catalogue
    // pages.
    p << QStringLiteral("Velmora è un software pensato per chi opera nel mondo dell'arredamento (produttori, "
                        "rivenditori, interior designer, showroom e agenti commerciali) composto da app "
                        "interconnesse che lavorano in sinergia per semplificare la gestione e la presentazione dei "
                        "beni di arredo. Una delle app permette di archiviare i mobili e i beni di arredo con "
                        "descrizioni, misure, materiali, prezzi e fotografie; le altre consentono di creare e "
                        "gestire cataloghi le cui pagine contengono fino a otto articoli ciascuna, importati "
                        "dall'archivio oppure inseriti direttamente.");
    p << QStringLiteral("Questo software può essere di enorme utilità in diverse circostanze. Ecco alcuni esempi: "
                        "1) un negozio di arredamento può preparare ogni mese un catalogo con i nuovi arrivi da "
                        "consegnare ai clienti; 2) un interior designer può realizzare in pochi minuti un catalogo "
                        "personalizzato con le soluzioni pensate per un cliente; 3) un agente di commercio può "
                        "stampare, prima di ogni visita, un catalogo sempre aggiornato dei prodotti che "
                        "rappresenta.");
    return p;
}

// Four paragraphs: portable use, access password, local network use and a closing summary. They
// follow the catalogue and archive chapters in topic().
QStringList closingParagraphs()
{
    QStringList p;
    // Points to the backup icon of the start screen, the imgCopia button in StartScreen.
    p << QStringLiteral("Velmora può essere utilizzato anche su chiavetta USB. Basta copiare la cartella del "
                        "programma sulla chiavetta e fare doppio clic sul file del programma per avviarlo. Per "
                        "una copia di sicurezza di tutti gli archivi in un solo file basta l'icona Copia di "
                        "sicurezza della schermata di partenza.");
    // States the password rules and the password for first access after each installation. Keep it
    // in step with the program's password handling.
    p << QStringLiteral("Conformemente alla normativa sulla privacy, l'accesso al software è protetto da una "
                        "password che deve essere costituita da almeno otto caratteri e che può essere cambiata "
                        "dall'utente autorizzato tutte le volte che desidera. Per il primo accesso al programma e "
                        "dopo ogni installazione, bisogna utilizzare la parola chiave \"chiaveiniziale\" (scritta "
                        "senza le virgolette).");
    // Introduces the --cartella option and shared work. The detailed network chapter is
    // networkParagraphs, which topic() leaves out.
    p << QStringLiteral("Il software può essere utilizzato anche in una rete locale se si ha necessità di "
                        "condividere gli archivi fra più postazioni di lavoro. Basta avviare il programma su ogni "
                        "postazione indicando la stessa cartella condivisa del server dell'ufficio con l'opzione "
                        "--cartella. Più postazioni possono lavorare insieme sugli stessi "
                        "archivi e cataloghi senza perdere nulla: le schede e le pagine aggiunte da postazioni "
                        "diverse non si sovrappongono mai, e chi salva una scheda o una pagina modificata nel "
                        "frattempo da un'altra postazione può scegliere se salvare la propria versione o "
                        "visualizzare quella dell'altra postazione.");
    // Closing summary; it carries no instructions.
    p << QStringLiteral("Velmora è quindi lo strumento ideale per tutti i produttori e rivenditori di mobili che "
                        "desiderano avere a portata di mano cataloghi cartacei con foto e informazioni sui singoli "
                        "beni di arredo. L'utente resterà piacevolmente sorpreso nel constatare quanto poco tempo "
                        "serve per imparare a utilizzare il programma.");
    return p;
}

// Four paragraphs for the network chapter: preparing the share, file locks, conflicting saves and
// archives held by another workstation.
QStringList networkParagraphs()
{
    QStringList p;
    // Names the --cartella option and an environment variable. Both names must match what the
    // program actually reads at start.
    p << QStringLiteral("Per preparare la condivisione, creare sul server dell'ufficio una cartella condivisa (ad "
                        "esempio con Samba o NFS) accessibile in lettura e scrittura da tutte le postazioni, e "
                        "copiarvi la cartella dei dati di una postazione se gli archivi esistono già. Su ogni "
                        "postazione collegare la cartella condivisa e avviare il programma con l'opzione "
                        "--cartella seguita dal percorso della cartella condivisa, ad esempio velmora --cartella "
                        "/mnt/arredi (in alternativa si può impostare la variabile d'ambiente VELMORA_CARTELLA): "
                        "tutte le postazioni usano così gli stessi archivi, cataloghi, foto e allegati.");
    // Asks for the share to keep file locks. When they are missing, StartScreen::shareWarning is
    // the code that warns at start.
    p << QStringLiteral("Le postazioni si coordinano con i blocchi dei file che il server gestisce: la condivisione "
                        "deve lasciarli attivi, come avviene con le impostazioni normali di Samba e di NFS versione 4 "
                        "(non collegarla con le opzioni nobrl o nolock). Ogni salvataggio blocca l'archivio o il "
                        "catalogo soltanto per il tempo della scrittura, e ogni lettura attende che la scrittura "
                        "sia terminata, così nessuna postazione legge mai una scheda scritta a metà.");
    // Describes the two questions asked on a conflicting save: first whether to overwrite the
    // other version, then whether to view it. The text must follow the order of those questions.
    p << QStringLiteral("Se si salva una scheda o una pagina che un'altra postazione ha modificato dopo che è stata "
                        "visualizzata, il programma non la sovrascrive senza chiedere: domanda prima se salvare "
                        "comunque la propria versione al posto di quella dell'altra postazione; rispondendo No, "
                        "domanda se visualizzare la versione dell'altra postazione. Rispondendo No anche alla "
                        "seconda domanda non viene salvato nulla e la scheda resta com'è.");
    // Describes the wait on an archive held by another workstation and the release of locks when a
    // program or workstation stops.
    p << QStringLiteral("Se un archivio resta in uso da un'altra postazione per più di qualche secondo, il "
                        "programma lo segnala e non esegue l'operazione: basta riprovare poco dopo. Un programma che "
                        "si blocca o viene chiuso a forza non lascia bloccati gli archivi delle altre postazioni; "
                        "se una postazione si spegne di colpo o perde il collegamento alla rete, il server libera i "
                        "suoi blocchi non appena si accorge della sua assenza.");
    return p;
}

// Four paragraphs for the safety chapter: backup, restore, automatic daily copies, and the trash
// with protected saves.
QStringList safetyParagraphs()
{
    QStringList p;
    // Places the backup icon at the top right, which matches imgCopia in StartScreen. It also
    // gives the --copia-di-sicurezza command form.
    p << QStringLiteral("L'icona Copia di sicurezza della schermata di partenza (la freccia verso il basso, in alto a "
                        "destra) salva in un unico file ZIP tutta la cartella dei dati: l'archivio, i cataloghi, le "
                        "foto, i documenti allegati, la password e l'esportazione. Il file contiene anche l'elenco "
                        "dei file con le loro impronte di controllo, e prima di annunciare \"Copia di sicurezza "
                        "completata\" il programma lo rilegge per intero e ne verifica ogni dato. I salvataggi delle "
                        "altre postazioni vengono attesi, così la copia non contiene mai una scheda scritta a metà. "
                        "Con cartelle grandi una barra mostra l'avanzamento e il pulsante Interrompi ferma il lavoro "
                        "senza lasciare file incompleti. La copia si può fare anche senza aprire finestre, ad esempio "
                        "ogni notte, con il comando velmora --cartella <cartella> --copia-di-sicurezza <file.zip>.");
    // Places the restore icon next to the backup icon, which matches imgRipristina. It states that
    // a restore is refused while another workstation has the folder open; StartScreen passes its
    // use object to the restore for this. It also gives the --ripristina command form.
    p << QStringLiteral("L'icona Ripristina, accanto, riporta la cartella dei dati allo stato di una copia di "
                        "sicurezza, dopo una domanda di conferma. Prima di cambiare qualsiasi file il programma "
                        "controlla tutta la copia (l'elenco, le impronte di controllo, i nomi dei file, la versione "
                        "del programma che l'ha creata e lo spazio libero) e conserva lo stato attuale fra le copie "
                        "automatiche: una copia danneggiata, incompleta o estranea viene rifiutata senza modificare "
                        "nulla. Il ripristino non è possibile mentre Velmora è aperto su un'altra postazione che usa "
                        "la stessa cartella. Dalla riga di comando: velmora --cartella <cartella> --ripristina "
                        "<file.zip>; al posto del file ZIP si può indicare anche una cartella delle copie "
                        "automatiche.");
    // Describes the daily copy that StartChores takes in the background at each start, and its
    // rule of seven daily and four weekly copies.
    p << QStringLiteral("Al primo avvio di ogni giorno Velmora copia in sottofondo la cartella dei dati nella "
                        "cartella personale dell'utente (~/.local/share/velmora/copie), anche quando i dati si "
                        "trovano sul server dell'ufficio. I file non modificati dal giorno precedente non occupano "
                        "altro spazio. Restano le copie degli ultimi sette giorni e una copia per ciascuna delle "
                        "quattro settimane precedenti; se lo spazio libero non basta, la copia del giorno viene "
                        "saltata e annotata nel file NOTA.txt della stessa cartella.");
    // The last sentence refers to the start screen's warning about a share mounted without locks,
    // raised in StartScreen::showEvent.
    p << QStringLiteral("Un catalogo eliminato finisce nel cestino del desktop, dal quale il gestore dei file lo può "
                        "ripristinare; dove il cestino non è disponibile, il programma lo conserva nella cartella "
                        "Cestino della cartella dei dati. Il salvataggio di una scheda o di una pagina modificata è "
                        "protetto dalle interruzioni: se il computer si spegne o la rete cade durante la scrittura, "
                        "alla successiva apertura il programma rimette la versione precedente, mai una scheda "
                        "mescolata. Se la cartella condivisa è collegata senza i blocchi dei file (opzioni nobrl o "
                        "nolock), la schermata di partenza lo segnala a ogni avvio.");
    return p;
}

// The start screen's single help topic: its own paragraphs around the chapters of the catalogue
// and archive windows.
HelpTopic topic()
{
    QStringList p = openingParagraphs();
    p << CatalogueHelp::filesTopic().paragraphs;
    p << CatalogueHelp::pagesTopic().paragraphs;
    // The `true` argument is passed to ArchiveHelp as given.
    p << ArchiveHelp::paragraphs(true);
    p << closingParagraphs();
    p << safetyParagraphs();
    // The title and the paragraphs in the order they were appended above.
    return {QStringLiteral("Uno sguardo a Velmora"), p};
}

} // namespace StartHelp
