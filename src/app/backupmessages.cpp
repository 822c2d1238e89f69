/*
 * Builds the Italian texts for backup and restore outcomes, each a fixed sentence with the
 * outcome's detail or a path filled in. Every restore failure except CannotReplace ends with the
 * same sentence saying nothing was changed. CannotReplace ends with the kept copy's path instead.
 */
#include "backupmessages.h"

#include <QDir>
#include <QFileInfo>

namespace BackupMessages {

namespace {

// Appended after the specific sentence of every restore failure except CannotReplace.
const QString NothingChanged = QStringLiteral("I dati della cartella non sono stati modificati.");

// Shows paths with the platform's separators, e.g. backslashes on Windows.
QString native(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

QString backupDone() { return QStringLiteral("Copia di sicurezza completata"); }

QString backupFailed(const BackupOutcome& outcome)
{
    // Only Stopped, Busy and CannotRead have their own text; every other problem gets the generic
    // write failure below.
    switch (outcome.problem) {
    case BackupProblem::Stopped:
        return QStringLiteral("Copia di sicurezza interrotta: non è stato scritto alcun file.");
    case BackupProblem::Busy:
        return QStringLiteral("Attenzione: l'archivio o un catalogo è bloccato da un'altra postazione che sta "
                              "salvando.\n\nRiprovare fra qualche istante. Non è stato scritto alcun file.");
    case BackupProblem::CannotRead:
        return QStringLiteral("Attenzione: non è possibile leggere un file della cartella dei dati:\n%1\n\nLa copia "
                              "di sicurezza non è stata scritta.")
            .arg(native(outcome.detail));
    default:
        return QStringLiteral("Attenzione: non è possibile scrivere la copia di sicurezza.\n\nVerificare che il "
                              "percorso scelto sia scrivibile e che il disco abbia spazio libero sufficiente. Non "
                              "è stato scritto alcun file.");
    }
}

QString restoreQuestion(const QString& zip)
{
    return QStringLiteral("Ripristinare la copia di sicurezza\n%1?\n\nTutti i dati attuali della cartella (archivio, "
                          "cataloghi, foto e documenti) saranno sostituiti da quelli della copia. Lo stato attuale "
                          "viene prima conservato in una copia automatica.")
        .arg(native(zip));
}

QString restoreDone(const QString& keptAs)
{
    // Names the folder holding the kept ZIP, not the ZIP itself: for /d/copie/x.zip it shows
    // /d/copie.
    return QStringLiteral("Ripristino completato.\n\nI dati precedenti sono conservati fra le copie automatiche, "
                          "nella cartella:\n%1")
        .arg(native(QFileInfo(keptAs).path()));
}

QString restoreFailed(const BackupOutcome& outcome, const QString& keptAs)
{
    switch (outcome.problem) {
    case BackupProblem::Stopped:
        return QStringLiteral("Ripristino interrotto. ") + NothingChanged;
    case BackupProblem::InUse:
        return QStringLiteral("Attenzione: la cartella dei dati è in uso su un'altra postazione (o in un'altra "
                              "finestra di Velmora).\n\nChiudere Velmora sulle altre postazioni e riprovare. ") +
               NothingChanged;
    case BackupProblem::CannotRead:
        return QStringLiteral("Attenzione: non è possibile leggere il file scelto. ") + NothingChanged;
    case BackupProblem::NotABackup:
        return QStringLiteral("Attenzione: il file scelto non è una copia di sicurezza di Velmora.\n\n") +
               NothingChanged;
    case BackupProblem::NewerVersion:
        return QStringLiteral("Attenzione: la copia di sicurezza è stata creata da una versione più recente di "
                              "Velmora (%1).\n\nAggiornare il programma prima di ripristinarla. ")
                   .arg(outcome.detail) +
               NothingChanged;
    case BackupProblem::UnsafeName:
        return QStringLiteral("Attenzione: la copia di sicurezza contiene un nome di file non ammesso (fuori dalla "
                              "cartella dei dati, un collegamento o un file non elencato):\n%1\n\n")
                   .arg(outcome.detail) +
               NothingChanged;
    case BackupProblem::Damaged:
        return QStringLiteral("Attenzione: la copia di sicurezza è danneggiata: un controllo dei dati non "
                              "corrisponde.\n\n") +
               NothingChanged;
    case BackupProblem::Incomplete:
        return QStringLiteral("Attenzione: nella copia di sicurezza manca un file del suo elenco:\n%1\n\n")
                   .arg(outcome.detail) +
               NothingChanged;
    case BackupProblem::NoSpace:
        return QStringLiteral("Attenzione: lo spazio libero nella cartella dei dati non basta per ripristinare la "
                              "copia di sicurezza.\n\n") +
               NothingChanged;
    case BackupProblem::CannotKeepCopy:
        return QStringLiteral("Attenzione: non è possibile conservare una copia dello stato attuale prima del "
                              "ripristino:\n%1\n\nVerificare lo spazio libero. ")
                   .arg(native(keptAs)) +
               NothingChanged;
    case BackupProblem::CannotReplace:
        return QStringLiteral("Attenzione: il ripristino non è stato completato: un file non può essere "
                              "sostituito:\n%1\n\nI dati precedenti sono conservati nella copia automatica:\n%2")
            .arg(native(outcome.detail), native(keptAs));
    // Any other problem, Busy among them, reads as a failure to write the restored files.
    default:
        return QStringLiteral("Attenzione: non è possibile scrivere i file ripristinati nella cartella dei dati "
                              "(disco pieno?).\n\n") +
               NothingChanged;
    }
}

// Two placeholders, done then total, filled by the caller in that order.
QString progressFormat() { return QStringLiteral("MB elaborati: %1 di %2"); }

} // namespace BackupMessages
