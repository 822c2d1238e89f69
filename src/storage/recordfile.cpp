#include "recordfile.h"

#include "storageerror.h"

#include <QFileInfo>

#include <unistd.h>

RecordFile::RecordFile(const QString& path, int recordSize)
    : m_file(path)
    , m_recordSize(recordSize)
{
    // ReadWrite creates a missing file and fails on one that exists but is out of reach;
    // the file is never truncated.
    if (!m_file.open(QIODevice::ReadWrite))
        fail("open");
}

qint64 RecordFile::count() const { return m_file.size() / m_recordSize; }

QByteArray RecordFile::read(qint64 index)
{
    if (index < 0 || index >= count() || !m_file.seek(index * m_recordSize))
        fail("seek");
    QByteArray record = m_file.read(m_recordSize);
    if (record.size() != m_recordSize)
        fail("read");
    return record;
}

QByteArray RecordFile::readAll()
{
    const qint64 bytes = count() * m_recordSize;
    if (!m_file.seek(0))
        fail("seek");
    QByteArray all = m_file.read(bytes);
    if (all.size() != bytes)
        fail("read");
    return all;
}

QByteArray RecordFile::readRange(qint64 first, qint64 count)
{
    if (first < 0 || count < 0 || first + count > this->count() || !m_file.seek(first * m_recordSize))
        fail("seek");
    const qint64 bytes = count * m_recordSize;
    QByteArray block = m_file.read(bytes);
    if (block.size() != bytes)
        fail("read");
    return block;
}

void RecordFile::overwrite(qint64 index, const QByteArray& record)
{
    if (index < 0 || index >= count())
        fail("seek");
    writeAt(index, record);
}

qint64 RecordFile::append(const QByteArray& record)
{
    const qint64 index = count();
    writeAt(index, record);
    return index;
}

void RecordFile::writeAt(qint64 index, const QByteArray& record)
{
    Q_ASSERT(record.size() == m_recordSize);
    if (!m_file.seek(index * m_recordSize))
        fail("seek");
    if (m_file.write(record) != record.size() || !m_file.flush())
        fail("write");
    // On the disk before the window says the card or page is saved: a power cut after the
    // message must not take the record with it.
    if (::fdatasync(m_file.handle()) != 0)
        fail("sync");
}

void RecordFile::fail(const char* operation) const
{
    throw StorageError(QStringLiteral("%1 %2: %3")
                           .arg(QString::fromLatin1(operation), m_file.fileName(), m_file.errorString()));
}
