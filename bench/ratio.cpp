#include "ratio.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <ostream>
#include <unistd.h>
#include <vector>

namespace {

struct PairInfo {
    std::string name;
    std::string description;
    double limit;
    Ratio::Clock clock;
};

struct Timing {
    double realSeconds = std::numeric_limits<double>::infinity();
    double cpuSeconds = std::numeric_limits<double>::infinity();
    std::string error;
};

std::vector<PairInfo>& pairs()
{
    static std::vector<PairInfo> all;
    return all;
}

// Keyed by the registered name ("X/reference"), arguments and repetitions left out.
std::map<std::string, Timing>& timings()
{
    static std::map<std::string, Timing> all;
    return all;
}

double minimum(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

std::string duration(double seconds)
{
    static const struct {
        double scale;
        const char* unit;
    } units[] = {{1.0, "s"}, {1e-3, "ms"}, {1e-6, "us"}, {1e-9, "ns"}};
    for (const auto& u : units) {
        if (seconds >= u.scale || u.scale == 1e-9) {
            char text[32];
            std::snprintf(text, sizeof text, "%.3g %s", seconds / u.scale, u.unit);
            return text;
        }
    }
    return {};
}

benchmark::internal::Benchmark* registerSide(const std::string& name, Ratio::Body body, Ratio::Clock clock)
{
    auto* b = benchmark::RegisterBenchmark(name.c_str(), std::move(body));
    b->ComputeStatistics("min", minimum)->Unit(benchmark::kMicrosecond);
    if (clock == Ratio::Clock::Real)
        b->UseRealTime();
    else
        b->MeasureProcessCPUTime();
    return b;
}

} // namespace

namespace Ratio {

Pair::Pair(std::string name, std::string description, double limit, Body reference, Body measured, Clock clock)
{
    m_reference = registerSide(name + "/reference", std::move(reference), clock);
    m_measured = registerSide(name + "/measured", std::move(measured), clock);
    pairs().push_back({std::move(name), std::move(description), limit, clock});
}

Reporter::Reporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
{
}

void Reporter::ReportRuns(const std::vector<Run>& runs)
{
    // Repetitions are reported one by one as they run (interleaved), then as aggregates;
    // only the one line that stands for the benchmark is shown.
    const bool hasMin = std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.aggregate_name == "min"; });
    std::vector<Run> shown;
    for (const Run& run : runs) {
        const bool stands = run.run_type == Run::RT_Iteration ? run.repetitions <= 1
                                                              : run.aggregate_name == (hasMin ? "min" : "median");
        if (stands || run.error_occurred)
            shown.push_back(run);
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min")
            continue;

        Timing& t = timings()[run.run_name.function_name];
        if (run.error_occurred) {
            t.error = run.error_message;
            continue;
        }
        const double toSeconds = 1.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        t.realSeconds = std::min(t.realSeconds, run.GetAdjustedRealTime() * toSeconds);
        t.cpuSeconds = std::min(t.cpuSeconds, run.GetAdjustedCPUTime() * toSeconds);
    }
    if (!shown.empty())
        ConsoleReporter::ReportRuns(shown);
}

bool printSummary(std::ostream& out)
{
    bool allWithin = true;
    bool header = false;
    for (const PairInfo& pair : pairs()) {
        const auto reference = timings().find(pair.name + "/reference");
        const auto measured = timings().find(pair.name + "/measured");
        if (reference == timings().end() || measured == timings().end())
            continue; // filtered out of this run
        if (!header) {
            out << "\nRatios (measured / reference, both from this run; the fastest repetition of each):\n";
            header = true;
        }
        out << "  " << pair.name << " - " << pair.description << "\n    ";
        const std::string& error = !reference->second.error.empty() ? reference->second.error : measured->second.error;
        if (!error.empty()) {
            out << "FAILED: " << error << "\n";
            allWithin = false;
            continue;
        }
        const bool real = pair.clock == Clock::Real;
        const double m = real ? measured->second.realSeconds : measured->second.cpuSeconds;
        const double r = real ? reference->second.realSeconds : reference->second.cpuSeconds;
        const double ratio = r > 0 ? m / r : std::numeric_limits<double>::infinity();
        const bool shownOnly = pair.limit == ShownOnly;
        const bool within = shownOnly || ratio <= pair.limit;
        allWithin = allWithin && within;
        char figures[64];
        if (shownOnly)
            std::snprintf(figures, sizeof figures, " = %.2f (shown, no limit)", ratio);
        else
            std::snprintf(figures, sizeof figures, " = %.2f (limit %.2f) %s", ratio, pair.limit,
                          within ? "OK" : "OVER");
        out << "measured " << duration(m) << " / reference " << duration(r) << figures << (real ? " [wall time]" : "")
            << "\n";
    }
    out.flush();
    return allWithin;
}

} // namespace Ratio
