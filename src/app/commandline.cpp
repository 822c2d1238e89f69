/*
 * Parses the command line for a run without windows and dispatches it. A help request prints the
 * usage, a backup or restore goes to BackupCommand, and anything else must be a well-formed PDF
 * command for CataloguePdfCommand. The offscreen platform and a silent message handler are set
 * before the QApplication is built, so only the command's own text is printed. The exit status is
 * 0 done, 1 failed, 2 not understood.
 */
#include "commandline.h"

#include "app/backupcommand.h"
#include "app/cataloguepdfcommand.h"
#include "app/startup.h"
#include "core/fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QProcessEnvironment>

#include <cstdio>

namespace CommandLine {

namespace {

const QString FolderOption = QStringLiteral("cartella");
const QString PdfOption = QStringLiteral("pdf-catalogo");

// The options that make a run a command.
const QStringList Commands = {QStringLiteral("--") + PdfOption, QStringLiteral("--") + BackupCommand::BackupOption,
                              QStringLiteral("--") + BackupCommand::RestoreOption, QStringLiteral("--help"),
                              QStringLiteral("-h")};

// Printed after the usage lines for --help; its leading newline leaves a blank line between the
// two.
const QString Help = QStringLiteral(
    "\n"
    "Senza comandi Velmora apre le sue finestre.\n"
    "\n"
    "  --cartella <cartella>    la cartella dei dati (oppure la variabile d'ambiente VELMORA_CARTELLA)\n"
    "  --pdf-catalogo <nome del catalogo> <file.pdf>\n"
    "                           scrive il catalogo, con l'indice degli articoli, in un file PDF\n"
    "                           senza aprire finestre; in caso di errore non scrive nulla\n"
    "  --copia-di-sicurezza <file.zip>\n"
    "                           scrive una copia di sicurezza di tutta la cartella dei dati, verificata\n"
    "                           prima di sostituire il file; in caso di errore non scrive nulla\n"
    "  --ripristina <file.zip>  riporta la cartella dei dati allo stato di una copia di sicurezza (o di\n"
    "                           una cartella delle copie automatiche), conservando prima lo stato\n"
    "                           attuale; una copia non valida viene rifiutata senza cambiare nulla\n"
    "  -h, --help               mostra questo aiuto\n");

// Unlike the backup command's helper, adds no newline: every caller ends its own text.
void say(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

QString usage()
{
    return QStringLiteral("Uso: velmora [--cartella <cartella>]\n"
                          "     velmora [--cartella <cartella>] --pdf-catalogo <nome del catalogo> <file.pdf>\n"
                          "     velmora [--cartella <cartella>] --copia-di-sicurezza <file.zip>\n"
                          "     velmora [--cartella <cartella>] --ripristina <file.zip>");
}

// Converts each argument from the local 8-bit encoding, the program name included.
QStringList arguments(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

// Matches like BackupCommand::isCommand but also counts --pdf-catalogo, --help and -h, so a help
// request is handled here rather than by the windows.
bool isCommand(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        for (const QString& command : Commands) {
            if (argument == command || argument.startsWith(command + u'='))
                return true;
        }
    }
    return false;
}

int run(int argc, char** argv)
{
    // A command shows no window: it runs on a machine without a display, from a nightly job.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the command's own Italian line only: Qt's notes for developers
    // (a missing runtime folder, say) would read as failures in a job's log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Built only after QT_QPA_PLATFORM is set, since the platform is chosen when the application
    // object is constructed.
    QApplication app(argc, argv);
    Startup::identify(app);
    Fonts::installSubstitutions();

    QCommandLineParser parser;
    // Every option except help takes a value; the third argument is the value's name as help shows
    // it.
    parser.addOption(QCommandLineOption(FolderOption, QString(), QStringLiteral("cartella")));
    parser.addOption(QCommandLineOption(PdfOption, QString(), QStringLiteral("catalogo")));
    parser.addOption(QCommandLineOption(BackupCommand::BackupOption, QString(), QStringLiteral("file.zip")));
    parser.addOption(QCommandLineOption(BackupCommand::RestoreOption, QString(), QStringLiteral("file.zip")));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    const QStringList args = QApplication::arguments();
    // A failed parse is not fatal here: the backup branch then sees neither option set, and the
    // PDF branch rejects it.
    const bool parsed = parser.parse(args);
    if (parsed && parser.isSet(QStringLiteral("help"))) {
        say(stdout, usage() + u'\n' + Help);
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    // As for the windows: the option wins over the environment, a relative folder is taken
    // from the current one.
    QString requested = parser.isSet(FolderOption)
                            ? parser.value(FolderOption)
                            : QProcessEnvironment::systemEnvironment().value(QStringLiteral("VELMORA_CARTELLA"));
    // Only a non-empty request is made absolute; an empty one stands for the usual folder.
    if (!requested.isEmpty())
        requested = QDir::cleanPath(QDir::current().absoluteFilePath(requested));
    // Detection reads the raw arguments, so a backup or restore line that fails to parse is
    // reported as an invalid line with status 2, not sent to the PDF checks.
    if (BackupCommand::isCommand(args)) {
        const bool backup = parsed && parser.isSet(BackupCommand::BackupOption);
        const bool restore = parsed && parser.isSet(BackupCommand::RestoreOption);
        // With neither option set the restore option's value is read; the check below rejects that
        // case anyway.
        const QString zip = parser.value(backup ? BackupCommand::BackupOption : BackupCommand::RestoreOption);
        // Requires exactly one of backup and restore, a non-empty ZIP, no positional arguments, no
        // PDF option and no empty --cartella; e.g. "--copia-di-sicurezza a.zip --ripristina b.zip"
        // ends with 2.
        if (backup == restore || zip.isEmpty() || !positional.isEmpty() || parser.isSet(PdfOption) ||
            (parser.isSet(FolderOption) && parser.value(FolderOption).isEmpty())) {
            say(stderr, QStringLiteral("velmora: la riga di comando non è valida.\n") + usage() + u'\n');
            return 2;
        }
        return backup ? BackupCommand::backUp(requested, zip) : BackupCommand::restore(requested, zip);
    }
    // The PDF command needs a successful parse, a non-empty catalogue name and exactly one
    // non-empty positional PDF path.
    if (!parsed || !parser.isSet(PdfOption) || parser.value(PdfOption).isEmpty() || positional.size() != 1 ||
        positional.first().isEmpty() || (parser.isSet(FolderOption) && parser.value(FolderOption).isEmpty())) {
        say(stderr, QStringLiteral("velmora: la riga di comando non è valida; uso: velmora [--cartella <cartella>] "
                                   "--pdf-catalogo <nome del catalogo> <file.pdf>\n"));
        return 2;
    }
    // The folder request is built by Startup::request from the resolved folder, which is empty
    // when neither the option nor the environment gave one.
    CataloguePdfCommand command(Startup::request(requested), parser.value(PdfOption), positional.first());
    const QString error = command.run();
    // A non-empty line means failure; an empty one means the PDF was written.
    if (!error.isEmpty()) {
        say(stderr, QStringLiteral("velmora: ") + error + u'\n');
        return 1;
    }
    return 0;
}

} // namespace CommandLine
