// Feeds the backup reader any bytes, as a ZIP chosen for a restore would be. Whatever the
// bytes: a backup that passes the checks lists only names that stay inside the folder, each
// once; reading its files never yields more bytes than its manifest lists; and nothing is
// ever written outside the reader (the target here only counts).
#include "core/backup/backupcheck.h"

#include <QCoreApplication>
#include <QSet>

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        qCritical("%s", what);
        std::abort();
    }
}

class CountingTarget : public BackupCheck::Target {
public:
    bool begin(const BackupManifest::File& file) override
    {
        m_limit = file.size;
        m_file = 0;
        return true;
    }
    bool write(QByteArrayView bytes) override
    {
        m_file += bytes.size();
        total += bytes.size();
        require(m_file <= m_limit, "a file read past the size its manifest lists");
        return true;
    }
    bool end() override { return true; }

    qint64 total = 0;

private:
    qint64 m_limit = 0;
    qint64 m_file = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader reads from a file, as a restore does.
    const int fd = ::memfd_create("backup", MFD_CLOEXEC);
    require(fd >= 0, "no memory file");
    require(::write(fd, data, size) == ssize_t(size), "memory file not written");
    const BackupCheck::Inspection inspection = BackupCheck::inspect(fd, QStringLiteral("1.0"));
    if (inspection.outcome) {
        QSet<QString> names;
        for (const BackupManifest::File& file : inspection.manifest.files) {
            require(BackupManifest::isSafeName(file.name), "an unsafe name passed the checks");
            require(!names.contains(file.name), "a name listed twice passed the checks");
            names.insert(file.name);
        }
        CountingTarget target;
        const BackupOutcome extracted = BackupCheck::extract(fd, inspection.manifest, &target, {});
        require(target.total <= inspection.manifest.totalSize(), "more data read than the manifest lists");
        require(!extracted || target.total == inspection.manifest.totalSize(), "a backup read back incomplete");
    }
    ::close(fd);
    return 0;
}
