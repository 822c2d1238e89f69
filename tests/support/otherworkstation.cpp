/*
 * Runs the test executable a second time as a helper process that works on the program's record
 * files, and lets a test drive it from outside. The constructor restarts the same executable with
 * HelperFlag ahead of the command. In the child, runIfHelper sees the flag, hands the remaining
 * arguments to helperMain and returns its exit code instead of running the tests. Parent and child
 * talk only through the helper's stdin (a line from go(), or end of input) and its stdout lines
 * "started" and "locked", which says() reads.
 */
#include "otherworkstation.h"

#include "core/archivefile.h"
#include "core/cataloguefile.h"
#include "core/safefile.h"

#include "testrecords.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

// runIfHelper takes a process for a helper only when this is exactly its first argument, so a test
// run whose first argument equals it would never reach the tests.
const char* const HelperFlag = "--other-workstation";

// A default-built page with only the first slot's Nome box set.
TPaginaCatalogo pageNamed(const QString& name)
{
    TPaginaCatalogo page;
    page.riquadri[0][TRiquadro::Nome] = name;
    return page;
}

// Operands are read with value() and toInt(), so a missing or non-numeric operand gives an empty
// string or 0 instead of failing: a count of 0 appends nothing.
int helperMain(const QStringList& args)
{
    const QString command = args.value(0);
    if (command == u"append-cards" || command == u"append-pages") {
        std::string line;
        // Blocks until the parent sends a line or closes stdin; go() does both, and finished()
        // closes it.
        std::getline(std::cin, line);
        const int count = args.value(3).toInt();
        for (int i = 0; i < count; ++i) {
            // For example, tag B and count 3 give "B 0", "B 1", "B 2".
            const QString name = QStringLiteral("%1 %2").arg(args.value(2)).arg(i);
            if (command == u"append-cards") {
                // Each card is appended through a newly built ArchiveFile.
                ArchiveFile(args.value(1)).append(TestRecords::cardNamed(name));
            } else {
                CatalogueFile(args.value(1)).append(pageNamed(name));
            }
        }
        return 0;
    }
    if (command == u"save-card") {
        ArchiveFile archive(args.value(1));
        const int number = args.value(2).toInt();
        const TSchedaArredo shown = archive.read(number);
        TSchedaArredo card = shown;
        card[TSchedaArredo::Nome] = args.value(3);
        return archive.overwriteIfUnchanged(number, card, shown) ? 1 : 0;
    }
    if (command == u"overwrite-cards") {
        // Overwrites card <number> with "Primo" and "Secondo" by turns, <count> times, saying
        // "started" first: a workstation killed at any moment of its saves.
        ArchiveFile archive(args.value(1));
        const int number = args.value(2).toInt();
        // std::endl flushes, so the parent's says("started") sees the line before any overwrite,
        // and a test can then kill the helper partway through the loop.
        std::cout << "started" << std::endl;
        // Even i writes "Primo" and odd i "Secondo": count 3 writes Primo, Secondo, Primo.
        for (int i = 0, count = args.value(3).toInt(); i < count; ++i)
            archive.overwrite(number,
                              TestRecords::cardNamed(i % 2 ? QStringLiteral("Secondo") : QStringLiteral("Primo")));
        return 0;
    }
    if (command == u"save-page") {
        CatalogueFile catalogue(args.value(1));
        const int page = args.value(2).toInt();
        const TPaginaCatalogo shown = catalogue.read(page);
        TPaginaCatalogo content = shown;
        content.riquadri[0][TRiquadro::Nome] = args.value(3);
        return catalogue.overwriteIfUnchanged(page, content, shown) ? 1 : 0;
    }
    if (command == u"write-file") {
        // After a line on stdin, replaces the file <count> times with <size> bytes <byte>,
        // as the program replaces a photo or an attachment copy.
        std::string line;
        std::getline(std::cin, line);
        // Operands "x 4" give "xxxx"; at(0) needs a non-empty <byte> operand.
        const QByteArray content(args.value(3).toInt(), args.value(2).at(0).toLatin1());
        for (int i = 0, count = args.value(4).toInt(); i < count; ++i) {
            // Stops at the first failed write, with exit code 1.
            if (!SafeFile::write(args.value(1), content))
                return 1;
        }
        return 0;
    }
    if (command == u"hold") {
        RecordFile file(args.value(1), TSchedaArredo::Size);
        // The lock lives as long as this scope, which never ends: pause() returns after each
        // handled signal and the loop calls it again, so the lock is held until the process is
        // killed.
        const RecordFile::Lock lock = file.lock(RecordFile::Access::Exclusive);
        // Flushed at once, so locked() in the parent returns only after the lock is taken.
        std::cout << "locked" << std::endl;
        for (;;)
            ::pause();
    }
    std::cerr << "unknown command" << std::endl;
    return 2;
}

} // namespace

OtherWorkstation::OtherWorkstation(const QStringList& command)
    : m_process(std::make_unique<QProcess>())
{
    // The helper's stderr goes through to the test's own output, while stdout stays readable
    // through says().
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts asynchronously; started() waits for the launch.
    m_process->start(QCoreApplication::applicationFilePath(), QStringList{QString::fromLatin1(HelperFlag)} + command);
}

OtherWorkstation::~OtherWorkstation()
{
    // A helper still running here, such as one in hold, is killed and waited for, so it does not
    // outlive the object.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished();
    }
}

bool OtherWorkstation::run(const QStringList& command)
{
    // No go() is needed: finished() closes stdin, so an append command's getline returns at end of
    // input and the appends go ahead.
    OtherWorkstation helper(command);
    return helper.started() && helper.finished();
}

bool OtherWorkstation::started() { return m_process->waitForStarted(); }

void OtherWorkstation::go()
{
    // The line's text is never examined; closing the channel right after would also end the
    // helper's wait.
    m_process->write("go\n");
    m_process->waitForBytesWritten();
    m_process->closeWriteChannel();
}

bool OtherWorkstation::locked() { return says("locked"); }

bool OtherWorkstation::says(const QByteArray& line)
{
    // The 30 s limit applies to each wait for more output, not to the whole call; a helper that
    // exits or stays silent makes it return false.
    while (!m_process->canReadLine()) {
        if (!m_process->waitForReadyRead(30'000))
            return false;
    }
    // Only the next line is compared; a different line is consumed all the same.
    return m_process->readLine().trimmed() == line;
}

bool OtherWorkstation::running()
{
    // A zero wait lets QProcess take note of an exit that has already happened, so state() is
    // current.
    m_process->waitForFinished(0);
    return m_process->state() != QProcess::NotRunning;
}

bool OtherWorkstation::finished()
{
    // Closing stdin first lets a helper blocked in getline go on; otherwise an append command
    // would sit until the timeout.
    m_process->closeWriteChannel();
    // After 120 s it gives up with false, leaving the helper running for the destructor to kill.
    if (m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(120'000))
        return false;
    // A crash or a kill counts as failure whatever the exit code reads.
    return m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
}

void OtherWorkstation::kill()
{
    m_process->kill(); // SIGKILL: no chance to release anything
    m_process->waitForFinished();
}

std::optional<int> OtherWorkstation::runIfHelper(int argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], HelperFlag) != 0)
        return std::nullopt;
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // An exception from the storage code becomes exit code 3, with its message on stderr, which
    // reaches the test's output through the forwarded error channel.
    try {
        return helperMain(args);
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        return 3;
    }
}
