/*
 * Settles the program's identity and the program folder for this run, before any window opens.
 * programFolder drives the path: requestedFolder reads the folder from the command line or the
 * environment, request gathers the facts about the running executable, FolderChoice::choose
 * decides, and message turns any problem into the text of an error box. A bad command line and a
 * folder that cannot be used both end in an error box and no folder, so the caller can stop
 * without further checks.
 */
#include "startup.h"

#include "app/buildinfo.h"
#include "app/commandline.h"
#include "core/programfolder.h"
#include "ui/desktopservices.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

namespace Startup {

namespace {

// The long option "--cartella", which takes a value; it wins over the environment variable below.
const QString FolderOption = QStringLiteral("cartella");
const QString FolderVariable = QStringLiteral("VELMORA_CARTELLA");

// Appended to the messages for a folder that is missing or is a file, where pointing the program
// elsewhere is the only remedy.
const QString OtherFolderHint =
    QStringLiteral("Indicare una cartella esistente con l'opzione --cartella oppure con la variabile d'ambiente "
                   "VELMORA_CARTELLA.");

} // namespace

void identify(QApplication& app)
{
    // QStandardPaths builds AppDataLocation from the application name, so this must run before
    // request() asks for the user's data folder.
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildInfo::Version));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    app.setWindowIcon(QIcon(QStringLiteral(":/app/velmora.svg")));
}

QString requestedFolder(const QStringList& arguments, const QProcessEnvironment& environment, QString* error)
{
    QCommandLineParser parser;
    // The option takes a value shown as "cartella" in the help text; it has no description of its
    // own.
    parser.addOption(QCommandLineOption(FolderOption, QString(), QStringLiteral("cartella")));
    // The command line is understood only if it parses, carries nothing after the program name,
    // and, when the option is given, gives it a non-empty value. For example "velmora extra" fails
    // on the positional argument, and "velmora --cartella=" fails on the empty value.
    const bool understood = parser.parse(arguments) && parser.positionalArguments().isEmpty() &&
                            (!parser.isSet(FolderOption) || !parser.value(FolderOption).isEmpty());
    if (!understood) {
        if (error)
            *error = QStringLiteral("Attenzione: la riga di comando non è valida.\n\n") + CommandLine::usage();
        return {};
    }
    // An environment variable set to an empty string counts as absent, so the function returns
    // empty with no error.
    const QString folder = parser.isSet(FolderOption) ? parser.value(FolderOption) : environment.value(FolderVariable);
    if (folder.isEmpty())
        return {};
    // A relative folder is resolved against the working directory and cleaned. For example,
    // "dati/../negozio/" from /home/u becomes /home/u/negozio, with no trailing separator.
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

FolderChoice::Request request(const QString& requested)
{
    FolderChoice::Request request;
    request.executableFolder = ProgramFolder::path();
    request.requested = requested;
    request.userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The supplied folder is located relative to the executable and given a trailing slash; its
    // existence as a directory is what marks the program as installed.
    const QString supplied =
        QDir::cleanPath(request.executableFolder + QString::fromLatin1(BuildInfo::SuppliedFromExecutable)) + u'/';
    request.installed = QFileInfo(supplied).isDir();
    // A portable copy on a read-only medium brings its guide beside the executable.
    const QString guide = ProgramFolder::userGuide(request.installed ? supplied : request.executableFolder);
    // suppliedGuide stays empty when no guide file is found, so the folder choice never sees a
    // path that does not exist.
    if (QFileInfo(guide).isFile())
        request.suppliedGuide = guide;
    return request;
}

QString message(const FolderChoice::Result& result)
{
    const QString folder = QDir::toNativeSeparators(result.problemFolder);
    // Each Problem value shown has its own case; the return after the switch covers only a value
    // outside the enumeration.
    switch (result.problem) {
    case FolderChoice::Problem::None:
        return {};
    case FolderChoice::Problem::Missing:
        return QStringLiteral("Attenzione: la cartella dei dati indicata non esiste:\n%1\n\n%2")
            .arg(folder, OtherFolderHint);
    case FolderChoice::Problem::NotAFolder:
        return QStringLiteral("Attenzione: il percorso indicato come cartella dei dati è un file, non una "
                              "cartella:\n%1\n\n%2")
            .arg(folder, OtherFolderHint);
    case FolderChoice::Problem::ReadOnly:
        return QStringLiteral("Attenzione: non è possibile scrivere nella cartella dei dati:\n%1\n\nVerificare i "
                              "permessi di scrittura sulla cartella oppure indicarne un'altra con l'opzione "
                              "--cartella o con la variabile d'ambiente VELMORA_CARTELLA.")
            .arg(folder);
    case FolderChoice::Problem::CannotCreate:
        return QStringLiteral("Attenzione: non è possibile creare la cartella dei dati:\n%1\n\nVerificare i permessi "
                              "di scrittura oppure indicare un'altra cartella con l'opzione --cartella o con la "
                              "variabile d'ambiente VELMORA_CARTELLA.")
            .arg(folder);
    // This is the only message without the hint to pick another folder: the folder was chosen, but
    // the initial password could not be written in it.
    case FolderChoice::Problem::CannotPrepare:
        return QStringLiteral("Attenzione: non è possibile scrivere la password iniziale nella cartella dei "
                              "dati:\n%1\n\nVerificare i permessi di scrittura sulla cartella.")
            .arg(folder);
    }
    return {};
}

std::optional<QString> programFolder(const QStringList& arguments, const QProcessEnvironment& environment,
                                     DesktopServices& desktop)
{
    QString error;
    // The error text is filled only for a bad command line. An empty result without an error means
    // neither the option nor the variable named a folder, and the choice falls back on its other
    // sources.
    const QString requested = requestedFolder(arguments, environment, &error);
    if (!error.isEmpty()) {
        // No parent window is passed, since none exists yet at this point of start-up.
        desktop.error(nullptr, error);
        return std::nullopt;
    }
    // The request goes to FolderChoice::choose even when the requested folder is empty.
    const FolderChoice::Result result = FolderChoice::choose(request(requested));
    if (result.problem != FolderChoice::Problem::None) {
        desktop.error(nullptr, message(result));
        return std::nullopt;
    }
    return result.folder;
}

} // namespace Startup
