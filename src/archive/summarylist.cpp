/*
 * Shows a large list of text lines in a QListView through a flat read-only model, and adds a find
 * that walks the lines. SummaryList ties together widgets it does not own. It installs the model
 * on the view, filters the keys of the find edit and the double clicks of the viewport, and
 * connects the find button. setLines measures the longest line and hands the lines, with a row
 * size, to the model; the model's reset drops any selection. find then selects and scrolls to
 * matches, and keeps its last text in m_lastFind so that a repeated press continues from the
 * current row.
 */
#include "summarylist.h"

#include "core/text.h"
#include "ui/desktopservices.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>

namespace {

// The scroll width of the list lines, unless a longer line needs more.
constexpr int ItemWidth = 1600;

// Clicks a focused button on Enter, as Space already does.
class EnterClicks : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed only by makeFocusable, so the watched object is always a button. Returning true
    // swallows the key, so the button does not also receive it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                static_cast<QAbstractButton*>(watched)->click();
                return true;
            }
        }
        return false;
    }
};

// The TypeWriter hint lets Qt fall back to another fixed-width family when Courier New is absent,
// which keeps the width estimate in setLines meaningful.
QFont listFont()
{
    QFont font(QStringLiteral("Courier New"), 12);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

void SummaryListModel::setLines(QStringList lines, QSize itemSize)
{
    // The reset makes views drop their rows, selection and cached sizes, so each new list starts
    // with no selection.
    beginResetModel();
    m_lines = std::move(lines);
    m_itemSize = itemSize;
    endResetModel();
}

// Keeps the current row size, so only setLines ever changes sizes.
void SummaryListModel::clear() { setLines({}, m_itemSize); }

// A flat list: only the invisible root has children.
int SummaryListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

QVariant SummaryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_lines.at(index.row());
    // Every row reports the same size, which lets a view with uniform item sizes skip measuring
    // each of many lines.
    if (role == Qt::SizeHintRole)
        return m_itemSize;
    return {};
}

const QString SummaryList::EmptyListMessage =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

SummaryList::SummaryList(QListView* list, QLineEdit* findText, QAbstractButton* findButton, DesktopServices* desktop,
                         QWidget* window)
    : QObject(window)
    , m_list(list)
    , m_findText(findText)
    , m_findButton(findButton)
    , m_desktop(desktop)
    , m_window(window)
    , m_model(new SummaryListModel(list))
{
    // The model is a child of the list (see the initializer), so it is deleted with the view.
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setFont(listFont());
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Text, Qt::black);
    m_list->setPalette(palette);
    // Mouse events of a list view reach its viewport, not the view itself, so the double click is
    // watched there.
    m_list->viewport()->installEventFilter(this);
    m_findText->installEventFilter(this);
    makeFocusable(m_findButton);
    connect(m_findButton, &QAbstractButton::clicked, this, &SummaryList::find);
}

void SummaryList::makeFocusable(QAbstractButton* button)
{
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(new EnterClicks(button));
}

void SummaryList::setLines(QStringList lines)
{
    // Courier New is fixed-width, so the longest line gives the widest.
    qsizetype longest = 0;
    for (const QString& line : std::as_const(lines))
        longest = std::max(longest, line.size());
    const QFontMetrics metrics(m_list->font());
    // Example: a longest line of 250 characters at an advance of 10 pixels gives 2508 pixels,
    // wider than ItemWidth. A longest line of 100 characters would give 1008, so ItemWidth is
    // kept. The 8 adds a little slack.
    const int width = std::max<qsizetype>(ItemWidth, longest * metrics.horizontalAdvance(u'M') + 8);
    m_model->setLines(std::move(lines), QSize(width, metrics.height() + 2));
    // Each new list starts scrolled to its left edge.
    m_list->horizontalScrollBar()->setValue(0);
}

void SummaryList::resetFind()
{
    m_lastFind.clear();
    m_findText->clear();
}

int SummaryList::selectedRow() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedIndexes();
    // The list allows single selection, so the first index is the only one; -1 means nothing is
    // selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void SummaryList::selectRow(int row)
{
    const QModelIndex index = m_model->index(row);
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index);
}

void SummaryList::find()
{
    const QStringList& lines = m_model->lines();
    if (lines.isEmpty()) {
        m_desktop->plain(m_window, EmptyListMessage);
        return;
    }
    // Makes sure a selected row exists before a repeated find reads it as its start.
    if (selectedRow() < 0)
        selectRow(0);
    const QString s = Text::lowerAZ(m_findText->text());
    // An empty find text matches nothing, so an empty search selects no new line. Both the text
    // and each line pass through Text::lowerAZ, so they are compared in the same form.
    const auto occurs = [&](int row) { return !s.isEmpty() && Text::lowerAZ(lines.at(row)).contains(s); };

    // Pressing Trova again with the same text goes on from the line found last; a new
    // text starts from the top, and the search wraps around once.
    const int count = int(lines.size());
    const bool again = s == m_lastFind;
    // Example with 5 lines, row 2 selected and the same text: rows 3, 4, 0, 1 and finally 2 are
    // tried. With a new text, row 0 is tried first, then rows 1 to 4, then row 0 once more before
    // the loop stops.
    const int start = again ? selectedRow() : 0;
    int row = start;
    bool found = !again && occurs(row);
    while (!found) {
        row = (row + 1) % count;
        found = occurs(row);
        // The check comes after the test, so the start row itself is tested once more before the
        // loop gives up.
        if (row == start)
            break;
    }
    if (found)
        selectRow(row);
    // Remembered even when nothing is found, so pressing again with the same text searches on from
    // the selected row.
    m_lastFind = s;
}

bool SummaryList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_findText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the edit only moves focus to the button; a second Enter then clicks it
            // through EnterClicks.
            m_findButton->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const int row = selectedRow();
        // The chosen line is whatever row is selected at the moment of the double click. Returning
        // true keeps the view from handling the double click itself.
        Q_EMIT lineChosen(row < 0 ? QString() : Text::trimmed(m_model->lines().at(row)));
        return true;
    }
    return false;
}
