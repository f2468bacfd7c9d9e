// The program's benchmarks. Each measured step has a floor, the least that
// step could cost (the JSON parse alone, the bare request on loopback, one
// 16 ms frame); after the usual table the run prints every step's ratio to
// its floor. Every benchmark runs on two generated tournaments, and each
// ratio compares a step with its floor on the same one.
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench_floors.h"
#include "toolkit/platform/memory_reuse.h"

namespace {

// The time of a run in nanoseconds.
double nanosecondsOf(const benchmark::BenchmarkReporter::Run &run)
{
    return run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond)
        / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Prints, after the usual table, every step's ratio to its floor measured on
// the same tournament size (the same arguments). With repetitions the ratio
// is that of the medians.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const Key key{run.run_name.function_name, run.run_name.args};
            if (run.run_type == Run::RT_Iteration)
                m_runs[key].push_back(nanosecondsOf(run));
            else if (run.aggregate_name == "median")
                m_medians[key] = nanosecondsOf(run);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-30s %-24s %-28s %10s %7s\n", "step", "size", "floor", "time", "ratio");
        // Every benchmark measured, by its runs or, with repetitions, by its median.
        std::set<Key> measured;
        for (const auto &[key, unused] : m_runs)
            measured.insert(key);
        for (const auto &[key, unused] : m_medians)
            measured.insert(key);
        for (const Key &key : measured) {
            for (const zq::bench::Floor &floor : zq::bench::floors()) {
                if (floor.step != key.first)
                    continue;
                const auto step = median(key);
                double floorNs = floor.fixedNanoseconds;
                if (!floor.floorStep.empty()) {
                    const auto measured = median({floor.floorStep, key.second});
                    if (!measured)
                        continue;
                    floorNs = *measured;
                }
                std::printf("%-30s %-24s %-28s %7.3f ms %7.2f\n", floor.step.c_str(),
                    key.second.c_str(),
                    floor.floorStep.empty() ? floor.fixedName.c_str() : floor.floorStep.c_str(),
                    *step / 1e6, *step / floorNs);
            }
        }
    }

private:
    // A benchmark's name and its arguments (the tournament's size).
    using Key = std::pair<std::string, std::string>;

    std::optional<double> median(const Key &key) const
    {
        if (const auto found = m_medians.find(key); found != m_medians.end())
            return found->second;
        const auto runs = m_runs.find(key);
        if (runs == m_runs.end() || runs->second.empty())
            return std::nullopt;
        return medianOf(runs->second);
    }

    std::map<Key, std::vector<double>> m_runs;
    std::map<Key, double> m_medians;
};

} // namespace

int main(int argc, char **argv)
{
    // As the application does when it starts.
    zq::keepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
