/*
 * Holds the Italian text of the archive help as nine paragraphs in reading order. The start
 * screen's overview and the card window's help share this one text, so a change here shows in
 * both. The two uses differ only in the last paragraph, which ends with a full stop only when the
 * caller asks for one. topic pairs the title with the paragraphs and leaves out that full stop.
 */
#include "archivehelp.h"

namespace ArchiveHelp {

// Rebuilds the list on every call; each string added is one paragraph, and the order of the
// additions is the order in which they are shown.
QStringList paragraphs(bool closingFullStop)
{
    QStringList p;
    // Adjacent literals join into a single string at compile time, so breaking the text over
    // several source lines adds no line break or space; each fragment must end with its own
    // trailing space.
    p << QStringLiteral("L'app Archivio Beni di Arredo consente di gestire un archivio fotografico dei mobili in "
                        "vendita da mostrare ai clienti. Ogni scheda può descrivere un singolo mobile oppure "
                        "un'intera camera o composizione di arredi di qualsiasi genere, e i suoi dati, insieme "
                        "alla foto, possono essere importati nelle pagine dei cataloghi.");
    p << QStringLiteral("Ciascun bene di arredo è descritto dal nome con cui compare nel catalogo del fornitore, "
                        "dalla categoria, dal produttore, dalla composizione, dalle versioni disponibili, dai "
                        "materiali, dalle misure, dai tempi di consegna, dai servizi compresi nell'acquisto, dal "
                        "prezzo di listino e da una fotografia.");
    p << QStringLiteral("Il campo \"Note\" consente di registrare qualsiasi informazione aggiuntiva utile per "
                        "identificare il mobile o arredamento in archivio tramite l'avanzata funzione di ricerca "
                        "messa a disposizione dal programma. Ad esempio, si può annotare che il mobile è "
                        "disponibile anche in rovere sbiancato, oppure che si tratta di un pezzo da esposizione "
                        "venduto a prezzo scontato.");
    // The steps described here (Nuovo, Salva, duplicating a card, the zoom icon, the arrows,
    // attachments) name controls of the card window, so renaming one of them there calls for the
    // same change in this text.
    p << QStringLiteral("Per inserire una nuova scheda, bisogna innanzitutto fare clic sull'icona Nuovo, compilare "
                        "i campi di testo che interessano, caricare una foto del bene di arredo e premere Salva. "
                        "Il programma conserva una propria copia della foto insieme alla scheda, per cui il file "
                        "originale può essere spostato o eliminato senza conseguenze. Per aggiornare una scheda, "
                        "basta visualizzarla, modificare i dati e premere di nuovo Salva.");
    p << QStringLiteral("Se si ha la necessità di inserire in archivio diverse foto riguardanti lo stesso mobile o "
                        "bene di arredo, dopo aver salvato la prima scheda è possibile duplicare i dati creando un "
                        "nuovo record. A questo punto basta caricare la nuova foto, adeguare i dati che cambiano e "
                        "salvare la nuova scheda.");
    p << QStringLiteral("La foto del mobile o bene di arredo presente in ciascuna scheda viene ridotta in scala "
                        "automaticamente per adeguarsi alle dimensioni del riquadro di anteprima. L'icona dello "
                        "zoom permette di visualizzarla a tutto schermo; ogni foto può inoltre essere salvata su "
                        "disco e le singole schede possono essere stampate insieme alla loro foto.");
    p << QStringLiteral("Per visualizzare una scheda registrata in precedenza, è possibile utilizzare le frecce per "
                        "lo scorrimento dei record oppure effettuare una ricerca in archivio. Le ricerche "
                        "funzionano anche con chiavi parziali, in qualsiasi campo, e possono combinare più campi "
                        "contemporaneamente.");
    p << QStringLiteral("E' possibile allegare file di qualsiasi genere alla scheda di ciascun mobile o "
                        "arredamento. Si può allegare, ad esempio, una presentazione di diapositive con altre foto "
                        "del mobile, la scheda tecnica del produttore o un listino aggiornato.");
    // The last paragraph is written without its final full stop so that the caller can decide
    // whether to add one.
    QString last = QStringLiteral("Ciascun archivio del catalogo dei mobili e beni di arredo può essere esportato in "
                                  "un file di Excel, che può essere aperto con qualsiasi software in grado di "
                                  "gestire i file XLS (ad esempio con Open Office, Libre Office o Microsoft Office)");
    // For example, paragraphs(true) ends "...Microsoft Office)." while paragraphs(false) ends
    // "...Microsoft Office)" with no full stop.
    if (closingFullStop)
        last += u'.';
    p << last;
    return p;
}

// The help topic takes the paragraphs without the closing full stop; only the start screen's
// overview asks for one.
HelpTopic topic() { return {QStringLiteral("App Archivio Beni di Arredo"), paragraphs(false)}; }

} // namespace ArchiveHelp
