#include "core/fonts.h"

#include "ratio.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

// Qt comes first: photo and print benchmarks need a QApplication, and they run headless.
// Defaults for a short run by hand on a shared machine: three repetitions of at least
// 0.2 s each, interleaved across benchmarks so a burst of load falls on references and
// measured figures alike. Flags given on the command line still win.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    Fonts::installSubstitutions();

    std::string defaults[] = {
        "--benchmark_enable_random_interleaving=true",
        "--benchmark_repetitions=3",
        "--benchmark_min_time=0.2",
    };
    std::vector<char*> args{argv[0]};
    for (std::string& flag : defaults)
        args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    args.push_back(nullptr);

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    Ratio::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return Ratio::printSummary(std::cout) ? 0 : 1;
}
