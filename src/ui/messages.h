#pragma once

#include <QString>

// Texts that several windows show in the same words.
namespace Messages {

// The archive or a catalogue of the program folder cannot be read or written.
inline const QString ArchiveAccess =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

} // namespace Messages
