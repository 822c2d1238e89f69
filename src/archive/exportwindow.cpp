/*
 * Shows the whole archive in an editable grid and writes it to a spreadsheet file in the program
 * folder when asked. The constructor lays out the fixed-size window, a button row built through
 * ControlTable, the grid and a status bar. The grid is filled only on the first showEvent, with a
 * progress reporter, and a load that does not complete closes the window. cmdEsportaClick commits
 * any open cell edit, asks for confirmation, writes the model under a wait cursor, puts the path
 * in the status bar and offers to open the file. The single grid model feeds both the view and the
 * export.
 */
#include "exportwindow.h"

#include "archive/archivepicture.h"
#include "archive/exporthelp.h"
#include "core/exportgridmodel.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/programfolder.h"
#include "core/spreadsheetexport.h"
#include "core/storageerror.h"
#include "ui/controltable.h"
#include "ui/desktopservices.h"
#include "ui/helpwindow.h"
#include "ui/shape.h"
#include "ui/statusline.h"
#include "ui/windowbackground.h"
#include "ui/windowframe.h"
#include "ui/workprogress.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

// Asked before the export runs; each \r\n pair leaves a blank line between the two sentences.
const QString ExportWindow::AskExport = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString ExportWindow::AskOpen =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString ExportWindow::FailureMessage = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");
const QString ExportWindow::DesignStatus = QStringLiteral("Esportazione archivio in Microsoft Excel.");

// With CustomizeWindowHint and only WindowTitleHint, the title bar has no system buttons, so the
// window closes through its own Esci button or Escape, which QDialog maps to reject.
ExportWindow::ExportWindow(const AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_context(context)
{
    setObjectName(QStringLiteral("frmExpCat_Camere"));
    setWindowTitle(QStringLiteral(" Esporta archivio beni di arredo in Excel"));
    setFixedSize(862, 560);
    WindowFrame::fixBorder(this);
    // The parent of the returned content widget is kept as windowBackground so that it can be
    // passed to status->blank at the end.
    QWidget* p = WindowBackground::install(this, QSize(837, 533), Palette::ExportGrey, Palette::ExportGrey);
    auto* windowBackground = p->parentWidget();

    auto* topBox = (new Shape(p, QRect(8, 8, 821, 65), Qt::white, Palette::Ink))->named(QStringLiteral("shpTop"));
    ArchivePicture::place(p, QStringLiteral("imgLogo"), QStringLiteral(":/archive/export_logo.svg"),
                          QRect(14, 12, 420, 57));
    ArchivePicture::place(p, QStringLiteral("imgMano"), QStringLiteral(":/archive/export_hand.svg"),
                          QRect(620, 22, 48, 38));
    // The status line's text is placed in its bar below, but made now so that the buttons
    // can take their hints as they are made.
    m_panInfo = new QLabel(DesignStatus);
    auto* status = new StatusLine(m_panInfo);
    // clang-format off
    static const ButtonRow<ExportWindow> buttons[] = {
        {"cmdEsporta", ":/archive/export_excel.svg", nullptr, {676, 16, 48, 48},
         "Esporta l'archivio in formato Microsoft Excel.", &ExportWindow::cmdEsportaClick},
        {"cmdGuida", ":/ui/guida.svg", nullptr, {728, 16, 48, 48},
         "Visualizza la pagina della guida sensibile al contesto.", &ExportWindow::cmdGuidaClick},
        {"cmdEsci", ":/ui/esci.svg", nullptr, {778, 16, 48, 48}, "Esci da questo ambiente di lavoro.",
         &ExportWindow::reject},
    };
    // clang-format on
    ControlTable::buttons<ExportWindow>(this, p, status, buttons);

    // The grid must exist before the blank call below, which needs its viewport and horizontal
    // header.
    buildGrid(p);

    auto* bar = (new Shape(p, QRect(8, 494, 821, 32), Palette::SlateBlue))->named(QStringLiteral("shpInfo"));
    // Moved into the bar once the bar exists. The geometry is relative to the bar and leaves 8
    // pixels on each side of its 821-pixel width: 8 + 805 + 8 = 821.
    m_panInfo->setParent(bar);
    m_panInfo->setObjectName(QStringLiteral("panInfo"));
    m_panInfo->setGeometry(8, 0, 805, 32);
    m_panInfo->setFont(Fonts::tahoma(12));
    QPalette white = m_panInfo->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_panInfo->setPalette(white);

    // The background, the content widget, the grid's viewport and header, both shapes and the
    // label are passed in. All of them must already exist, which is why this call comes last in
    // the constructor.
    status->blank(
        {windowBackground, p, m_grdRecords->viewport(), m_grdRecords->horizontalHeader(), topBox, bar, m_panInfo});
}

// The model is parented to the window. The view is placed between the top box, which ends at y 73,
// and the status bar, which starts at y 494.
void ExportWindow::buildGrid(QWidget* p)
{
    m_model = new ExportGridModel(this);
    m_grdRecords = new QTableView(p);
    m_grdRecords->setObjectName(QStringLiteral("grdRecords"));
    m_grdRecords->setGeometry(8, 79, 821, 409);
    m_grdRecords->setModel(m_model);
    m_grdRecords->setAlternatingRowColors(true);
    m_grdRecords->setWordWrap(false);
    // Editing starts on double-click, the edit key or any typed key. cmdEsportaClick commits an
    // edit that is still open before it writes the file.
    m_grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    m_grdRecords->verticalHeader()->hide();
    // Rows keep a fixed 21-pixel height even though the row header is hidden.
    m_grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grdRecords->verticalHeader()->setDefaultSectionSize(21);
    m_grdRecords->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grdRecords->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Widths come from the model's column table, so Columns must have at least ColumnCount
    // entries.
    for (int c = 0; c < ExportGridModel::ColumnCount; ++c)
        m_grdRecords->setColumnWidth(c, ExportGridModel::Columns[c].width);
}

void ExportWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The flag makes the archive load once per window, on the first show; later shows leave the
    // grid and any edits made in it as they are.
    if (!m_filled) {
        m_filled = true;
        fillGrid();
    }
}

// complete starts true, so a StorageError, which skips the assignment, leaves the window open with
// the cards read so far. Only a load that returns false closes it. The reject is queued rather
// than called because fillGrid runs inside showEvent, so the close happens after the show has
// finished.
void ExportWindow::fillGrid()
{
    bool complete = true;
    try {
        // The progress reporter lives only for the load; its callback is passed to the model's
        // load.
        WorkProgress work(this, ArchiveScan::CardsReadFormat, ArchiveScan::ProgressFromCards);
        complete = m_model->load(m_context.folder, work.callback());
    } catch (const StorageError&) {
        // Silent: the grid keeps the cards read before the failure.
    }
    // Stopped by the user: a part of the archive must not pass for all of it in an export.
    if (!complete)
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void ExportWindow::cmdEsportaClick()
{
    // A cell still being edited belongs to the export (the picture buttons leave it the focus).
    QWidget* focused = QApplication::focusWidget();
    // A cell editor is a child of the viewport. commitData sends its text to the model through the
    // delegate, so the value is in the model before it is written.
    if (focused && focused->parentWidget() == m_grdRecords->viewport())
        Q_EMIT m_grdRecords->itemDelegate()->commitData(focused);
    // Answering No leaves the grid, the file and the status text untouched.
    if (!m_context.desktop->question(this, AskExport))
        return;
    // The path depends only on the archive folder, so each export targets the same file.
    const QString path = ProgramFolder::spreadsheetExport(m_context.folder);
    bool written = false;
    {
        // The wait cursor lasts only for this block, so it is gone before any message box appears.
        const WaitCursor wait;
        written = SpreadsheetExport::write(path, *m_model);
    }
    // On failure nothing is opened and the status text keeps its previous value.
    if (!written) {
        m_context.desktop->plain(this, FailureMessage);
        return;
    }
    // Where the file is, for a user who answers No and looks for it later.
    m_panInfo->setText(QStringLiteral("Archivio esportato nel file %1").arg(QDir::toNativeSeparators(path)));
    // The path is wrapped in double quotes before it is handed to the desktop service to open.
    if (m_context.desktop->question(this, AskOpen))
        m_context.desktop->open(QLatin1Char('"') + path + QLatin1Char('"'));
}

// Shows the fixed export topic from ExportHelp, with this window as the parent.
void ExportWindow::cmdGuidaClick() { HelpWindow::showTopic(m_context, this, ExportHelp::topic()); }
