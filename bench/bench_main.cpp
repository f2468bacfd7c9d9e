// The program's benchmarks. Each measured step has a floor, the least that
// step could cost (the JSON parse alone, the bare request on loopback, one
// 16 ms frame); after the usual table the run prints every step's ratio to
// its floor.
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench_floors.h"

namespace {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime()
                    * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond)
                    / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %-30s %12s %8s\n", "step", "floor", "time", "ratio");
        for (const zq::bench::Floor &floor : zq::bench::floors()) {
            const auto step = m_nanoseconds.find(floor.step);
            if (step == m_nanoseconds.end())
                continue;
            double floorNs = floor.fixedNanoseconds;
            if (!floor.floorStep.empty()) {
                const auto measured = m_nanoseconds.find(floor.floorStep);
                if (measured == m_nanoseconds.end())
                    continue;
                floorNs = measured->second;
            }
            std::printf("%-34s %-30s %9.3f ms %8.2f\n", floor.step.c_str(),
                floor.floorStep.empty() ? floor.fixedName.c_str() : floor.floorStep.c_str(),
                step->second / 1e6, step->second / floorNs);
        }
    }

private:
    std::map<std::string, double> m_nanoseconds;
};

} // namespace

int main(int argc, char **argv)
{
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
