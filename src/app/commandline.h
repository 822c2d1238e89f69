#pragma once

#include <QString>
#include <QStringList>

// The program's command line. Without a command it opens its windows (startup.h reads the
// folder option); a command does its work without any window and without a display, writes
// what went wrong as one Italian line on standard error, and ends with the exit status.
namespace CommandLine {

// The usage lines, as --help and the message for a command line not understood show them.
QString usage();

// True when `arguments` (the program's name first) ask for a command rather than the windows.
bool isCommand(const QStringList& arguments);
QStringList arguments(int argc, char** argv);

// Runs the command; returns the exit status: 0 done, 1 failed, 2 a command line not
// understood.
int run(int argc, char** argv);

} // namespace CommandLine
