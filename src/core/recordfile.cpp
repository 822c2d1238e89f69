#include "recordfile.h"

#include "core/recordjournal.h"
#include "core/storageerror.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<std::chrono::milliseconds::rep> lockWaitMs{5000};

} // namespace

RecordFile::Lock::~Lock()
{
    if (m_file)
        m_file->unlock();
}

RecordFile::RecordFile(const QString& path, int recordSize)
    : m_file(path)
    , m_recordSize(recordSize)
{
    // ReadWrite creates a missing file and fails on one that exists but is out of reach;
    // the file is never truncated. Unbuffered: what is read must be what the file holds
    // under the current lock, never bytes kept from an earlier step.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        fail("open");
    rollBackCutOverwrite();
}

void RecordFile::rollBackCutOverwrite()
{
    if (!QFile::exists(RecordJournal::pathFor(m_file.fileName())))
        return;
    // Under the exclusive lock: a journal of an overwrite another workstation is doing right
    // now is gone by the time the lock is had.
    const Lock lock = this->lock(Access::Exclusive);
    if (RecordJournal::recover(m_file.fileName(), m_file.handle()) == RecordJournal::Recovery::Failed)
        failSystem("roll back");
}

std::chrono::milliseconds RecordFile::lockWait() { return std::chrono::milliseconds(lockWaitMs.load()); }

void RecordFile::setLockWait(std::chrono::milliseconds wait) { lockWaitMs = wait.count(); }

RecordFile::Lock RecordFile::lock(Access access) const
{
    if (m_held) {
        // A shared lock is never raised to an exclusive one in place: two readers doing
        // so at once would wait for each other until both gave up.
        Q_ASSERT(*m_held == Access::Exclusive || access == Access::Shared);
        return Lock(nullptr);
    }
    const short type = access == Access::Exclusive ? F_WRLCK : F_RDLCK;
    if (!tryLock(type))
        waitForLock(type);
    m_held = access;
    return Lock(this);
}

void RecordFile::waitForLock(short type) const
{
    // Polled rather than waited for in the kernel, so that the wait has an end. Locks are
    // held for one record's write, so the first retries come quickly.
    const QDeadlineTimer deadline(lockWait());
    std::chrono::microseconds pause(100);
    while (!tryLock(type)) {
        if (deadline.hasExpired())
            throw StorageBusy(QStringLiteral("lock %1: held by another workstation").arg(m_file.fileName()));
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(pause, deadline.remainingTimeAsDuration()));
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(20));
    }
}

bool RecordFile::tryLock(short type) const
{
    for (;;) {
        struct flock whole {};
        whole.l_type = type;
        whole.l_whence = SEEK_SET; // from byte 0 to the end, however far the file grows
        if (::fcntl(m_file.handle(), m_openFileLocks ? F_OFD_SETLK : F_SETLK, &whole) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EINVAL && m_openFileLocks) {
            // A system without open-file locks: the classic record locks do the same
            // between workstations and processes.
            m_openFileLocks = false;
            continue;
        }
        if (errno == EAGAIN || errno == EACCES)
            return false;
        // ENOLCK and the like: the server keeps no locks, so the file cannot be shared safely.
        failSystem("lock");
    }
}

void RecordFile::unlock() const
{
    struct flock whole {};
    whole.l_type = F_UNLCK;
    whole.l_whence = SEEK_SET;
    // A failure here changes nothing: closing the file releases the lock anyway.
    ::fcntl(m_file.handle(), m_openFileLocks ? F_OFD_SETLK : F_SETLK, &whole);
    m_held.reset();
}

qint64 RecordFile::count() const
{
    const Lock lock = this->lock(Access::Shared);
    return m_file.size() / m_recordSize;
}

QByteArray RecordFile::read(qint64 index) { return readRange(index, 1); }

QByteArray RecordFile::readAll()
{
    const Lock lock = this->lock(Access::Shared);
    QByteArray block;
    readAt(0, count(), block);
    return block;
}

QByteArray RecordFile::readRange(qint64 first, qint64 count)
{
    QByteArray block;
    readRange(first, count, block);
    return block;
}

void RecordFile::readRange(qint64 first, qint64 count, QByteArray& block)
{
    const Lock lock = this->lock(Access::Shared);
    if (first < 0 || count < 0 || first + count > this->count())
        fail("seek");
    readAt(first, count, block);
}

void RecordFile::readAt(qint64 first, qint64 count, QByteArray& block)
{
    if (!m_file.seek(first * m_recordSize))
        fail("seek");
    const qint64 bytes = count * m_recordSize;
    block.resize(bytes);
    if (m_file.read(block.data(), bytes) != bytes)
        fail("read");
}

bool RecordFile::copyOut(const std::function<bool(qint64)>& start, const std::function<bool(QByteArrayView)>& piece)
{
    const Lock lock = this->lock(Access::Shared);
    const qint64 size = m_file.size();
    if (!start(size))
        return false;
    if (!m_file.seek(0))
        fail("seek");
    QByteArray chunk(qsizetype(std::min<qint64>(size, 1 << 20)), Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        const qint64 got = m_file.read(chunk.data(), std::min<qint64>(chunk.size(), size - done));
        if (got <= 0)
            fail("read");
        if (!piece(QByteArrayView(chunk.constData(), got)))
            return false;
        done += got;
    }
    return true;
}

void RecordFile::overwrite(qint64 index, const QByteArray& record)
{
    const Lock lock = this->lock(Access::Exclusive);
    if (index < 0 || index >= count())
        fail("seek");
    QByteArray old;
    readAt(index, 1, old);
    replaceAt(index, old, record);
}

qint64 RecordFile::append(const QByteArray& record)
{
    // The end of the file is read under the same lock as the write, so two workstations
    // appending at once never write the same record.
    const Lock lock = this->lock(Access::Exclusive);
    const qint64 index = count();
    writeAt(index, record);
    return index;
}

std::optional<QByteArray> RecordFile::overwriteIf(qint64 index, const QByteArray& record,
                                                  const std::function<bool(const QByteArray&)>& unchanged)
{
    const Lock lock = this->lock(Access::Exclusive);
    QByteArray current = read(index);
    if (!unchanged(current))
        return current;
    replaceAt(index, current, record);
    return std::nullopt;
}

void RecordFile::replaceAt(qint64 index, const QByteArray& old, const QByteArray& record)
{
    // The old record is kept in a journal until the new one is on the disk whole, so a cut at
    // any byte of the overwrite is undone the next time the file is opened.
    if (!RecordJournal::write(m_file.fileName(), index * m_recordSize, old))
        throw StorageError(QStringLiteral("journal %1: cannot be written").arg(m_file.fileName()));
    writeAt(index, record);
    RecordJournal::remove(m_file.fileName());
}

void RecordFile::writeAt(qint64 index, const QByteArray& record)
{
    Q_ASSERT(record.size() == m_recordSize);
    Q_ASSERT(m_held == Access::Exclusive);
    if (!m_file.seek(index * m_recordSize))
        fail("seek");
    if (m_file.write(record) != record.size() || !m_file.flush())
        fail("write");
    // On the disk before the lock is released and the window says the card or page is saved:
    // a power cut after the message must not take the record with it.
    if (::fdatasync(m_file.handle()) != 0)
        failSystem("sync");
}

void RecordFile::fail(const char* operation) const
{
    throw StorageError(
        QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(operation), m_file.fileName(), m_file.errorString()));
}

void RecordFile::failSystem(const char* operation) const
{
    throw StorageError(
        QStringLiteral("%1 %2: %3")
            .arg(QString::fromLatin1(operation), m_file.fileName(), QString::fromLocal8Bit(strerror(errno))));
}
