/*
 * Supplies the two help topics of the catalogue windows. Each is a title with Italian paragraphs,
 * built afresh as a HelpTopic value on each call. The text names buttons and labels that the
 * windows show, so it has to follow them whenever they are renamed.
 */
#include "cataloguehelp.h"

namespace CatalogueHelp {

// Covers the start screen, where catalogue files are kept and how to back them up by copying the
// program folder, creating a catalogue, opening one, and the trash, print and PDF icons of the
// open window.
HelpTopic filesTopic()
{
    // The labels quoted here (Crea nuovo catalogo, Apri catalogo esistente, Applica e chiudi and
    // Apri archivio) match the button captions and messages of CreateCatalogueWindow and
    // OpenCatalogueWindow. The CAT extension matches the ".cat" suffix the create window gives the
    // file. The two places a deleted catalogue can go, the desktop trash or the Cestino folder,
    // match the two success messages of the open window.
    return {QStringLiteral("Creazione e apertura cataloghi"),
            {
                QStringLiteral("La schermata di partenza di Velmora permette di creare un nuovo catalogo di mobili e "
                               "beni di arredo o di gestire un catalogo esistente. Il primo passo consiste nel "
                               "premere il pulsante dell'ambiente di lavoro desiderato: Crea nuovo catalogo oppure "
                               "Apri catalogo esistente."),
                QStringLiteral("Il fatto che tutti i file degli archivi sono posizionati nella cartella di "
                               "installazione del programma rende molto semplice realizzare una copia di sicurezza "
                               "dei cataloghi creati. Basta copiare l'intera cartella del programma su un disco "
                               "esterno o su una chiavetta USB; per ripristinare i dati è sufficiente sovrascrivere "
                               "la cartella di installazione con la copia di sicurezza."),
                QStringLiteral("Per generare un nuovo catalogo di arredamenti bisogna fare clic sul pulsante Crea "
                               "nuovo catalogo, indicarne il nome per esteso nell'apposito campo di testo presente "
                               "nella schermata che appare e confermare l'operazione servendosi del pulsante in "
                               "calce."),
                QStringLiteral("Quando si crea un nuovo catalogo si genera un file di archivio nella cartella del "
                               "programma caratterizzato dall'estensione CAT. Ogni catalogo può contenere un numero "
                               "qualsiasi di pagine con foto e commenti: conviene quindi assegnargli un nome "
                               "completo, che contenga parole chiave sul tipo di ambiente o di bene di arredo che "
                               "raccoglie, ad esempio \"Camere da letto in legno massello\"."),
                QStringLiteral("Una volta indicato il nome del catalogo nell'apposita casella di testo, l'utente "
                               "dovrà confermare l'operazione premendo il pulsante Applica e chiudi. Tornati alla "
                               "schermata di partenza, il pulsante Apri catalogo esistente mostra l'elenco di tutti "
                               "i cataloghi creati: basta selezionare quello desiderato e premere Apri archivio."),
                QStringLiteral("L'icona del cestino consente di eliminare il catalogo di arredamenti selezionato. "
                               "Il catalogo eliminato viene spostato nel cestino del desktop (oppure, dove il "
                               "cestino non è disponibile, nella cartella Cestino della cartella dei dati), dal "
                               "quale può essere recuperato. Le icone accanto al cestino lavorano sull'intero "
                               "catalogo selezionato: la stampante lo stampa tutto, una pagina dopo l'altra, e "
                               "l'icona PDF lo salva in un unico file PDF."),
            }};
}

// Covers the page editor: eight slots per page, importing slot data from the goods archive,
// creating and saving pages, who the catalogue is for, the preview and print of a single page, and
// the whole-catalogue print and PDF with their optional index and progress strip.
HelpTopic pagesTopic()
{
    // Nuovo, Salva, Anteprima, Stampa and Interrompi are named here as button captions of the page
    // editor and of the whole-catalogue work. A renamed caption needs the same change in these
    // paragraphs.
    return {QStringLiteral("App Catalogo Arredi"),
            {
                QStringLiteral("L'app Catalogo Arredi mette a disposizione un ambiente in cui è possibile compilare, "
                               "stampare e archiviare le singole pagine del catalogo degli arredamenti, ciascuna "
                               "contenente i dati e le foto di otto mobili, beni di arredo, camere, camerette, "
                               "soggiorni, cucine, bagni, eccetera. In ciascun riquadro il nome del bene di arredo "
                               "compare a caratteri grandi a destra della foto, seguito dagli altri campi: le due "
                               "righe di descrizione, il codice e il prezzo."),
                QStringLiteral("L'utente del software può decidere di compilare questi campi sul momento oppure di "
                               "importare i dati dall'archivio dei beni di arredo, se precedentemente compilato. I "
                               "pulsanti con la freccia verde presenti in ciascuno degli otto riquadri permettono "
                               "di importare dall'archivio il nome, la foto, la composizione, le misure, il prezzo "
                               "e le note del bene di arredo scelto."),
                QStringLiteral("Per creare una pagina del catalogo degli arredamenti, basta premere il pulsante "
                               "Nuovo, caricare le foto dei beni di arredo nei riquadri riservati, inserire le "
                               "relative informazioni nei campi di testo e fare clic su Salva. Per modificare una "
                               "pagina già salvata, basta raggiungerla con le frecce di scorrimento, apportare le "
                               "modifiche desiderate e premere di nuovo Salva."),
                QStringLiteral("Il catalogo degli arredamenti è pensato per organizzare e presentare nel modo più "
                               "efficace le collezioni di mobili: i produttori possono preparare i cataloghi "
                               "stagionali da inviare ai rivenditori, gli showroom le proposte da sottoporre ai "
                               "clienti, gli interior designer le soluzioni studiate per i propri committenti e gli "
                               "agenti commerciali cataloghi sempre aggiornati da mostrare durante le visite."),
                QStringLiteral("Premendo il pulsante Anteprima si può visualizzare l'anteprima di stampa della pagina "
                               "del catalogo degli arredamenti su cui si sta lavorando. La pagina è impaginata per un "
                               "foglio A4, con gli otto riquadri di foto e descrizioni, il nome del catalogo in alto "
                               "e, in calce, il numero della pagina, che corrisponde alla sua posizione nel file del "
                               "catalogo. Il pulsante Stampa, invece, invia la pagina direttamente alla stampante. "
                               "Le due icone a destra del nome del catalogo lavorano sull'intero catalogo, così come "
                               "è salvato: la prima stampa tutte le pagine in un'unica stampa, la seconda le salva "
                               "in un solo file PDF da inviare ai clienti, che il programma propone poi di aprire. "
                               "In fondo si può aggiungere l'indice degli articoli, con i nomi in ordine alfabetico "
                               "e il numero della pagina; per un catalogo lungo una striscia mostra le pagine già "
                               "pronte e il pulsante Interrompi, che annulla il lavoro senza lasciare file."),
            }};
}

} // namespace CatalogueHelp
