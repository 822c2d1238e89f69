/*
 * Sends a whole catalogue out, either to a printer or to a PDF file. Both paths first read the
 * catalogue through readSource, which shows its own message for an empty catalogue or a storage
 * error, then ask through CataloguePrintWindow whether to add the index; an empty optional at
 * either step ends the action with no further message. The sheets come from CatalogueSheets and
 * are drawn with a WorkProgress callback, through a PrinterSheets wrapper when printing or by
 * CataloguePdf::write when saving.
 */
#include "wholecatalogue.h"

#include "core/cataloguesource.h"
#include "core/documentname.h"
#include "core/recordmessages.h"
#include "core/storageerror.h"
#include "printing/cataloguepdf.h"
#include "printing/cataloguesheets.h"
#include "printwindows/catalogueprintwindow.h"
#include "printwindows/printersheets.h"
#include "ui/desktopservices.h"
#include "ui/workprogress.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <optional>

namespace {

// The catalogue read from its file, or nothing after a message.
std::optional<CatalogueSource> readSource(const AppContext& context, QWidget* window, const QString& name,
                                          const QImage& placeholder)
{
    try {
        // Opening the catalogue may throw; it is built in place inside the optional, so a failure
        // leaves nothing to return.
        std::optional<CatalogueSource> source(std::in_place, context.folder, name, placeholder);
        if (source->pageCount() == 0) {
            // The warning is shown here, so callers simply stop on nullopt.
            context.desktop->warning(window, WholeCatalogue::NoPages);
            return std::nullopt;
        }
        return source;
    } catch (const StorageBusy&) {
        context.desktop->error(window, RecordMessages::busy(RecordMessages::Subject::Page));
    } catch (const StorageError&) {
        context.desktop->error(window, RecordMessages::Access);
    }
    return std::nullopt;
}

// The index or not, as the user chose; nothing when cancelled.
std::optional<bool> askIndex(const AppContext& context, QWidget* window, CataloguePrintWindow::Output output, int pages)
{
    CataloguePrintWindow choice(context, window, output, pages);
    if (choice.exec() != QDialog::Accepted)
        return std::nullopt;
    return choice.withIndex();
}

} // namespace

QString WholeCatalogue::pdfFailed(const QString& path)
{
    return QStringLiteral("Attenzione: non è stato possibile scrivere il file PDF:\n%1\n\nVerificare che la cartella "
                          "esista e permetta di scrivere e che il disco non sia pieno. Nessun file è stato scritto.")
        .arg(QDir::toNativeSeparators(path));
}

QString WholeCatalogue::pdfWritten(const QString& path)
{
    return QStringLiteral("Il catalogo è stato salvato nel file PDF:\n%1\n\nAprirlo ora?")
        .arg(QDir::toNativeSeparators(path));
}

WholeCatalogue::WholeCatalogue(const AppContext& context, QWidget* window, const QString& name,
                               const QImage& placeholder)
    : m_context(context)
    , m_window(window)
    , m_name(name)
    , m_placeholder(placeholder)
{
}

void WholeCatalogue::print()
{
    const std::optional<CatalogueSource> source = readSource(m_context, m_window, m_name, m_placeholder);
    if (!source)
        return;
    const std::optional<bool> withIndex =
        askIndex(m_context, m_window, CataloguePrintWindow::Output::Print, source->pageCount());
    if (!withIndex)
        return;
    CatalogueSheets sheets(*source, *withIndex);

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_name);
    printer.setFullPage(true);
    // The dialog starts on borderless A4 portrait, drawn from the sheet's corner.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The range offered covers the chosen layout's sheet count, index included when asked: with 12
    // sheets, 1 to 12.
    printer.setFromTo(1, sheets.sheetCount());
    if (!m_context.desktop->printDialog(m_window, printer))
        return;
    PrinterSheets device(printer);
    WorkProgress work(m_window, CatalogueSheets::ProgressFormat, CatalogueSheets::ProgressFromSheets);
    // The sheets drawn follow the page range and copies chosen in the dialog.
    sheets.printOn(device, device.range(), work.callback());
    // A stopped print to a PDF file has its partial file removed.
    device.discardStoppedFile();
}

void WholeCatalogue::savePdf()
{
    const std::optional<CatalogueSource> source = readSource(m_context, m_window, m_name, m_placeholder);
    if (!source)
        return;
    const std::optional<bool> withIndex =
        askIndex(m_context, m_window, CataloguePrintWindow::Output::Pdf, source->pageCount());
    if (!withIndex)
        return;
    const QString path = m_context.desktop->saveFileName(
        m_window, SaveTitle, PdfFilter, DocumentName::fileName(m_name, QStringLiteral(".pdf")), QStringLiteral("pdf"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;

    CatalogueSheets sheets(*source, *withIndex);
    CataloguePdf::Result result;
    {
        // The progress display is scoped to the write, so it is gone before any result message
        // appears.
        WorkProgress work(m_window, CatalogueSheets::ProgressFormat, CatalogueSheets::ProgressFromSheets);
        result = CataloguePdf::write(sheets, path, work.callback());
    }
    switch (result.outcome) {
    // A stop by the user needs no message.
    case CataloguePdf::Outcome::Stopped:
        break;
    case CataloguePdf::Outcome::Failed:
        m_context.desktop->error(m_window, pdfFailed(path));
        break;
    case CataloguePdf::Outcome::Written:
        if (m_context.desktop->question(m_window, pdfWritten(path)))
            m_context.desktop->open(u'"' + QDir::toNativeSeparators(path) + u'"');
        break;
    }
}
