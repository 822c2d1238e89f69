#include "folderuse.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

const QString FolderUse::FileName = QStringLiteral(".velmora-in-uso.lock");

FolderUse::FolderUse(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(FileName));
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

FolderUse::~FolderUse()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FolderUse::set(short type)
{
    if (m_fd < 0)
        return false;
    for (;;) {
        struct flock whole {};
        whole.l_type = type;
        whole.l_whence = SEEK_SET;
        // Open-file locks, as the record files take them: two openings in one process
        // conflict too, so a restore from the command line meets the windows of this machine.
        if (::fcntl(m_fd, F_OFD_SETLK, &whole) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EINVAL) {
            if (::fcntl(m_fd, F_SETLK, &whole) == 0)
                return true;
        }
        return false;
    }
}

bool FolderUse::share() { return set(F_RDLCK); }

bool FolderUse::takeAlone() { return set(F_WRLCK); }
