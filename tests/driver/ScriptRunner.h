#pragma once

#include <nlohmann/json.hpp>

#include <iosfwd>

#include "support/Driver.h"

namespace pintu {

/// Plays a script on a driver: one command a line in, one JSON object a line out. docs/testing.md lists the commands.
class ScriptRunner {
public:
    ScriptRunner(Driver& driver, uint64_t seed) : driver_(driver), seed_(seed) {}

    /// True when every command succeeded.
    bool Run(std::istream& script, std::ostream& answers);

private:
    using Answer = nlohmann::ordered_json;
    Answer Execute(std::string_view line);

    Driver& driver_;
    uint64_t seed_;
};

}  // namespace pintu
