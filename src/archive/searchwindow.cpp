/*
 * Searches the archive with ten text criteria and lists the summary lines that match. Two
 * full-size panels share the window: the criteria panel shows first, and a search that succeeds
 * fills the list, shows the count and swaps to the results panel. Hidden labels hold the opener's
 * tag and the number of filled criteria as text. Choosing a line emits cardChosen for each
 * matching card, but only when the opener is somebody, and then accepts. done clears the list and
 * hides the wait text.
 */
#include "searchwindow.h"

#include "archive/archivepicture.h"
#include "archive/summarylist.h"
#include "archive/summarypanel.h"
#include "core/archivescan.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/recordmessages.h"
#include "core/storageerror.h"
#include "core/text.h"
#include "printwindows/summarylistprint.h"
#include "ui/controltable.h"
#include "ui/desktopservices.h"
#include "ui/focusframe.h"
#include "ui/hiddenlabel.h"
#include "ui/shape.h"
#include "ui/windowbackground.h"
#include "ui/windowframe.h"
#include "ui/workprogress.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

// The object names of a criterion's edit and focus frame, plus its label text.
struct Criterion {
    const char* edit;
    const char* label;
    const char* frame;
};

// In the window's order: two columns of five rows, left then right, which is also the
// Enter order (the last goes back to the first).
constexpr std::array<Criterion, CardCriteria::Count> Criteria = {{
    {"txtNome", "Nome:", "effCampo01"},
    {"txtCategoria", "Categoria:", "effCampo02"},
    {"txtProduttore", "Produttore:", "effCampo09"},
    {"txtComposizione", "Composizione:", "effCampo10"},
    {"txtVersioni", "Versioni disponibili:", "effCampo05"},
    {"txtMateriali", "Materiali:", "effCampo06"},
    {"txtMisure", "Misure:", "effCampo07"},
    {"txtTempi", "Tempi di consegna:", "effCampo08"},
    {"txtServizi", "Servizi inclusi:", "effCampo03"},
    {"txtNote", "Note:", "effCampo04"},
}};

// Left edges of the two columns; criterion i goes in column i % 2 and row i / 2, so the table
// fills the grid row by row.
constexpr int ColumnX[2] = {144, 488};
// Tops of the five rows of edits; each label sits 21 pixels higher, so the first row's labels are
// at 141 − 21 = 120.
constexpr int RowY[5] = {141, 211, 281, 351, 421};

// Makes a label with its geometry, font and text colour set; the colour defaults to black.
QLabel* label(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font, QColor colour = Qt::black)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

} // namespace

SearchWindow::SearchWindow(const AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_context(context)
    , m_listPrint(std::make_unique<SummaryListPrint>(context, this))
{
    setObjectName(QStringLiteral("frmTrovaCat_Camere"));
    setWindowTitle(QStringLiteral(" Trova beni di arredo in archivio"));
    setFixedSize(862, 560);
    WindowFrame::fixBorder(this);
    QWidget* panel = WindowBackground::install(this, QSize(833, 529));

    // Both panels cover the whole content area. Only one is visible at a time, and the criteria
    // panel comes first.
    m_panAvvio = new QWidget(panel);
    m_panAvvio->setObjectName(QStringLiteral("panAvvio"));
    m_panAvvio->setGeometry(0, 0, 833, 529);
    m_panContainer = new QWidget(panel);
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    m_panContainer->setGeometry(0, 0, 833, 529);
    m_panContainer->hide();

    // Hidden labels hold state as text: lblMemory holds the opener's tag, lblConta the number of
    // filled criteria.
    m_lblMemory = hiddenLabel(panel, QStringLiteral("lblMemory"));
    m_lblConta = hiddenLabel(panel, QStringLiteral("lblConta"));

    buildCriteriaPanel();
    buildResultsPanel();
}

void SearchWindow::buildCriteriaPanel()
{
    QWidget* p = m_panAvvio;
    new Shape(p, QRect(8, 8, 817, 84), Qt::white, Palette::Ink);
    ArchivePicture::place(p, QStringLiteral("imgSpiegazione"), QStringLiteral(":/archive/search_explain.svg"),
                          QRect(12, 12, 809, 76));
    (new Shape(p, QRect(8, 100, 817, 362), Palette::BoxTop, Palette::Ink))->gradient(Palette::BoxTop, Qt::white);
    new Shape(p, QRect(20, 112, 104, 338), Qt::white, Palette::SkyBlue);
    // The three icons are stacked 108 pixels apart, at y 132, 240 and 348.
    const char* icons[3] = {"search_sofa", "search_lamp", "search_table"};
    for (int i = 0; i < 3; ++i)
        ArchivePicture::place(p, QStringLiteral("imgIcona%1").arg(i + 1),
                              QStringLiteral(":/archive/%1.svg").arg(QLatin1String(icons[i])),
                              QRect(32, 132 + i * 108, 80, 80));

    const QFont labelFont = Fonts::verdana(12);
    const QFont editFont = Fonts::verdana(12, true);
    for (int i = 0; i < CardCriteria::Count; ++i) {
        // For example, criterion 5 (Materiali) goes to column 5 % 2 = 1 at x 488 and row 5 / 2 = 2
        // at y 281, with its label at y 260.
        const QRect geometry(ColumnX[i % 2], RowY[i / 2], 320, 22);
        label(p, QString::fromUtf8(Criteria[i].label), QRect(geometry.x(), geometry.y() - 21, 320, 20), labelFont);
        auto* edit = new QLineEdit(p);
        edit->setObjectName(QLatin1String(Criteria[i].edit));
        edit->setGeometry(geometry);
        edit->setFont(editFont);
        edit->setFrame(false);
        // The frame is 4 pixels larger than the edit on every side, and the edit is passed to it.
        new FocusFrame(p, QLatin1String(Criteria[i].frame), geometry.adjusted(-4, -4, 4, 4), edit);
        // m_criteria has ten slots, so CardCriteria::Count, which also sizes Criteria, must not
        // exceed ten.
        m_criteria[i] = edit;
    }

    // clang-format off
    static const ButtonRow<SearchWindow> foot[] = {
        {"btnAnnulla", nullptr, "Chiudi", {8, 482, 150, 30}, nullptr, &SearchWindow::reject, Palette::Cancel},
        {"btnCerca", nullptr, "Cerca", {675, 482, 150, 30}, nullptr, &SearchWindow::btnCercaClick,
         Palette::Go},
    };
    // clang-format on
    const QList<QAbstractButton*> made = ControlTable::buttons<SearchWindow>(this, p, nullptr, foot);
    // made follows the order of foot, so index 0 is Chiudi and index 1 is Cerca.
    QAbstractButton* annulla = made[0];
    QAbstractButton* cerca = made[1];
    SummaryList::makeFocusable(annulla);
    SummaryList::makeFocusable(cerca);
    // Enter in any criterion runs the search, as Cerca does; Tab moves between them.
    for (QLineEdit* edit : m_criteria)
        connect(edit, &QLineEdit::returnPressed, cerca, &QAbstractButton::click);
    // The wait text fills the gap between the two foot buttons: 8 + 150 + 8 = 166, and 166 + 501 =
    // 667 = 675 − 8.
    m_lblAttendere = label(p, QStringLiteral("Ricerca schede in corso. Attendere..."), QRect(166, 482, 501, 30),
                           Fonts::verdana(12, true), Palette::DarkCyan);
    m_lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    m_lblAttendere->setAlignment(Qt::AlignCenter);
    m_lblAttendere->hide();

    // Tab runs through the criteria in table order, then Chiudi, then Cerca.
    for (int i = 0; i + 1 < CardCriteria::Count; ++i)
        setTabOrder(m_criteria[i], m_criteria[i + 1]);
    setTabOrder(m_criteria.back(), annulla);
    setTabOrder(annulla, cerca);

    // The wait text shows as soon as the button goes down, before the search starts.
    connect(cerca, &QAbstractButton::pressed, this, [this] {
        m_lblAttendere->show();
        // repaint paints at once, whereas update would wait for the event loop, which the search
        // started by the following click keeps busy.
        m_lblAttendere->repaint();
    });
}

void SearchWindow::buildResultsPanel()
{
    QWidget* p = m_panContainer;
    const SummaryPanel panel = SummaryPanel::build(
        p, QStringLiteral(":/archive/search_logo.svg"), QStringLiteral(":/archive/search_instructions.svg"),
        QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"));
    m_txtTrova = panel.findText;
    m_lstRecords = panel.list;
    QAbstractButton* chiudi = panel.close;
    QAbstractButton* stampa = panel.print;
    // On the results panel this label takes the wait text's place; btnCercaClick fills it with the
    // count.
    m_lblTrovate = label(p, QString(), QRect(166, 482, 501, 30), Fonts::verdana(10, true), Palette::DarkCyan);
    m_lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    m_lblTrovate->setAlignment(Qt::AlignCenter);

    m_list = new SummaryList(m_lstRecords, m_txtTrova, panel.findButton, m_context.desktop, this);
    // The tab order here runs: find box, Trova, list, Stampa, Chiudi.
    setTabOrder(m_txtTrova, panel.findButton);
    setTabOrder(panel.findButton, m_lstRecords);
    setTabOrder(m_lstRecords, stampa);
    setTabOrder(stampa, chiudi);

    connect(chiudi, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(stampa, &QAbstractButton::clicked, this, &SearchWindow::btnStampaClick);
    connect(m_list, &SummaryList::lineChosen, this, &SearchWindow::openChosen);
}

// openChosen checks the stored opener; its tag is copied into lblMemory.
void SearchWindow::setOpener(const CardOpener& opener)
{
    m_opener = opener;
    m_lblMemory->setText(opener.tag());
}

SearchWindow::~SearchWindow() = default;

const QStringList& SearchWindow::lines() const { return m_list->lines(); }

void SearchWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each show resets the find. Focus goes to the first criterion only while the criteria panel
    // is showing.
    m_list->resetFind();
    if (m_panAvvio->isVisible())
        m_criteria.front()->setFocus(Qt::OtherFocusReason);
}

// Every close clears the list and hides the wait text, in case a search left it visible.
void SearchWindow::done(int result)
{
    m_list->clear();
    m_lblAttendere->hide();
    QDialog::done(result);
}

void SearchWindow::btnCercaClick()
{
    std::array<QString, CardCriteria::Count> texts;
    for (int i = 0; i < CardCriteria::Count; ++i)
        texts[i] = m_criteria[i]->text();
    const CardCriteria criteria(texts);
    // lblConta records how many of the ten texts CardCriteria counts as filled.
    m_lblConta->setText(QString::number(criteria.filledCount()));

    QStringList lines;
    try {
        // The progress reporter lives only for the scan.
        WorkProgress work(this, ArchiveScan::CardsReadFormat, ArchiveScan::ProgressFromCards);
        lines = ArchiveScan::search(m_context.folder, criteria, work.callback());
    } catch (const StorageError&) {
        // lines is assigned only from the return value, so a failure keeps nothing. The wait text
        // is hidden, the access message is shown and the criteria panel stays up.
        m_lblAttendere->hide();
        m_context.desktop->plain(this, RecordMessages::Access);
        return;
    }
    m_lblAttendere->hide();
    const qsizetype found = lines.size();
    m_list->setLines(std::move(lines));
    // Exactly one card gets the singular text. Any other count, including 0, uses the plural, as
    // in "contiene 0 schede".
    m_lblTrovate->setText(found == 1 ? QStringLiteral("Il presente riepilogo contiene 1 scheda.")
                                     : QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found));
    // Switches to the results panel, then empties and focuses the find box so the user can search
    // within the results.
    m_panContainer->show();
    m_panAvvio->hide();
    m_txtTrova->clear();
    m_txtTrova->setFocus(Qt::OtherFocusReason);
}

void SearchWindow::openChosen(const QString& trimmedLine)
{
    // Cards are emitted only when the opener is somebody; the window accepts either way.
    if (!trimmedLine.isNull() && m_opener.isSomebody()) {
        ArchiveScan::forEachWithLine(m_context.folder, trimmedLine, [this](int number, const TSchedaArredo& card) {
            Q_EMIT cardChosen(number, card);
        });
    }
    accept();
}

// Prints the current lines under the search title.
void SearchWindow::btnStampaClick() { m_listPrint->print({SummaryListPrint::SearchTitle, m_list->lines()}); }
