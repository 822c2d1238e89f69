#pragma once

#include "core/archivescan.h"
#include "core/schedaarredo.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QList>

#include <array>

// The export grid: every card of the archive, one row each, with its number and thirteen
// fields. The texts are kept as their trimmed stored bytes and decoded only when shown, so
// an archive of a hundred thousand cards takes little memory. The cells of the editable
// columns can be changed; the changes live here only and never reach the archive.
class ExportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        const char* name;
        const char* header;
        int width;
        TSchedaArredo::Field field; // FieldCount for the card number
        bool editable;
    };
    static constexpr int ColumnCount = 14;
    static const std::array<Column, ColumnCount> Columns;

    using QAbstractTableModel::QAbstractTableModel;

    // Reads every card of the archive in `programFolder`. On a storage failure the rows
    // read so far stay and the failure propagates. `progress` may stop the reading: the rows
    // read so far stay and the result is false.
    bool load(const QString& programFolder, const ArchiveScan::Progress& progress = {});

    // The text of a cell, trimmed; for an edited cell, the text as edited.
    QString text(int row, int column) const;
    bool isEdited(int row, int column) const { return m_edits.contains(key(row, column)); }
    QString editedText(int row, int column) const { return m_edits.value(key(row, column)); }
    // The stored bytes of an unedited field cell (Windows-1252, trimmed).
    QByteArrayView storedBytes(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static constexpr int Fields = ColumnCount - 1;
    static quint64 key(int row, int column) { return (quint64(row) << 8) | quint64(column); }

    QByteArray m_bytes;
    // Where each field cell starts in m_bytes, row by row; one more entry marks the end.
    QList<quint32> m_starts{0};
    int m_rows = 0;
    QHash<quint64, QString> m_edits;
};
