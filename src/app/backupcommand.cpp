/*
 * Runs the command-line backup and restore. Each one first resolves the program folder and makes
 * the ZIP path absolute. It then calls BackupJobs and reports the outcome through BackupMessages:
 * success on standard output, failure on standard error. The exit status is 0 or 1. A folder that
 * fails to resolve stops either command before any job starts, and a restore also asks for
 * confirmation at a terminal before anything is touched.
 */
#include "backupcommand.h"

#include "app/backupjobs.h"
#include "app/backupmessages.h"
#include "app/startup.h"
#include "core/folderchoice.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <iostream>
#include <string>

#include <unistd.h>

namespace BackupCommand {

namespace {

// Appends the newline and flushes at once, so the line reaches a job's log even if the process
// ends right after.
void say(FILE* stream, const QString& text)
{
    std::fputs((text + u'\n').toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Resolves against the current folder and cleans the result, e.g. "copie/../x.zip" run from /home
// becomes /home/x.zip.
QString absolute(const QString& path) { return QDir::cleanPath(QDir::current().absoluteFilePath(path)); }

// A folder asked for is taken as it is: a backup or a restore prepares nothing in it.
std::optional<QString> programFolder(const QString& requested)
{
    FolderChoice::Result folder;
    // An empty request falls back to FolderChoice::choose for the usual folder. Otherwise the
    // requested path is checked here: missing, not a directory, or accepted with a slash appended.
    if (requested.isEmpty()) {
        folder = FolderChoice::choose(Startup::request(requested));
    } else if (!QFileInfo::exists(requested)) {
        folder = {{}, FolderChoice::Problem::Missing, requested};
    } else if (!QFileInfo(requested).isDir()) {
        folder = {{}, FolderChoice::Problem::NotAFolder, requested};
    } else {
        folder.folder = requested + u'/';
    }
    // Any problem is reported in the start screen's words and yields nullopt, which both callers
    // turn into exit status 1.
    if (folder.problem != FolderChoice::Problem::None) {
        say(stderr, QStringLiteral("velmora: ") + Startup::message(folder));
        return std::nullopt;
    }
    return folder.folder;
}

// At a terminal the user answers; a job that runs it unattended has asked by running it.
bool confirmed(const QString& question)
{
    // With no terminal on standard input nothing is asked and the restore goes ahead.
    if (!::isatty(STDIN_FILENO))
        return true;
    say(stderr, question + QStringLiteral("\n\nContinuare? [s/N] "));
    std::string answer;
    std::getline(std::cin, answer);
    const QString text = QString::fromLocal8Bit(answer).trimmed().toLower();
    // Only "s", "si" or "sì" confirm, in any case and with surrounding spaces trimmed; an empty
    // line or end of input refuses.
    return text == u"s" || text == u"si" || text == u"sì";
}

} // namespace

bool isCommand(const QStringList& arguments)
{
    // Index 0 is the program name and is skipped; an option counts alone or in its --option=value
    // form.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        for (const QString& option : {BackupOption, RestoreOption}) {
            const QString flag = QStringLiteral("--") + option;
            if (argument == flag || argument.startsWith(flag + u'='))
                return true;
        }
    }
    return false;
}

int backUp(const QString& requestedFolder, const QString& zip)
{
    const std::optional<QString> folder = programFolder(requestedFolder);
    if (!folder)
        return 1;
    // A default-constructed progress is passed, since there is no progress strip to update here.
    const BackupOutcome outcome = BackupJobs::backUp(*folder, absolute(zip), {});
    if (!outcome) {
        say(stderr, QStringLiteral("velmora: ") + BackupMessages::backupFailed(outcome));
        return 1;
    }
    say(stdout, BackupMessages::backupDone());
    return 0;
}

int restore(const QString& requestedFolder, const QString& zip)
{
    const std::optional<QString> folder = programFolder(requestedFolder);
    if (!folder)
        return 1;
    // The question comes after the folder is resolved, so a bad folder fails without prompting.
    if (!confirmed(BackupMessages::restoreQuestion(absolute(zip)))) {
        say(stderr, QStringLiteral("velmora: ripristino annullato; i dati della cartella non sono stati modificati."));
        return 1;
    }
    QString keptAs;
    // No FolderUse is passed. keptAs receives the path of the kept ZIP, which both the failure and
    // the success message show.
    const BackupOutcome outcome = BackupJobs::restore(*folder, absolute(zip), nullptr, {}, &keptAs);
    if (!outcome) {
        say(stderr, QStringLiteral("velmora: ") + BackupMessages::restoreFailed(outcome, keptAs));
        return 1;
    }
    say(stdout, BackupMessages::restoreDone(keptAs));
    return 0;
}

} // namespace BackupCommand
