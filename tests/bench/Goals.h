#pragma once

#include <map>
#include <string>
#include <vector>

namespace pintu::bench {

/// Every value that a run has measured. A case's name is the key of its milliseconds, and "case:counter" of a counter.
using Samples = std::map<std::string, std::vector<double>>;

double Median(std::vector<double> values);

/// The speed goals, judged by the medians of a run.
struct Verdict {
    static Verdict Of(const Samples& samples);

    /// In Markdown, with a row for each goal that was measured.
    std::string table;
    std::vector<std::string> unmeasured;
};

}  // namespace pintu::bench
