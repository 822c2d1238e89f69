/*
 * Writes a catalogue to PDF from the command line. It checks, in this order, the program folder,
 * the catalogue name, that the catalogue exists, and the target path, all before reading anything.
 * It then renders the sheets and writes the file. Every failure returns one Italian line and an
 * empty string means success; storage errors thrown while reading are caught and turned into such
 * lines too.
 */
#include "cataloguepdfcommand.h"

#include "catalogue/slotphotos.h"
#include "core/cataloguesource.h"
#include "core/programfolder.h"
#include "core/storageerror.h"
#include "printing/cataloguepdf.h"
#include "printing/cataloguesheets.h"

#include <QDir>
#include <QFileInfo>

CataloguePdfCommand::CataloguePdfCommand(const FolderChoice::Request& folders, const QString& catalogue,
                                         const QString& pdf)
    : m_folders(folders)
    , m_catalogue(catalogue)
    , m_pdf(pdf.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(pdf)))
{
}

QString CataloguePdfCommand::run() const
{
    const FolderChoice::Result folder = FolderChoice::locate(m_folders);
    const QString shownFolder = QDir::toNativeSeparators(folder.problemFolder);
    switch (folder.problem) {
    case FolderChoice::Problem::None:
        break;
    case FolderChoice::Problem::NotAFolder:
        return QStringLiteral("il percorso indicato come cartella dei dati è un file, non una cartella: %1")
            .arg(shownFolder);
    // Any problem other than NotAFolder is reported as a folder that does not exist.
    default:
        return QStringLiteral("la cartella dei dati indicata non esiste: %1").arg(shownFolder);
    }

    // A name that is no plain file name would reach outside the program folder.
    if (!ProgramFolder::isPlainFileName(m_catalogue + QStringLiteral(".cat")))
        return QStringLiteral("il nome del catalogo non è valido: \"%1\"").arg(m_catalogue);
    if (!CatalogueSource::exists(folder.folder, m_catalogue))
        return QStringLiteral("il catalogo \"%1\" non esiste nella cartella dei dati %2")
            .arg(m_catalogue, QDir::toNativeSeparators(QDir::cleanPath(folder.folder)));

    const QString shownPdf = QDir::toNativeSeparators(m_pdf);
    const QFileInfo target(m_pdf);
    // An empty path is refused here too, with the same message.
    if (m_pdf.isEmpty() || target.isDir())
        return QStringLiteral("il file PDF indicato è una cartella: %1").arg(shownPdf);
    // Only the immediate parent folder must already exist; none is created.
    if (!target.dir().exists())
        return QStringLiteral("la cartella del file PDF non esiste: %1").arg(shownPdf);

    try {
        const CatalogueSource source(folder.folder, m_catalogue, SlotPhotos::placeholder());
        // A catalogue with no pages is refused before CataloguePdf::write is reached.
        if (source.pageCount() == 0)
            return QStringLiteral("il catalogo \"%1\" non contiene nessuna pagina: nessun file è stato scritto")
                .arg(m_catalogue);
        CatalogueSheets sheets(source, true);
        const CataloguePdf::Result written = CataloguePdf::write(sheets, m_pdf);
        // Any outcome other than Written is reported as a write failure.
        if (written.outcome != CataloguePdf::Outcome::Written)
            return QStringLiteral("non è possibile scrivere il file PDF %1: verificare che la cartella permetta di "
                                  "scrivere e che il disco non sia pieno")
                .arg(shownPdf);
    } catch (const StorageBusy&) {
        // Caught before StorageError, so a lock held at another workstation gets its own message.
        return QStringLiteral("il catalogo \"%1\" è bloccato da un'altra postazione: riprovare più tardi")
            .arg(m_catalogue);
    } catch (const StorageError&) {
        return QStringLiteral("non è possibile leggere il catalogo \"%1\": verificare i permessi della cartella dei "
                              "dati")
            .arg(m_catalogue);
    }
    return {};
}
