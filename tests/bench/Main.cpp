// Runs the cases, with their progress on standard error, and prints the table of goals. A missed goal is a result; only
// a case that fails or a goal without a figure makes the exit status 1.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "bench/Goals.h"

namespace {

/// Keeps what it reports.
class Collector : public benchmark::ConsoleReporter {
public:
    // Progress goes to standard error so that standard output holds nothing but the table.
    Collector() : ConsoleReporter(OO_None) { SetOutputStream(&std::cerr); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield aggregate rows such as mean and median. They are dropped, as
            // Verdict::Of takes its own medians from the single runs.
            if (run.run_type != Run::RT_Iteration) continue;
            ConsoleReporter::ReportRuns({run});
            hasFailed |= run.error_occurred;
            // A failed run leaves no samples, so its goals go unmeasured unless another repetition
            // succeeds.
            if (run.error_occurred) continue;
            // Only the name and arguments form the key, as in "Layout/Views/1000". Suffixes that
            // the library prints, such as "/iterations:1" or "/real_time", stay out, so the keys
            // in Goals.cpp do not depend on them.
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
            // The accumulated time is in seconds over all iterations, whatever unit the case
            // displays: 1.5 s over 300 iterations gives 5 ms.
            samples[name].push_back(1000 * run.real_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [counter, value] : run.counters) samples[name + ":" + counter].push_back(value);
        }
    }

    pintu::bench::Samples samples;
    bool hasFailed = false;
};

void PrintHelp() {
    std::cout
        << "Measures Pintu's speed and memory against its goals: starting the game in a real window and its memory\n"
           "there, still screens, dragging a piece in the real window, laying out and scrolling lists, opening and\n"
           "dragging jigsaws, drawing characters, photos, net pictures, the largest list that an answer may be, and\n"
           "the resource pack. Each figure is a ratio to a yardstick of the same run, or a count. Progress goes to\n"
           "standard error, the table of goals to standard output; docs/performance.md explains it. The status is 1\n"
           "when a case fails or a goal has no figure.\n\n"
           "PINTU_BENCH_EARLIER=PROGRAM also measures that build of the game in the window and photo cases, beside\n"
           "this one, as counters named \"earlier ...\" (a name alone is looked for beside pintu; the photo cases run\n"
           "pintu-drive beside that program, or for a name alone that name and -drive).\n\n"
           "Options of the benchmark library:\n";
    benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) {
    // Repetitions are shuffled, so that a case and its yardstick meet the same machine. Later options override these.
    std::string defaults[] = {"--benchmark_repetitions=3", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_min_time=0.3"};
    std::vector<char*> arguments(argv, argv + argc);
    // Inserted behind the program's name and ahead of the user's options. The pointers refer to
    // `defaults`, which must therefore outlive `arguments`.
    for (std::string& option : defaults) arguments.insert(arguments.begin() + 1, option.data());
    int count = static_cast<int>(arguments.size());
    // Takes the options it knows out of `arguments` and lowers `count`, so whatever is left is
    // unrecognised and ends the program with status 2.
    benchmark::Initialize(&count, arguments.data(), PrintHelp);
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const bool isWholeRun = benchmark::GetBenchmarkFilter().empty();
    benchmark::Shutdown();

    const auto verdict = pintu::bench::Verdict::Of(collector.samples);
    std::cout << verdict.table;
    // A filtered run leaves goals unmeasured by design, so only a failed case counts. Any filter
    // has this effect, even one that matches every case.
    if (!isWholeRun) return collector.hasFailed;
    for (const std::string& figure : verdict.unmeasured) std::cerr << "Not measured: " << figure << '\n';
    return collector.hasFailed || !verdict.unmeasured.empty();
}
