#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <iosfwd>
#include <string>

// Figures as ratios. A shared machine makes absolute times meaningless, so every figure
// is measured beside a reference in the same run, and what is checked is
// measured / reference against a limit.
//
// A pair is declared once, at namespace scope, in any bench/*.cpp:
//
//     const Ratio::Pair lastCard{
//         "Storage.ShowLastCard", "last card of 100,000 cards / last card of 1,000", 1.5,
//         [](benchmark::State& state) { ... reference work in the timed loop ... },
//         [](benchmark::State& state) { ... measured work in the timed loop ... }};
//
// It registers two benchmarks, "<name>/reference" and "<name>/measured", with the same
// settings. The program runs every benchmark three times by default, interleaved with
// the others so that a burst of load on the machine hits both sides alike, and the
// fastest repetition counts (the least disturbed one). The console shows that fastest
// repetition ("_min"); after the run the summary prints the pairs:
//
//     Storage.ShowLastCard - showing the last card of ... / ...
//       measured 4.14 us / reference 3.80 us = 1.09 (limit 1.50) OK
//
// and the program exits with 1 when any ratio is OVER its limit.
//
// Set-up before the timed loop is not measured: build the data there (see synthetic.h),
// and check the result of the work once in a while with state.SkipWithError, so a
// figure is never the time of doing the wrong thing fast.
namespace Ratio {

enum class Clock {
    // Processor time of the whole process, every thread included (default). Steady on a
    // loaded machine, where other programs' work stretches wall time at random; the
    // files a benchmark reads are freshly written, so reading them never waits for a disk.
    Cpu,
    // Wall time: for work that waits (a device, a sleep, another process).
    Real,
};

using Body = std::function<void(benchmark::State&)>;

// The limit of a pair that is shown for information beside a checked one (what syncing to
// the disk adds, for instance), never held against a limit of its own.
constexpr double ShownOnly = -1;

class Pair {
public:
    Pair(std::string name, std::string description, double limit, Body reference, Body measured,
         Clock clock = Clock::Cpu);

    // The two registered benchmarks, for extra settings (Unit, Iterations...). Give them
    // no Arg or Range: each side is one figure.
    benchmark::internal::Benchmark* reference() const { return m_reference; }
    benchmark::internal::Benchmark* measured() const { return m_measured; }

private:
    benchmark::internal::Benchmark* m_reference;
    benchmark::internal::Benchmark* m_measured;
};

// The display reporter: the usual console table, one line per benchmark (its fastest
// repetition, or its median for benchmarks outside a pair), and the times the summary needs.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter();
    void ReportRuns(const std::vector<Run>& runs) override;
};

// Prints the summary of every pair whose two sides ran; returns false when a ratio is
// over its limit or a side failed.
bool printSummary(std::ostream& out);

} // namespace Ratio
