/*
 * Keeps one record's old bytes in a file beside the record file, so that an overwrite cut off at
 * any byte can be undone. write encodes a tag, the byte offset, the length, the old bytes and a
 * SHA-256 of all of these, then syncs the file and its folder. remove unlinks the journal once the
 * overwrite is synced. recover reads the journal back, checks every part, writes the old bytes
 * back at their offset and removes it. A journal that fails any check is deleted without the
 * record file being touched.
 */
#include "recordjournal.h"

#include "core/backup/sha256.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace RecordJournal {

namespace {

const QByteArray Magic("VLMGIOR1");
// The header is the 8-byte tag, then the offset and the length as little-endian 64-bit integers,
// so the old bytes start at byte 24.
constexpr qsizetype HeaderSize = 8 + 8 + 8;
constexpr qsizetype HashSize = 32;
// No record of the program is near this; a larger length is a damaged journal.
constexpr qint64 MaxRecord = 1 << 20;

QByteArray digest(QByteArrayView bytes)
{
    Sha256 hash;
    hash.addData(bytes);
    // The digest is kept as its 32 raw bytes (HashSize), so recover can compare it byte for byte
    // with the journal's tail.
    return QByteArray::fromHex(hash.hex());
}

QByteArray encode(qint64 offset, const QByteArray& old)
{
    QByteArray bytes = Magic;
    char number[8];
    qToLittleEndian<qint64>(offset, number);
    bytes.append(number, 8);
    qToLittleEndian<qint64>(old.size(), number);
    bytes.append(number, 8);
    bytes.append(old);
    // The digest covers the header as well as the old bytes, so a journal cut short anywhere, or
    // one with a damaged offset or length, fails the check in recover.
    bytes.append(digest(bytes));
    return bytes;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t done = ::write(fd, data, size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        left -= done;
    }
    return true;
}

void syncFolderOf(const QString& path)
{
    const int fd =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString pathFor(const QString& recordPath)
{
    const QFileInfo info(recordPath);
    return info.dir().filePath(QStringLiteral(".velmora-giornale-") + info.fileName());
}

bool write(const QString& recordPath, qint64 offset, const QByteArray& old)
{
    const QString path = pathFor(recordPath);
    const QByteArray name = QFile::encodeName(path);
    // O_TRUNC replaces any journal left from earlier rather than adding to it.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, encode(offset, old)) && ::fdatasync(fd) == 0;
    // On any failure the partial journal is unlinked, so recover never finds it.
    if (::close(fd) != 0 || !written) {
        ::unlink(name.constData());
        return false;
    }
    // The journal's name must be on the disk before the record changes.
    syncFolderOf(path);
    return true;
}

void remove(const QString& recordPath) { ::unlink(QFile::encodeName(pathFor(recordPath)).constData()); }

Recovery recover(const QString& recordPath, int descriptor)
{
    QFile journal(pathFor(recordPath));
    if (!journal.exists())
        return Recovery::None;
    if (!journal.open(QIODevice::ReadOnly))
        return Recovery::Failed;
    // This reads one byte more than the largest valid journal, so an oversized file fails the size
    // check. For example, a 100-byte record gives 24 + 100 + 32 = 156 bytes, and any other size is
    // discarded.
    const QByteArray bytes = journal.read(HeaderSize + MaxRecord + HashSize + 1);
    journal.close();
    // Without a full header the value is -1, which makes whole false.
    const qint64 length = bytes.size() >= HeaderSize ? qFromLittleEndian<qint64>(bytes.constData() + 16) : -1;
    const qint64 offset = bytes.size() >= HeaderSize ? qFromLittleEndian<qint64>(bytes.constData() + 8) : -1;
    const bool whole = bytes.startsWith(Magic) && length >= 0 && length <= MaxRecord && offset >= 0 &&
                       bytes.size() == HeaderSize + length + HashSize &&
                       digest(QByteArrayView(bytes).first(HeaderSize + length)) == bytes.right(HashSize);
    if (!whole) {
        remove(recordPath);
        return Recovery::Discarded;
    }
    const QByteArray old = bytes.mid(HeaderSize, length);
    qint64 done = 0;
    while (done < length) {
        // pwrite writes at the stored offset and leaves the descriptor's file position as it was.
        const ssize_t put = ::pwrite(descriptor, old.constData() + done, size_t(length - done), off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        // Returning here leaves the journal in place, so the next opening tries the rollback
        // again.
        if (put <= 0)
            return Recovery::Failed;
        done += put;
    }
    if (::fdatasync(descriptor) != 0)
        return Recovery::Failed;
    remove(recordPath);
    return Recovery::RolledBack;
}

} // namespace RecordJournal
