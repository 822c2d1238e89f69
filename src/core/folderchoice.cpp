/*
 * Settles the program folder: choose() takes an asked-for folder, else a writable executable
 * folder of a portable copy, else the user's data folder, created and prepared. locate() keeps the
 * same order but creates and prepares nothing. Each path ends in a folder with a trailing
 * separator, or in a problem naming the cleaned folder.
 */
#include "folderchoice.h"

#include "core/passwordstore.h"
#include "core/programfolder.h"
#include "core/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace FolderChoice {

namespace {

QString withSeparator(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    // cleanPath() drops a trailing slash except on the root: "/data/" becomes "/data", then
    // "/data/", while "/" stays as it is.
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

Result problem(Problem kind, const QString& folder) { return Result{QString(), kind, QDir::cleanPath(folder)}; }

Result ready(const QString& folder, const QString& suppliedGuide)
{
    // Only a folder that was prepared is returned.
    if (!prepare(folder, suppliedGuide))
        return problem(Problem::CannotPrepare, folder);
    return Result{folder, Problem::None, QString()};
}

Result requestedFolder(const QString& requested, const QString& suppliedGuide)
{
    const QFileInfo info(requested);
    if (!info.exists())
        return problem(Problem::Missing, requested);
    if (!info.isDir())
        return problem(Problem::NotAFolder, requested);
    if (!isWritable(requested))
        return problem(Problem::ReadOnly, requested);
    // Write access is tested before preparing, so a read-only folder reports ReadOnly rather than
    // CannotPrepare.
    return ready(withSeparator(requested), suppliedGuide);
}

Result userDataFolder(const QString& userData, const QString& suppliedGuide)
{
    // The folder is created before its write access is tested, since isWritable() is false for a
    // missing folder.
    if (!ProgramFolder::ensure(userData))
        return problem(Problem::CannotCreate, userData);
    if (!isWritable(userData))
        return problem(Problem::ReadOnly, userData);
    return ready(withSeparator(userData), suppliedGuide);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool copyGuide(const QString& suppliedGuide, const QString& copy)
{
    const QByteArray bytes = contents(suppliedGuide);
    // An unreadable or empty supplied guide is not copied.
    if (bytes.isEmpty())
        return false;
    const QFileInfo existing(copy);
    // The sizes are compared first, so the copy is read in full only when it may already match; a
    // matching copy is not rewritten.
    if (existing.isFile() && existing.size() == bytes.size() && contents(copy) == bytes)
        return true;
    return SafeFile::write(copy, bytes).ok;
}

} // namespace

Result choose(const Request& request)
{
    if (!request.requested.isEmpty())
        return requestedFolder(request.requested, request.suppliedGuide);
    // A portable folder is returned as it is, without prepare().
    if (!request.installed && isWritable(request.executableFolder))
        return Result{withSeparator(request.executableFolder), Problem::None, QString()};
    return userDataFolder(request.userData, request.suppliedGuide);
}

Result locate(const Request& request)
{
    if (!request.requested.isEmpty()) {
        const QFileInfo info(request.requested);
        if (!info.exists())
            return problem(Problem::Missing, request.requested);
        if (!info.isDir())
            return problem(Problem::NotAFolder, request.requested);
        // Write access is not tested here, since this run only reads.
        return Result{withSeparator(request.requested), Problem::None, QString()};
    }
    if (!request.installed && isWritable(request.executableFolder))
        return Result{withSeparator(request.executableFolder), Problem::None, QString()};
    // The user's data folder is returned even when it does not exist yet.
    return Result{withSeparator(request.userData), Problem::None, QString()};
}

bool isWritable(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // The probe is removed when it goes out of scope, so the folder keeps no trace of the test.
    QTemporaryFile probe(withSeparator(folder) + QStringLiteral(".velmora-XXXXXX"));
    return probe.open();
}

bool prepare(const QString& folder, const QString& suppliedGuide)
{
    if (!PasswordStore::writeInitial(folder))
        return false;
    // The result of the copy is ignored: a missing guide does not fail the preparation.
    if (!suppliedGuide.isEmpty())
        copyGuide(suppliedGuide, ProgramFolder::userGuide(folder));
    return true;
}

} // namespace FolderChoice
