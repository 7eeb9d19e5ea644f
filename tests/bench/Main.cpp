#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "bench/Ratio.h"

namespace {

/// Prints the usual table, and after it the ratios that cases asked for.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
            seconds_[name] = run.real_accumulated_time / static_cast<double>(run.iterations);
            if (run.report_label.starts_with("vs ")) comparisons_[name] = run.report_label.substr(3);
        }
    }

    void Finalize() override {
        for (const auto& [name, other] : comparisons_) {
            const std::string ratio =
                seconds_.contains(other) ? fmt::format("{:.3f} x", seconds_[name] / seconds_[other]) : "(not run)";
            GetOutputStream() << fmt::format("{:<48} {:>10} {}\n", name, ratio, other);
        }
    }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, std::string> comparisons_;
};

}  // namespace

int main(int argc, char** argv) {
    // Windows open without a display, unless a driver was asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
