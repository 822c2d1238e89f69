/*
 * Shows the summary lines of every card on offer in a panel built by SummaryPanel, where the user
 * can find, print or choose a line. Each show resets the find and scans the archive again with a
 * progress reporter; a StorageError leaves the lines read before it. Choosing a line emits
 * cardChosen for each matching card and then accepts. done clears the list on every close.
 */
#include "offerswindow.h"

#include "archive/summarylist.h"
#include "archive/summarypanel.h"
#include "core/archivescan.h"
#include "core/storageerror.h"
#include "printwindows/summarylistprint.h"
#include "ui/windowbackground.h"
#include "ui/windowframe.h"
#include "ui/workprogress.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListView>

// The title-bar flags leave no system buttons; the list printer is created once here.
OffersWindow::OffersWindow(const AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_context(context)
    , m_listPrint(std::make_unique<SummaryListPrint>(context, this))
{
    setObjectName(QStringLiteral("frmOfferte_Cat_Camere"));
    setWindowTitle(QStringLiteral(" Riepilogo beni di arredo in offerta"));
    setFixedSize(862, 560);
    WindowFrame::fixBorder(this);
    QWidget* p = WindowBackground::install(this, QSize(833, 529));

    // build lays out the fixed parts of the panel and returns its find box, find button, list and
    // buttons for this window to wire.
    const SummaryPanel panel = SummaryPanel::build(
        p, QStringLiteral(":/archive/offers_logo.svg"), QStringLiteral(":/archive/offers_instructions.svg"),
        QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"));
    m_lstRecords = panel.list;
    QAbstractButton* chiudi = panel.close;
    QAbstractButton* stampa = panel.print;

    m_list = new SummaryList(m_lstRecords, panel.findText, panel.findButton, m_context.desktop, this);
    // The tab order runs: find box, list, Stampa, Trova, Chiudi.
    setTabOrder(panel.findText, m_lstRecords);
    setTabOrder(m_lstRecords, stampa);
    setTabOrder(stampa, panel.findButton);
    setTabOrder(panel.findButton, chiudi);

    connect(chiudi, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(stampa, &QAbstractButton::clicked, this, &OffersWindow::btnStampaClick);
    connect(m_list, &SummaryList::lineChosen, this, &OffersWindow::openChosen);
}

// Defined here, where SummaryListPrint is complete, so the unique_ptr can delete it.
OffersWindow::~OffersWindow() = default;

const QStringList& OffersWindow::lines() const { return m_list->lines(); }

void OffersWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The list is rebuilt on every show, not only on the first.
    buildList();
}

void OffersWindow::buildList()
{
    m_list->resetFind();
    QStringList lines;
    try {
        // Scoped to the try block, so the reporter is destroyed before the lines are set or the
        // exception is swallowed.
        WorkProgress work(this, ArchiveScan::CardsReadFormat, ArchiveScan::ProgressFromCards);
        // lines is filled in place, so a failure part-way still leaves the lines found before it.
        ArchiveScan::offers(m_context.folder, lines, work.callback());
    } catch (const StorageError&) {
        // Silent: the list keeps the cards found before the failure.
    }
    m_list->setLines(std::move(lines));
    // This relies on SummaryPanel naming its find box txtTrova, since panel.findText is not kept
    // as a member.
    findChild<QLineEdit*>(QStringLiteral("txtTrova"))->setFocus(Qt::OtherFocusReason);
}

void OffersWindow::done(int result)
{
    m_list->clear();
    QDialog::done(result);
}

void OffersWindow::openChosen(const QString& trimmedLine)
{
    // A null line means nothing was chosen; the window accepts anyway.
    if (!trimmedLine.isNull()) {
        // Each card whose summary line equals the chosen one is emitted, in the order
        // forEachWithLine visits them.
        ArchiveScan::forEachWithLine(m_context.folder, trimmedLine, [this](int number, const TSchedaArredo& card) {
            Q_EMIT cardChosen(number, card);
        });
    }
    accept();
}

// The print request is built from the offers title and the lines the list holds now.
void OffersWindow::btnStampaClick() { m_listPrint->print({SummaryListPrint::OffersTitle, m_list->lines()}); }
