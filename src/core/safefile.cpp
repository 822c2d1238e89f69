#include "safefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace SafeFile {

namespace {

QString describe(const QString& what, const QString& path, int error)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

// The permissions a file created now gets: those of the file it replaces, or the usual
// ones allowed by the process's mask.
mode_t modeFor(const QByteArray& target)
{
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncFolder(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The new file is already in place under its name; a folder that cannot be synced (some
    // network file systems refuse it) does not make the write a failure.
    ::fsync(fd);
    ::close(fd);
}

} // namespace

Writer::Writer(const QString& path)
    : m_path(path)
{
    // A link is written through: the file it points to is replaced, the link stays.
    if (const QFileInfo link(path); link.isSymLink())
        m_path = link.symLinkTarget();
    const QByteArray target = QFile::encodeName(m_path);
    const qsizetype slash = target.lastIndexOf('/');
    // A short name of its own, so a target name near the file system's limit still fits.
    m_temporary = (slash < 0 ? QByteArray() : target.left(slash + 1)) + ".velmora-XXXXXX";
    m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_fd < 0) {
        fail(QStringLiteral("Cannot create a new file beside"), errno);
        return;
    }
    ::fchmod(m_fd, modeFor(target));
}

Writer::~Writer() { discard(); }

void Writer::fail(const QString& what, int error)
{
    if (m_error.isEmpty())
        m_error = describe(what, m_path, error);
}

void Writer::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_temporary.constData());
    }
}

bool Writer::write(QByteArrayView bytes)
{
    if (failed())
        return false;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t done = ::write(m_fd, data, size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            // write() reports a full disk as a short count first, then as an error.
            fail(QStringLiteral("Cannot write"), done < 0 ? errno : ENOSPC);
            return false;
        }
        data += done;
        left -= done;
    }
    return true;
}

bool Writer::writeRestOf(int source)
{
    bool kernelCopies = true;
    while (kernelCopies && !failed()) {
        const ssize_t done = ::copy_file_range(source, nullptr, m_fd, nullptr, std::size_t(1) << 30, 0);
        if (done == 0)
            return true;
        if (done > 0)
            continue;
        if (errno == EINTR)
            continue;
        // File systems that cannot copy between these two files leave the copy to us.
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF)
            kernelCopies = false;
        else
            fail(QStringLiteral("Cannot write"), errno);
    }
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    while (!failed()) {
        const ssize_t got = ::read(source, chunk.data(), std::size_t(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            fail(QStringLiteral("Cannot read the source of"), errno);
            break;
        }
        if (got == 0)
            return true;
        write(QByteArrayView(chunk.constData(), got));
    }
    return false;
}

Result Writer::commit()
{
    if (!failed() && ::fsync(m_fd) != 0)
        fail(QStringLiteral("Cannot sync"), errno);
    if (!failed() && ::close(std::exchange(m_fd, -1)) != 0) {
        fail(QStringLiteral("Cannot close"), errno);
        ::unlink(m_temporary.constData());
    }
    const QByteArray target = QFile::encodeName(m_path);
    if (!failed() && ::rename(m_temporary.constData(), target.constData()) != 0) {
        fail(QStringLiteral("Cannot replace"), errno);
        ::unlink(m_temporary.constData());
    }
    if (failed()) {
        discard();
        return {false, m_error};
    }
    syncFolder(target);
    return {true, {}};
}

Result write(const QString& path, QByteArrayView bytes)
{
    Writer writer(path);
    writer.write(bytes);
    return writer.commit();
}

Result copy(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {false, QStringLiteral("Cannot read %1: %2").arg(source, in.errorString())};
    Writer writer(target);
    writer.writeRestOf(in.handle());
    return writer.commit();
}

} // namespace SafeFile
