/*
 * Builds a backup ZIP in four steps. It lists the folder, copies each file into a ZipWriter over a
 * SafeFile::Writer while hashing it, and appends the manifest as the last entry. It then reads the
 * unfinished file back through BackupCheck, and commits it only if that read-back passes.
 * EntryCopy carries one entry between its source and the ZipWriter: it keeps the size announced to
 * begin(), counts and hashes the bytes it is given, and advances the done count shared by all
 * entries. Progress runs over twice the listed total, the copy filling the first half and the
 * read-back the second.
 */
#include "backupmaker.h"

#include "core/backup/backupcheck.h"
#include "core/backup/backupmanifest.h"
#include "core/backup/folderlisting.h"
#include "core/backup/sha256.h"
#include "core/backup/zipwriter.h"
#include "core/recordfile.h"
#include "core/safefile.h"
#include "core/storageerror.h"

#include <QFile>

#include <sys/stat.h>

namespace BackupMaker {

namespace {

// Plain files are copied one megabyte at a time.
constexpr qint64 Chunk = 1 << 20;

// Copies one file into the ZIP as its entry, hashing it on the way.
class EntryCopy {
public:
    // `done` is shared by every entry of the backup, while `total` is the doubled total that
    // progress runs over.
    EntryCopy(ZipWriter& zip, const FolderListing::Item& item, qint64& done, qint64 total,
              const BackupProgress& progress)
        : m_zip(zip)
        , m_item(item)
        , m_done(done)
        , m_total(total)
        , m_progress(progress)
    {
    }

    // The size announced to the ZIP is the size this entry must then deliver; complete() compares
    // the two.
    bool start(qint64 size)
    {
        m_size = size;
        // Whether the entry is compressed is decided from its name alone.
        return m_zip.begin(m_item.name, size, m_item.modified, FolderListing::worthCompressing(m_item.name));
    }

    bool piece(QByteArrayView bytes)
    {
        m_hash.addData(bytes);
        m_copied += bytes.size();
        m_done += bytes.size();
        if (!m_zip.write(bytes))
            return false;
        // The total passed on never falls below done, e.g. if files grew after listing, done 210
        // against a total of 200 is reported as 210 of 210.
        if (m_progress && !m_progress(m_done, std::max(m_total, m_done))) {
            // The flag lets make() tell a stop from a write failure, since both make piece()
            // return false.
            m_stopped = true;
            return false;
        }
        return true;
    }

    // The manifest line for this entry, with the announced size and the hash of the bytes copied.
    BackupManifest::File file() { return {m_item.name, m_size, m_hash.hex()}; }
    // A source that delivered fewer bytes than it announced leaves the entry short.
    bool complete() const { return m_copied == m_size; }
    bool stopped() const { return m_stopped; }

private:
    ZipWriter& m_zip;
    const FolderListing::Item& m_item;
    qint64& m_done;
    qint64 m_total;
    const BackupProgress& m_progress;
    Sha256 m_hash;
    qint64 m_size = 0;
    qint64 m_copied = 0;
    bool m_stopped = false;
};

// A whole file other than a record file: the size is the opened file's, so a photo
// replaced meanwhile (by a rename) is still copied whole, as it was when opened.
bool copyPlain(EntryCopy& copy, const QString& path, bool& readFailed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        readFailed = true;
        return false;
    }
    struct stat info {};
    // readFailed tells make() that the failure lay in reading the source, not in writing the ZIP.
    if (::fstat(file.handle(), &info) != 0) {
        readFailed = true;
        return false;
    }
    if (!copy.start(info.st_size))
        return false;
    // The buffer is no larger than the file, so a 0-byte file gets an empty buffer and the loop
    // never runs.
    QByteArray chunk(qsizetype(std::min<qint64>(info.st_size, Chunk)), Qt::Uninitialized);
    for (qint64 done = 0; done < info.st_size;) {
        const qint64 got = file.read(chunk.data(), std::min<qint64>(chunk.size(), info.st_size - done));
        // Zero bytes before the opened size is reached means the file shrank while it was being
        // copied, which counts as a reading failure.
        if (got <= 0) {
            readFailed = true;
            return false;
        }
        if (!copy.piece(QByteArrayView(chunk.constData(), got)))
            return false;
        done += got;
    }
    return true;
}

} // namespace

BackupOutcome make(const Request& request)
{
    // The ZIP being written is left out of its own listing.
    QStringList excluded = request.excluded;
    excluded.append(request.zip);
    const QList<FolderListing::Item> items = FolderListing::list(request.folder, excluded);
    // The total comes from the listing's sizes; files may have changed since then, which is why
    // EntryCopy never reports done above total.
    qint64 total = 0;
    for (const FolderListing::Item& item : items)
        total += item.size;

    // Nothing reaches request.zip until out.commit() below, so every earlier return leaves it as
    // it was.
    SafeFile::Writer out(request.zip);
    if (out.failed())
        return {BackupProblem::CannotWrite, out.error()};
    BackupManifest manifest;
    manifest.program = QStringLiteral("Velmora");
    manifest.version = request.programVersion;
    manifest.date = QDateTime::currentDateTimeUtc();
    {
        ZipWriter zip(out);
        qint64 done = 0;
        for (const FolderListing::Item& item : items) {
            // The reading back takes the second half of the progress.
            EntryCopy copy(zip, item, done, 2 * total, request.progress);
            bool readFailed = false;
            bool copied = false;
            try {
                if (item.recordFile) {
                    // Record files are copied through RecordFile::copyOut, which announces the
                    // size through start() and then feeds the bytes through piece().
                    RecordFile records(item.path, 1);
                    copied = records.copyOut([&copy](qint64 size) { return copy.start(size); },
                                             [&copy](QByteArrayView bytes) { return copy.piece(bytes); });
                } else {
                    copied = copyPlain(copy, item.path, readFailed);
                }
            } catch (const StorageBusy& busy) {
                return {BackupProblem::Busy, QString::fromStdString(busy.what())};
            } catch (const StorageError& error) {
                return {BackupProblem::CannotRead, QString::fromStdString(error.what())};
            }
            // A stop is checked first because it also leaves `copied` false, which would otherwise
            // be reported as CannotWrite.
            if (copy.stopped())
                return {BackupProblem::Stopped, {}};
            // A source that failed to read or delivered fewer bytes than it announced is reported
            // with its path.
            if (readFailed || (copied && !copy.complete()))
                return {BackupProblem::CannotRead, item.path};
            // Any other failed copy, or a failed end of the entry, came from the ZIP side.
            if (!copied || !zip.end())
                return {BackupProblem::CannotWrite, zip.error()};
            manifest.files.append(copy.file());
        }
        // The manifest goes in last, once every file's hash is known, and is always compressed.
        const QByteArray manifestBytes = manifest.encode();
        if (!zip.begin(BackupManifest::FileName, manifestBytes.size(), manifest.date, true) ||
            !zip.write(manifestBytes) || !zip.end() || !zip.finish())
            return {BackupProblem::CannotWrite, zip.error()};
    }
    // Errors the writer met while the ZIP was being written surface here.
    if (out.failed())
        return {BackupProblem::CannotWrite, out.error()};

    // Read back from the new file, as a restore will read it.
    const BackupCheck::Inspection inspection = BackupCheck::inspect(out.descriptor(), request.programVersion);
    // The list read back must equal the list written, entry for entry and in the same order.
    if (!inspection.outcome || inspection.manifest.files != manifest.files)
        return {BackupProblem::CannotWrite, QStringLiteral("read back: ") + inspection.outcome.detail};
    // extract's progress is shifted by total and run over 2 * total, e.g. 30 bytes read back from
    // a 100-byte folder report 130 of 200.
    const BackupOutcome readBack = BackupCheck::extract(
        out.descriptor(), manifest, nullptr,
        [&request, total](qint64 done, qint64) {
            return !request.progress || request.progress(total + done, 2 * total);
        },
        false);
    // A stop during the read-back is passed on as a stop, not as a write failure.
    if (readBack.problem == BackupProblem::Stopped)
        return readBack;
    if (!readBack)
        return {BackupProblem::CannotWrite, QStringLiteral("read back: ") + readBack.detail};
    // Only a committed writer makes the new ZIP take the place of request.zip.
    if (const SafeFile::Result committed = out.commit(); !committed)
        return {BackupProblem::CannotWrite, committed.error};
    return {};
}

} // namespace BackupMaker
