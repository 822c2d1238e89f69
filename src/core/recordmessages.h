#pragma once

#include <QString>

// What the card window and the page editor tell the user about the record file they work
// on, in the same words for both where the program says the same thing.
namespace RecordMessages {

// What a record window works on: a card of the archive, or a page of a catalogue. The
// messages name it as the user knows it.
enum class Subject { Card, Page };

// The archive or a catalogue of the program folder cannot be read or written.
inline const QString Access =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// An arrow in a file without records (the page editor says it in the archive's words too).
inline const QString Empty = QStringLiteral("L'archivio non contiene nessuna scheda.");

// A save that added a new record, and one that wrote over the record on show.
inline const QString Appended = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
inline const QString Overwritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The archive or catalogue stayed locked by another workstation for longer than the
// program waits; nothing was read or written.
QString busy(Subject subject);

// The two questions asked when the card or page being saved was saved by another
// workstation after this window showed it.
QString saveOverQuestion(Subject subject);
QString showTheirsQuestion(Subject subject);

} // namespace RecordMessages
