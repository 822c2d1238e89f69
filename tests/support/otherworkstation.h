#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Another workstation on the same program folder: the running test executable started
// again as a separate process, which works on the record files through the same storage
// code as the program. A test's main() calls runIfHelper() first (WORKSTATION_TEST_MAIN).
//
// Commands:
//   append-cards <folder> <tag> <count>   after a line on stdin, appends cards "<tag> <i>"
//   append-pages <path> <tag> <count>     the same with catalogue pages (slot A's name)
//   save-card <folder> <number> <name>    renames card <number>, as its card window saves
//   save-page <path> <page> <name>        renames slot A of page <page>
//   overwrite-cards <folder> <number> <count>  prints "started", then overwrites card <number>
//                                         <count> times, "Primo" and "Secondo" by turns
//   write-file <path> <byte> <size> <count>  after a line on stdin, replaces the file
//                                         <count> times with <size> bytes <byte>
//   hold <path>                           locks the record file, prints "locked", waits to be killed
class OtherWorkstation {
public:
    explicit OtherWorkstation(const QStringList& command);
    ~OtherWorkstation();

    // Runs a command to its end; true when it succeeded.
    static bool run(const QStringList& command);

    bool started();
    // Lets a waiting append command go.
    void go();
    // Waits for the line "locked".
    bool locked();
    // Waits for the next line of its output; true when it is `line`.
    bool says(const QByteArray& line);
    bool running();
    // Waits for the end; true when the command succeeded.
    bool finished();
    void kill();

    static std::optional<int> runIfHelper(int argc, char** argv);

private:
    std::unique_ptr<QProcess> m_process;
};

#define WORKSTATION_TEST_MAIN(TestObject, Application)                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (const std::optional<int> helper = OtherWorkstation::runIfHelper(argc, argv))                               \
            return *helper;                                                                                            \
        Application app(argc, argv);                                                                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
