#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace pintu::bench {

/// The floor cases: what this machine needs for the least that any such program must do.
inline constexpr const char* kFloorQuad = "Floor/FullScreenQuad";
inline constexpr const char* kFloorFirstFrame = "Floor/BareWindowFirstFrame";

/// Has the running case's time reported, after all cases, as a multiple of another case's time in the same run.
inline void CompareWith(benchmark::State& state, const std::string& otherCase) {
    state.SetLabel("vs " + otherCase);
}

}  // namespace pintu::bench
