/*
 * Restores a program folder from a backup ZIP or a snapshot folder, in a fixed order. First it
 * takes sole use of the folder. Then it inspects the backup and checks free space, keeps the
 * current state as a ZIP, and unpacks every file into a hidden staging folder inside the program
 * folder. Only then does it rename each staged file into place and delete the listed files the
 * backup lacks. Any failure before the renames returns without touching the folder's files.
 */
#include "backuprestore.h"

#include "core/backup/backupcheck.h"
#include "core/backup/backupmaker.h"
#include "core/backup/folderlisting.h"
#include "core/backup/folderuse.h"
#include "core/recordjournal.h"
#include "core/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <memory>
#include <optional>

#include <sys/statvfs.h>

namespace BackupRestore {

namespace {

// Unpacks each file into the staging folder through the safe writer.
class StagingTarget : public BackupCheck::Target {
public:
    // The staging path must exist before begin; each manifest name is joined to it as given.
    explicit StagingTarget(const QString& staging)
        : m_staging(staging)
    {
    }

    // Creates the file's parent folders and opens a new writer. A writer that fails at once makes
    // the extraction stop.
    bool begin(const BackupManifest::File& file) override
    {
        const QString path = m_staging + u'/' + file.name;
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        m_writer.emplace(path);
        return !m_writer->failed();
    }
    bool write(QByteArrayView bytes) override { return m_writer->write(bytes); }
    // The writer is reset after commit, so the next begin opens a fresh one in the optional.
    bool end() override
    {
        const SafeFile::Result result = m_writer->commit();
        m_writer.reset();
        return result.ok;
    }

private:
    QString m_staging;
    std::optional<SafeFile::Writer> m_writer;
};

// Gives the folder back to shared use however the restore ends.
class SoleUse {
public:
    // Used only for a caller's FolderUse. The restore's own FolderUse is closed with its
    // descriptor when `own` goes out of scope.
    explicit SoleUse(FolderUse& use)
        : m_use(use)
    {
    }
    ~SoleUse() { m_use.share(); }
    SoleUse(const SoleUse&) = delete;
    SoleUse& operator=(const SoleUse&) = delete;

private:
    FolderUse& m_use;
};

// Returns -1 when statvfs fails, and callers then skip the space check. Example: 1,000 available
// blocks of 4,096 bytes give 4,096,000.
qint64 freeSpace(const QString& folder)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

} // namespace

QString stagingPrefix() { return QStringLiteral(".velmora-ripristino-"); }

BackupOutcome restore(const Request& request)
{
    // Without a caller's lock, a FolderUse is made here and lives until restore returns.
    std::unique_ptr<FolderUse> own;
    FolderUse* use = request.use;
    if (!use) {
        own = std::make_unique<FolderUse>(request.folder);
        use = own.get();
    }
    // On refusal, the caller's lock is asked back as shared so the running program still counts as
    // a user of the folder.
    if (!use->takeAlone()) {
        if (request.use)
            request.use->share();
        return {BackupProblem::InUse, {}};
    }
    std::optional<SoleUse> giveBack;
    if (request.use)
        giveBack.emplace(*request.use);

    // A backup ZIP, or a snapshot folder of the automatic copies.
    const bool snapshot = QFileInfo(request.zip).isDir();
    QFile zip(request.zip);
    // A snapshot is a directory and needs no open file. A ZIP must be a regular file that opens
    // for reading.
    if (!snapshot && (!QFileInfo(request.zip).isFile() || !zip.open(QIODevice::ReadOnly)))
        return {BackupProblem::CannotRead, zip.errorString()};
    const BackupCheck::Inspection inspection = snapshot
                                                   ? BackupCheck::inspectFolder(request.zip, request.programVersion)
                                                   : BackupCheck::inspect(zip.handle(), request.programVersion);
    if (!inspection.outcome)
        return inspection.outcome;
    const BackupManifest& manifest = inspection.manifest;
    const qint64 free = freeSpace(request.folder);
    // Compared against the whole backup's size, not the difference from the current files.
    if (free >= 0 && manifest.totalSize() > free)
        return {BackupProblem::NoSpace, QString::number(manifest.totalSize())};

    const QDir folder(request.folder);
    // The excluded paths go to BackupMaker so the copies are not packed into the kept copy. Its
    // parent folder is created first because it may not exist yet.
    if (!request.keepCopyAs.isEmpty()) {
        QDir().mkpath(QFileInfo(request.keepCopyAs).path());
        const BackupOutcome kept =
            BackupMaker::make({request.folder, request.keepCopyAs, request.programVersion, request.excluded, {}});
        if (!kept)
            return {BackupProblem::CannotKeepCopy, kept.detail};
    }

    // Created inside the folder so each later rename stays on one file system. The working-file
    // prefix also keeps the listing below from touching it.
    QByteArray staging = QFile::encodeName(folder.filePath(stagingPrefix() + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(staging.data()))
        return {BackupProblem::CannotWrite, QStringLiteral("staging folder")};
    const QString stagingPath = QFile::decodeName(staging);
    // Removes the staging folder on every return. After the renames it holds only empty folders.
    struct Cleanup {
        QString path;
        ~Cleanup() { QDir(path).removeRecursively(); }
    } cleanup{stagingPath};

    StagingTarget target(stagingPath);
    const BackupOutcome unpacked = snapshot
                                       ? BackupCheck::extractFolder(request.zip, manifest, &target, request.progress)
                                       : BackupCheck::extract(zip.handle(), manifest, &target, request.progress);
    if (!unpacked)
        return unpacked;

    // From here on each file is either the old one or the new one, and the copy kept first
    // holds the old state whole.
    QSet<QString> restored;
    // Stops at the first failing file and leaves the earlier ones already replaced.
    for (const BackupManifest::File& file : manifest.files) {
        const QString path = folder.filePath(file.name);
        if (!QDir().mkpath(QFileInfo(path).path()))
            return {BackupProblem::CannotReplace, path};
        // A journal of the file that was here belongs to that file, not to the restored one.
        QFile::remove(RecordJournal::pathFor(path));
        // rename replaces an existing file in one step, so no file is ever half written.
        if (::rename(QFile::encodeName(stagingPath + u'/' + file.name).constData(),
                     QFile::encodeName(path).constData()) != 0)
            return {BackupProblem::CannotReplace, path};
        restored.insert(file.name);
    }
    // The backup being restored and the copy just kept stay, wherever they are.
    const QStringList keep = request.excluded + QStringList{request.zip, request.keepCopyAs};
    // The listing already skips working files and the excluded paths. Each file not restored is
    // deleted along with its journal.
    for (const FolderListing::Item& item : FolderListing::list(request.folder, keep)) {
        if (!restored.contains(item.name)) {
            QFile::remove(RecordJournal::pathFor(item.path));
            QFile::remove(item.path);
        }
    }
    return {};
}

} // namespace BackupRestore
