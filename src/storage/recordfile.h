#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file of fixed-size records, open for the lifetime of this object only (one user
// operation). A missing file is created empty; a file that exists but cannot be opened
// is a StorageError, never a reason to create it again, which would wipe it.
// Indexes are 0-based; bytes of an incomplete last record are not a record.
class RecordFile {
public:
    RecordFile(const QString& path, int recordSize);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    qint64 count() const;
    QByteArray read(qint64 index);
    // Every whole record, in file order, as one block.
    QByteArray readAll();
    // Records first .. first + count - 1 as one block, for scans that read in steps.
    QByteArray readRange(qint64 first, qint64 count);
    void overwrite(qint64 index, const QByteArray& record);
    // Writes after the last whole record (over an incomplete tail) and returns its index.
    qint64 append(const QByteArray& record);

private:
    void writeAt(qint64 index, const QByteArray& record);
    [[noreturn]] void fail(const char* operation) const;

    QFile m_file;
    int m_recordSize;
};
