/*
 * Holds, word for word, the messages the catalogue windows show, so tests can compare dialog text
 * exactly. They are grouped into namespaces for the page editor, the catalogue list when opening
 * or deleting, and the new-catalogue window. Each is an inline const QString, so every file that
 * includes the header shares one object per text. The line breaks are part of the text and must
 * match exactly, including \r\n pairs and the \n\r\n\r order in AccessFailed.
 */
#pragma once

#include <QString>

// What the catalogue windows tell the user, word for word.

// The page editor.
namespace PageTexts {

// Same text as AccessMessage in the shared-archive test, separators included.
inline const QString AccessFailed =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
                   "privilegi di scrittura nella cartella di installazione del programma.");
inline const QString NoPages = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString SlotAIncomplete =
    QStringLiteral("Attenzione: per salvare la scheda è necessario compilare i campi riguardanti il bene di arredo che "
                   "appare in cima alla pagina.");
inline const QString Inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString Updated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString PhotoDialogTitle = QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap.");

} // namespace PageTexts

// The list of catalogues, when opening or deleting one.
namespace OpenTexts {

inline const QString ListEmpty = QStringLiteral("Attenzione: l'elenco non contiene nessun catalogo.");
inline const QString SelectToOpen =
    QStringLiteral("Attenzione: selezionare il catalogo dall'elenco prima di premere il pulsante Apri archivio.");
inline const QString SelectToDelete = QStringLiteral(
    "Attenzione: selezionare dall'elenco il catalogo da eliminare prima di fare clic sull'icona del cestino.");
// The question asked before a delete. It promises the file can be recovered from the recycle bin.
inline const QString ConfirmDelete =
    QStringLiteral("Si sta per eliminare il catalogo selezionato. Il file sarà spostato nel cestino, dal quale potrà "
                   "essere recuperato.\r\n\r\nSi conferma l'eliminazione dell'archivio?");
// Deleted and DeletedToFolder are the two success texts: one for the recycle bin, one for a
// Cestino folder inside the data folder.
inline const QString Deleted = QStringLiteral(
    "Il catalogo è stato eliminato con successo: il file è nel cestino, dal quale potrà essere recuperato.");
inline const QString DeletedToFolder =
    QStringLiteral("Il catalogo è stato eliminato con successo: il file è nella cartella Cestino della cartella dei "
                   "dati, dalla quale potrà essere recuperato.");
// Failure text; it states that the catalogue stays in the list.
inline const QString DeleteFailed =
    QStringLiteral("Attenzione: non è stato possibile eliminare il catalogo selezionato.\r\n\r\n"
                   "Il file potrebbe essere in uso da un altro programma oppure protetto contro la scrittura: "
                   "il catalogo resta nell'elenco.");

} // namespace OpenTexts

// The new catalogue window.
namespace CreateTexts {

inline const QString NameMissing =
    QStringLiteral("Attenzione: per creare l'archivio è necessario indicare il nome del nuovo catalogo.");
inline const QString NameTaken =
    QStringLiteral("Attenzione: il nome del catalogo indicato è già stato utilizzato in precedenza.\r\n\r\n"
                   "Inserire un nome diverso oppure, se si desidera aprire un catalogo già creato, premere il "
                   "pulsante Apri catalogo esistente.");
// The backslashes are C++ escapes, so the user sees a lone double quote and a lone backslash among
// the refused characters.
inline const QString NameRefused =
    QStringLiteral("Attenzione: il nome indicato non può essere usato come nome del file del catalogo.\r\n\r\n"
                   "Il nome non deve contenere i caratteri \" * / : < > ? \\ né caratteri di controllo, non può "
                   "essere formato da soli punti e deve essere più breve.");
inline const QString CreateFailed =
    QStringLiteral("Attenzione: il sistema non ha permesso di creare il file del nuovo catalogo.\r\n\r\n"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                   "programma.");
// Success text for creation. It says the new catalogue can now be seen in the list of existing
// ones.
inline const QString Created =
    QStringLiteral("Il file di archivio relativo al nuovo catalogo è stato creato con successo.\r\n\r\n"
                   "E' ora possibile visualizzarlo nell'elenco dei cataloghi esistenti.");

} // namespace CreateTexts
