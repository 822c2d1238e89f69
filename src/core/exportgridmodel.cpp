/*
 * Holds every card's field cells in one byte buffer of trimmed, undecoded bytes, with m_starts
 * marking each cell's start, so a cell is found by arithmetic instead of one string per cell.
 * text() decodes a cell on demand and puts any edit from m_edits in front of it. load() builds its
 * buffers locally and swaps them in under one model reset, both at the end and when reading fails.
 */
#include "exportgridmodel.h"

#include "core/archivefile.h"
#include "core/archivescan.h"
#include "core/cp1252.h"
#include "core/fieldlayout.h"
#include "core/text.h"

namespace {

using F = TSchedaArredo;

} // namespace

// Column 0 is the card number, computed from the row, so its field is FieldCount and the field
// columns start at 1; a row's cells sit in m_bytes in this order.
const std::array<ExportGridModel::Column, ExportGridModel::ColumnCount> ExportGridModel::Columns = {{
    {"colNum", "N.", 60, F::FieldCount, false},
    {"colNome", "Nome", 250, F::Nome, false},
    {"colCategoria", "Categoria", 250, F::Categoria, false},
    {"colProduttore", "Produttore", 250, F::Produttore, false},
    {"colComposizione", "Composizione", 300, F::Composizione, false},
    {"colVersioni", "Versioni disponibili", 300, F::Versioni, false},
    {"colMateriali", "Materiali", 300, F::Materiali, true},
    {"colMisure", "Misure", 300, F::Misure, false},
    {"colTempi", "Tempi di consegna", 250, F::Tempi, false},
    {"colServizi", "Servizi inclusi", 300, F::Servizi, false},
    {"colSpese", "Spese accessorie", 250, F::Spese, false},
    {"colNote", "Note", 350, F::Note, true},
    {"colPrezzo", "Prezzo", 150, F::Prezzo, false},
    {"colOfferta", "In offerta", 120, F::Offerta, false},
}};

bool ExportGridModel::load(const QString& programFolder, const ArchiveScan::Progress& progress)
{
    QByteArray bytes;
    // The leading 0 lets cell n span m_starts[n] to m_starts[n + 1].
    QList<quint32> starts{0};
    int rows = 0;
    bool complete = false;
    // Edits are keyed by row and column of the previous table, so they are dropped with it.
    const auto commit = [&] {
        beginResetModel();
        m_bytes = std::move(bytes);
        m_starts = std::move(starts);
        m_rows = rows;
        m_edits.clear();
        endResetModel();
    };
    try {
        ArchiveFile file(programFolder);
        const int count = file.count();
        starts.reserve(qsizetype(count) * Fields + 1);
        complete = ArchiveScan::forEach(
            file,
            [&](int, QByteArrayView record) {
                for (int c = 1; c < ColumnCount; ++c) {
                    // Each card appends its 13 cells and their end offsets, so after r cards
                    // m_starts holds 13r + 1 entries.
                    bytes.append(Text::trimmed(FieldLayout::rawBytes(record, F::fieldDef(Columns[c].field))));
                    starts.append(quint32(bytes.size()));
                }
                ++rows;
            },
            progress);
    } catch (...) {
        commit();
        throw;
    }
    commit();
    return complete;
}

QByteArrayView ExportGridModel::storedBytes(int row, int column) const
{
    // Row 2, column 3 gives cell 2 * 13 + 2 = 28, the bytes from m_starts[28] up to m_starts[29].
    const qsizetype cell = qsizetype(row) * Fields + (column - 1);
    const quint32 begin = m_starts.at(cell);
    return QByteArrayView(m_bytes).sliced(begin, m_starts.at(cell + 1) - begin);
}

QString ExportGridModel::text(int row, int column) const
{
    if (column == 0)
        return QString::number(row + 1);
    // An edit takes precedence over the stored bytes.
    const auto edit = m_edits.constFind(key(row, column));
    if (edit != m_edits.constEnd())
        return *edit;
    return Cp1252::decode(storedBytes(row, column));
}

int ExportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int ExportGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ExportGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(index.row(), index.column());
    return {};
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The text is kept whole: it is neither trimmed nor checked against the code page.
    if (role != Qt::EditRole || !index.isValid() || !Columns[index.column()].editable)
        return false;
    // key() keeps the column in the low 8 bits and the row above: row 5, column 11 gives (5 << 8)
    // | 11 = 1291.
    m_edits.insert(key(index.row(), index.column()), value.toString());
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && Columns[index.column()].editable)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles go to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QString::fromUtf8(Columns[section].header);
    return QAbstractTableModel::headerData(section, orientation, role);
}
