/*
 * Checks a backup in two passes, either a ZIP read through a descriptor or a snapshot folder.
 * First inspect or inspectFolder reads only the names and the manifest, and refuses anything the
 * manifest does not account for. Then extract or extractFolder takes the manifest from that
 * inspection and streams each listed file's data through a SHA-256 hash into an optional Target.
 * The extraction matches names, counts, sizes and hashes against the manifest again on its own.
 * Every result is a BackupOutcome whose kind and detail name the first thing that failed.
 */
#include "backupcheck.h"

#include "core/backup/sha256.h"
#include "core/backup/zipreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QVersionNumber>

namespace BackupCheck {

namespace {

// Data is read one megabyte (1,048,576 bytes) at a time, so memory stays bounded however large an
// entry is.
constexpr qint64 Chunk = 1 << 20;
// More entries than any program folder holds: a ZIP made to exhaust memory.
constexpr int MaxEntries = 1000000;

// Builds a failing outcome; the detail is usually the offending name or the reader's error text.
BackupOutcome problem(BackupProblem kind, const QString& detail = {}) { return {kind, detail}; }

} // namespace

Inspection inspect(int descriptor, const QString& programVersion)
{
    // Each early return sets only the outcome; the manifest stays default-built unless every check
    // below passes.
    Inspection result;
    ZipReader zip(descriptor);
    if (zip.failed()) {
        result.outcome = problem(BackupProblem::NotABackup, zip.error());
        return result;
    }
    // Names of the data entries met so far, used to refuse duplicates and, at the end, to match
    // against the manifest's list.
    QSet<QString> names;
    std::optional<BackupManifest> manifest;
    bool manifestSeen = false;
    // next() ends the loop both at the end of the ZIP and on a reading error, which is why
    // zip.failed() is checked again after the loop.
    while (const std::optional<ZipReader::Entry> entry = zip.next()) {
        // The count is taken before the entry is added, so up to 1,000,000 data entries pass and
        // the next one is refused; the manifest entry is not counted.
        if (names.size() >= MaxEntries) {
            result.outcome = problem(BackupProblem::NotABackup, QStringLiteral("too many entries"));
            return result;
        }
        // Only the first regular entry with the manifest's name is read as the manifest; a second
        // one falls through to isSafeName, which refuses that name, and is reported as UnsafeName.
        if (entry->name == BackupManifest::FileName && entry->regular && !manifestSeen) {
            manifestSeen = true;
            QByteArray bytes;
            // Reading stops once the text grows past MaxBytes, so decode gets an oversized
            // manifest and refuses it without the whole entry being held in memory.
            for (QByteArray piece = zip.read(Chunk); !piece.isEmpty(); piece = zip.read(Chunk)) {
                bytes += piece;
                if (bytes.size() > BackupManifest::MaxBytes)
                    break;
            }
            // A manifest that does not decode leaves `manifest` empty, which ends as NotABackup
            // once all entries are read.
            manifest = BackupManifest::decode(bytes);
            continue;
        }
        // Folders, links and names that could leave the folder are refused before they are
        // counted.
        if (!entry->regular || !BackupManifest::isSafeName(entry->name)) {
            result.outcome = problem(BackupProblem::UnsafeName, entry->name);
            return result;
        }
        if (names.contains(entry->name)) {
            result.outcome = problem(BackupProblem::Damaged, QStringLiteral("twice: ") + entry->name);
            return result;
        }
        names.insert(entry->name);
    }
    // A reading failure after the manifest was seen is damage to a real backup; one before it
    // means the file is not taken for a backup at all.
    if (zip.failed()) {
        result.outcome = problem(manifestSeen ? BackupProblem::Damaged : BackupProblem::NotABackup, zip.error());
        return result;
    }
    if (!manifest) {
        result.outcome = problem(BackupProblem::NotABackup);
        return result;
    }
    // Versions compare by numeric segments, e.g. 2.10 is newer than 2.9, so a backup from a newer
    // program is refused here.
    if (QVersionNumber::fromString(manifest->version) > QVersionNumber::fromString(programVersion)) {
        result.outcome = problem(BackupProblem::NewerVersion, manifest->version);
        return result;
    }
    // Each listed name is removed as it is matched, so whatever stays in `names` afterwards is an
    // entry the manifest does not list.
    for (const BackupManifest::File& file : std::as_const(manifest->files)) {
        if (!names.remove(file.name)) {
            result.outcome = problem(BackupProblem::Incomplete, file.name);
            return result;
        }
    }
    if (!names.isEmpty()) {
        // Data the manifest does not vouch for.
        result.outcome = problem(BackupProblem::UnsafeName, *names.cbegin());
        return result;
    }
    // Only a backup that passed every check hands its manifest to the caller.
    result.manifest = *manifest;
    return result;
}

BackupOutcome extract(int descriptor, const BackupManifest& manifest, Target* target, const BackupProgress& progress,
                      bool checksums)
{
    // take() below removes each name as it is met, so a second entry with the same name finds
    // nothing and is refused as UnsafeName.
    QHash<QString, const BackupManifest::File*> listed;
    for (const BackupManifest::File& file : manifest.files)
        listed.insert(file.name, &file);
    // The listed sizes summed, the whole that progress counts towards.
    const qint64 total = manifest.totalSize();
    qint64 done = 0;
    // Entries matched so far; compared with the manifest's count at the end to catch listed files
    // that never appeared.
    qsizetype met = 0;
    ZipReader zip(descriptor);
    while (const std::optional<ZipReader::Entry> entry = zip.next()) {
        // The manifest entry carries no file data and is passed over.
        if (entry->name == BackupManifest::FileName)
            continue;
        const BackupManifest::File* file = listed.take(entry->name);
        if (!file || !entry->regular)
            return problem(BackupProblem::UnsafeName, entry->name);
        ++met;
        // A null target means the data is only read and checked.
        if (target && !target->begin(*file))
            return problem(BackupProblem::CannotWrite, file->name);
        Sha256 hash;
        qint64 size = 0;
        for (;;) {
            // Each read asks for at most one byte more than the file still owes, e.g. a 10-byte
            // file after 10 bytes asks for 1, so surplus data shows as size > file->size after a
            // single extra byte.
            const QByteArray piece = zip.read(std::min<qint64>(Chunk, file->size - size + 1));
            if (piece.isEmpty())
                break;
            size += piece.size();
            if (size > file->size)
                return problem(BackupProblem::Damaged, QStringLiteral("longer than listed: ") + file->name);
            if (checksums)
                hash.addData(piece);
            if (target && !target->write(piece))
                return problem(BackupProblem::CannotWrite, file->name);
            done += piece.size();
            // A progress callback that answers false stops the extraction with Stopped.
            if (progress && !progress(done, total))
                return problem(BackupProblem::Stopped);
        }
        // The reader ends the loop on an error just as it does at the end of the data, so its
        // failure is told apart here.
        if (zip.failed())
            return problem(BackupProblem::Damaged, zip.error());
        // A file shorter than listed and a hash that differs are both reported as a checksum
        // failure.
        if (size != file->size || (checksums && hash.hex() != file->sha256))
            return problem(BackupProblem::Damaged, QStringLiteral("checksum: ") + file->name);
        // The target is told the file is over only after its size and hash have been checked.
        if (target && !target->end())
            return problem(BackupProblem::CannotWrite, file->name);
    }
    if (zip.failed())
        return problem(BackupProblem::Damaged, zip.error());
    // Fewer matched entries than listed lines means some listed file was missing from the ZIP.
    if (met != manifest.files.size())
        return problem(BackupProblem::Incomplete);
    return {};
}

Inspection inspectFolder(const QString& folder, const QString& programVersion)
{
    Inspection result;
    QFile file(QDir(folder).filePath(BackupManifest::FileName));
    std::optional<BackupManifest> manifest;
    // Reading MaxBytes + 1 lets decode see an oversized manifest and refuse it; a manifest that
    // cannot be opened leaves `manifest` empty and gives NotABackup.
    if (file.open(QIODevice::ReadOnly))
        manifest = BackupManifest::decode(file.read(BackupManifest::MaxBytes + 1));
    if (!manifest) {
        result.outcome = problem(BackupProblem::NotABackup);
        return result;
    }
    if (QVersionNumber::fromString(manifest->version) > QVersionNumber::fromString(programVersion)) {
        result.outcome = problem(BackupProblem::NewerVersion, manifest->version);
        return result;
    }
    for (const BackupManifest::File& listed : std::as_const(manifest->files)) {
        // Every part of the path, not only the file, must be a plain folder or file.
        QString path = QDir(folder).absolutePath();
        const QStringList parts = listed.name.split(u'/');
        // Parts before the last must be folders and the last a file of the listed size, e.g.
        // a/b.jpg checks folder/a as a folder, then folder/a/b.jpg as a file.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            path += u'/' + parts[i];
            const QFileInfo info(path);
            // The link test comes before exists(), which follows links and would otherwise judge
            // the link's target.
            if (info.isSymLink()) {
                result.outcome = problem(BackupProblem::UnsafeName, listed.name);
                return result;
            }
            if (!info.exists() || (i + 1 < parts.size() ? !info.isDir() : !info.isFile()) ||
                (i + 1 == parts.size() && info.size() != listed.size)) {
                result.outcome = problem(BackupProblem::Incomplete, listed.name);
                return result;
            }
        }
    }
    result.manifest = *manifest;
    return result;
}

BackupOutcome extractFolder(const QString& folder, const BackupManifest& manifest, Target* target,
                            const BackupProgress& progress)
{
    const qint64 total = manifest.totalSize();
    qint64 done = 0;
    // Files are read in the manifest's order, each one fully checked before the next begins.
    for (const BackupManifest::File& listed : manifest.files) {
        QFile file(QDir(folder).filePath(listed.name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return problem(BackupProblem::Incomplete, listed.name);
        if (target && !target->begin(listed))
            return problem(BackupProblem::CannotWrite, listed.name);
        Sha256 hash;
        qint64 size = 0;
        // One buffer is reused for every read of this file.
        QByteArray chunk(qsizetype(Chunk), Qt::Uninitialized);
        for (;;) {
            // The same rule as in extract: at most one byte beyond the listed size is asked for,
            // so a grown file is caught early.
            const qint64 got = file.read(chunk.data(), std::min<qint64>(Chunk, listed.size - size + 1));
            // A reading error counts as damage to the snapshot.
            if (got < 0)
                return problem(BackupProblem::Damaged, listed.name);
            if (got == 0)
                break;
            size += got;
            if (size > listed.size)
                return problem(BackupProblem::Damaged, QStringLiteral("longer than listed: ") + listed.name);
            const QByteArrayView piece(chunk.constData(), got);
            // Unlike extract, the hash is always computed: a folder has no CRC of its own to fall
            // back on.
            hash.addData(piece);
            if (target && !target->write(piece))
                return problem(BackupProblem::CannotWrite, listed.name);
            done += got;
            if (progress && !progress(done, total))
                return problem(BackupProblem::Stopped);
        }
        // A file that ended short, or whose hash differs, is reported as a checksum failure.
        if (size != listed.size || hash.hex() != listed.sha256)
            return problem(BackupProblem::Damaged, QStringLiteral("checksum: ") + listed.name);
        // The target hears of the file's end only after its data passed every check.
        if (target && !target->end())
            return problem(BackupProblem::CannotWrite, listed.name);
    }
    return {};
}

} // namespace BackupCheck
