#pragma once

#include <set>
#include <string>

namespace pintu {

/// Warns, once in a run for each address, about a web service that cannot be reached, naming its setting and the
/// address without any credential or query. A wrong address would otherwise show only as a screen without its
/// pictures, or as a sleeping cloud.
class ServiceWarnings {
public:
    static ServiceWarnings& main();
    /// Has the run's HTTP client report to it.
    static void Watch();

    void Warn(const std::string& url, const std::string& why);

private:
    std::set<std::string> warned_;
};

}  // namespace pintu
