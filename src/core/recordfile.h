#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

// A file of fixed-size records, open for the lifetime of this object only (one user
// operation). A missing file is created empty; a file that exists but cannot be opened
// is a StorageError, never a reason to create it again, which would wipe it.
// Indexes are 0-based; bytes of an incomplete last record are not a record.
//
// The file may be shared by several workstations through a file server. Every step holds
// an operating-system record lock on the whole file while it works: reads a shared one, so
// they never see a record half-written, writes an exclusive one, so an append reads the
// end of the file and writes there before anybody else can. The lock belongs to the open
// file and dies with it, also when the program crashes; a file server drops the locks of
// a workstation that lost the network when its connection or lease ends (SMB, NFSv4). A
// lock that cannot be had within lockWait() is a StorageBusy, and nothing is read or
// written.
//
// Open-file-description locks (F_OFD_SETLK) rather than the classic process locks: they
// conflict between two openings of the file in one process too, and closing some other
// opening of the file never drops them. Linux hands both kinds to the file system the same
// way, so NFS and SMB clients carry them to the server alike.
class RecordFile {
public:
    enum class Access { Shared, Exclusive };

    // A lock held over several steps, so that they see and change the file as one. Steps
    // inside it take no lock of their own.
    class [[nodiscard]] Lock {
    public:
        Lock(Lock&& other) noexcept
            : m_file(std::exchange(other.m_file, nullptr))
        {
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        Lock& operator=(Lock&&) = delete;
        ~Lock();

    private:
        friend class RecordFile;
        explicit Lock(const RecordFile* file)
            : m_file(file)
        {
        }
        const RecordFile* m_file; // null when an outer lock covers the scope
    };

    RecordFile(const QString& path, int recordSize);
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // How long a step waits for another workstation's lock; a few seconds unless changed.
    static std::chrono::milliseconds lockWait();
    static void setLockWait(std::chrono::milliseconds wait);

    Lock lock(Access access) const;

    qint64 count() const;
    QByteArray read(qint64 index);
    // Every whole record, in file order, as one block.
    QByteArray readAll();
    // Records first .. first + count - 1 as one block, for scans that read in steps.
    QByteArray readRange(qint64 first, qint64 count);
    // The same into `block`, whose memory a scan uses again for each step.
    void readRange(qint64 first, qint64 count, QByteArray& block);
    void overwrite(qint64 index, const QByteArray& record);
    // The whole file as it is under one shared lock, for a backup: `start` receives its size,
    // then `piece` its bytes in order. Stops, returning false, as soon as either does.
    bool copyOut(const std::function<bool(qint64 size)>& start, const std::function<bool(QByteArrayView)>& piece);
    // Writes after the last whole record (over an incomplete tail) and returns its index.
    qint64 append(const QByteArray& record);
    // Overwrites record `index` only if `unchanged` accepts what it holds at that moment,
    // under one exclusive lock. Otherwise leaves the file as it is and returns the record
    // it found there.
    std::optional<QByteArray> overwriteIf(qint64 index, const QByteArray& record,
                                          const std::function<bool(const QByteArray& current)>& unchanged);
    // The same for a record type with encode() and decode(): writes `content` only if the
    // record still decodes to `shown`, otherwise returns what it holds now. Records are
    // compared decoded: the bytes after a field's text carry no meaning.
    template <class Record>
    std::optional<Record> overwriteIfUnchanged(qint64 index, const Record& content, const Record& shown)
    {
        const std::optional<QByteArray> current = overwriteIf(
            index, content.encode(), [&shown](const QByteArray& bytes) { return Record::decode(bytes) == shown; });
        if (!current)
            return std::nullopt;
        return Record::decode(*current);
    }

private:
    void readAt(qint64 first, qint64 count, QByteArray& block);
    void writeAt(qint64 index, const QByteArray& record);
    void replaceAt(qint64 index, const QByteArray& old, const QByteArray& record);
    void rollBackCutOverwrite();
    bool tryLock(short type) const;
    // Retries until the lock is had; StorageBusy when lockWait() has passed.
    void waitForLock(short type) const;
    void unlock() const;
    [[noreturn]] void fail(const char* operation) const;
    // For the system calls that QFile does not wrap: the reason is in errno.
    [[noreturn]] void failSystem(const char* operation) const;

    QFile m_file;
    int m_recordSize;
    mutable std::optional<Access> m_held;
    // Open-file locks when the system has them: a lock of one opening of the file then never
    // goes away because another opening of it in this process was closed.
    mutable bool m_openFileLocks = true;
};
