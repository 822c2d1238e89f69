/*
 * Takes the daily snapshot of the program folder and prunes old ones. takeDaily looks for the
 * latest earlier snapshot and its manifest, and checks free space. It then builds the new snapshot
 * under a hidden name, linking unchanged files and copying the rest through Copy. Last it writes
 * the manifest, renames the folder to the day and calls prune. snapshotDays is what both functions
 * use to tell which folders are snapshots.
 */
#include "snapshots.h"

#include "core/backup/backupmanifest.h"
#include "core/backup/backupplaces.h"
#include "core/backup/folderlisting.h"
#include "core/backup/sha256.h"
#include "core/recordfile.h"
#include "core/safefile.h"
#include "core/storageerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Snapshots {

namespace {

// Day folder names sort as text in date order, so a listing by name is also a listing by date.
const QString DayFormat = QStringLiteral("yyyy-MM-dd");
// Room left free beside a snapshot, so the user's disk never fills up with copies.
constexpr qint64 Margin = 64LL << 20;

// A folder whose name does not parse as a day, such as one being built, is not a snapshot.
QList<QDate> snapshotDays(const QString& copies)
{
    QList<QDate> days;
    for (const QString& name : QDir(copies).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDate day = QDate::fromString(name, DayFormat);
        if (day.isValid())
            days.append(day);
    }
    return days;
}

// Returns -1 when statvfs fails, and takeDaily then skips its space check.
qint64 freeSpace(const QString& folder)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

// Writes `path` with what `fill` hands it, hashing on the way; the copy takes the source's
// time, so the next day finds it unchanged.
class Copy {
public:
    // If open fails, m_fd stays -1, so write and finish return false.
    explicit Copy(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644))
    {
    }
    ~Copy()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // Hashes and counts the bytes before writing them. The loop resumes a partial write from where
    // it stopped, and retries on EINTR.
    bool write(QByteArrayView bytes)
    {
        m_hash.addData(bytes);
        m_size += bytes.size();
        while (m_fd >= 0 && !bytes.isEmpty()) {
            const ssize_t done = ::write(m_fd, bytes.data(), size_t(bytes.size()));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                return false;
            bytes = bytes.sliced(done);
        }
        return m_fd >= 0;
    }
    // Access and modification times are both set to the source's time, down to the millisecond.
    // Example: 12:00:00.250 gives 250,000,000 nanoseconds. The descriptor is closed here, and the
    // destructor then skips it.
    bool finish(const QDateTime& modified)
    {
        const timespec when{time_t(modified.toSecsSinceEpoch()), long(modified.time().msec()) * 1000000L};
        const timespec times[2] = {when, when};
        const bool ok = m_fd >= 0 && ::futimens(m_fd, times) == 0 && ::close(m_fd) == 0;
        m_fd = -1;
        return ok;
    }
    QByteArray sha256() { return m_hash.hex(); }
    qint64 size() const { return m_size; }

private:
    int m_fd;
    Sha256 m_hash;
    qint64 m_size = 0;
};

// Copies in 1 MiB chunks until read returns 0. Any read or write failure returns false.
bool copyPlain(const QString& source, Copy& copy)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), chunk.size());
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!copy.write(QByteArrayView(chunk.constData(), got)))
            return false;
    }
}

// Reads at most one byte past MaxBytes, so an oversized manifest is never read whole.
std::optional<BackupManifest> manifestIn(const QString& snapshot)
{
    QFile file(QDir(snapshot).filePath(BackupManifest::FileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return BackupManifest::decode(file.read(BackupManifest::MaxBytes + 1));
}

// Compared in milliseconds, the precision Copy::finish gives the copy.
bool sameTime(const QDateTime& a, const QDateTime& b) { return a.toMSecsSinceEpoch() == b.toMSecsSinceEpoch(); }

} // namespace

QString noteFile(const QString& copies) { return QDir(copies).filePath(QStringLiteral("NOTA.txt")); }

// Returns AlreadyTaken when today's folder exists, so it can be called more than once a day.
Result takeDaily(const Request& request)
{
    const QDir copies(request.copies);
    const QString day = request.today.toString(DayFormat);
    if (QFileInfo(copies.filePath(day)).isDir())
        return Result::AlreadyTaken;
    if (!QDir().mkpath(request.copies))
        return Result::Failed;

    // The latest earlier snapshot, whose unchanged files are linked rather than copied.
    QString previous;
    QHash<QString, BackupManifest::File> previousFiles;
    const QList<QDate> days = snapshotDays(request.copies);
    // Only the latest day before today is tried. If its manifest cannot be read, `previous` stays
    // empty and every file is copied.
    for (auto it = days.crbegin(); it != days.crend(); ++it) {
        if (*it >= request.today)
            continue;
        const QString candidate = copies.filePath(it->toString(DayFormat));
        if (const std::optional<BackupManifest> manifest = manifestIn(candidate)) {
            previous = candidate;
            for (const BackupManifest::File& file : manifest->files)
                previousFiles.insert(file.name, file);
        }
        break;
    }

    const QList<FolderListing::Item> items = FolderListing::list(request.folder, BackupPlaces::excluded());
    qint64 toCopy = 0;
    // A file is unchanged only if both the earlier manifest and the earlier copy on disk have the
    // same size. The copy's time must also equal the source's.
    const auto unchanged = [&](const FolderListing::Item& item) {
        if (previous.isEmpty() || !previousFiles.contains(item.name) || previousFiles[item.name].size != item.size)
            return false;
        const QFileInfo old(QDir(previous).filePath(item.name));
        return old.isFile() && old.size() == item.size && sameTime(old.lastModified(), item.modified);
    };
    for (const FolderListing::Item& item : items) {
        if (!unchanged(item))
            toCopy += item.size;
    }
    const qint64 free = freeSpace(request.copies);
    // Example: 100 MiB to copy plus the 64 MiB margin is 164 MiB. With 150 MiB free, no snapshot
    // is taken and a line is added to the note.
    if (free >= 0 && toCopy + Margin > free) {
        QFile note(noteFile(request.copies));
        if (note.open(QIODevice::Append))
            note.write(QStringLiteral("%1: copia automatica non eseguita, spazio libero insufficiente (%2 MB "
                                      "necessari, %3 MB liberi).\n")
                           .arg(day)
                           .arg((toCopy + Margin) >> 20)
                           .arg(free >> 20)
                           .toUtf8());
        return Result::NoSpace;
    }

    // Any leftover from a run that broke off is removed first, so the build starts empty.
    const QString building = copies.filePath(QStringLiteral(".in-corso-") + day);
    QDir(building).removeRecursively();
    struct Cleanup {
        QString path;
        bool keep = false;
        ~Cleanup()
        {
            if (!keep)
                QDir(path).removeRecursively();
        }
    } cleanup{building};

    BackupManifest manifest;
    manifest.program = QStringLiteral("Velmora");
    manifest.version = request.programVersion;
    manifest.date = QDateTime::currentDateTimeUtc();
    for (const FolderListing::Item& item : items) {
        // Checked once per file, so a stop waits for the current file to finish.
        if (request.stop && request.stop->load())
            return Result::Stopped;
        const QString target = QDir(building).filePath(item.name);
        if (!QDir().mkpath(QFileInfo(target).path()))
            return Result::Failed;
        // If the hard link fails, as it can across file systems, the file is copied instead.
        if (unchanged(item) && ::link(QFile::encodeName(QDir(previous).filePath(item.name)).constData(),
                                      QFile::encodeName(target).constData()) == 0) {
            manifest.files.append(previousFiles[item.name]);
            continue;
        }
        Copy copy(target);
        bool copied = false;
        try {
            // Record files are copied by RecordFile::copyOut, and a StorageError from it fails the
            // whole snapshot.
            if (item.recordFile) {
                RecordFile records(item.path, 1);
                copied = records.copyOut([](qint64) { return true; },
                                         [&copy](QByteArrayView bytes) { return copy.write(bytes); });
            } else {
                copied = copyPlain(item.path, copy);
            }
        } catch (const StorageError&) {
            return Result::Failed;
        }
        if (!copied || !copy.finish(item.modified))
            return Result::Failed;
        // The size and hash are of the bytes actually written, not the listed size.
        manifest.files.append({item.name, copy.size(), copy.sha256()});
    }
    // The manifest is written only after every file is in place.
    if (!SafeFile::write(QDir(building).filePath(BackupManifest::FileName), manifest.encode()))
        return Result::Failed;
    // Only this rename gives the folder a day name that snapshotDays accepts.
    if (::rename(QFile::encodeName(building).constData(), QFile::encodeName(copies.filePath(day)).constData()) != 0)
        return Result::Failed;
    cleanup.keep = true;
    prune(request.copies);
    return Result::Taken;
}

// Example with 12 daily snapshots: the latest 7 are kept. Days 5 down to 1 are then scanned, and
// the first one met in each new week is kept, up to 4. Weeks are keyed by year and week number.
// Weeks of the 7 daily ones are not counted, so the latest earlier day of such a week is kept too.
// Only the folders actually removed are counted.
int prune(const QString& copies)
{
    const QList<QDate> days = snapshotDays(copies);
    QList<QDate> keep;
    // The 7 latest days.
    for (qsizetype i = days.size() - 1; i >= 0 && keep.size() < 7; --i)
        keep.append(days[i]);
    // Then the latest of each earlier week, for 4 weeks.
    QList<std::pair<int, int>> weeks;
    for (qsizetype i = days.size() - 1 - keep.size(); i >= 0 && weeks.size() < 4; --i) {
        int year = 0;
        const int week = days[i].weekNumber(&year);
        if (!weeks.contains(std::pair{year, week})) {
            weeks.append({year, week});
            keep.append(days[i]);
        }
    }
    int removed = 0;
    for (const QDate& day : days) {
        if (!keep.contains(day) && QDir(QDir(copies).filePath(day.toString(DayFormat))).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace Snapshots
