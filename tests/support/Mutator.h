#pragma once

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace pintu {

/// Damages well-formed input at random but by a seed. JSON mostly stays JSON, so that the damage gets past the parser
/// and reaches the code that uses the values.
class Mutator {
public:
    explicit Mutator(uint64_t seed) { random_.Seed(seed); }

    Bytes operator()(Bytes input);
    /// An index into that many things.
    size_t Below(size_t count) { return count < 2 ? 0 : random_.Range(0, static_cast<int>(count)); }

private:
    std::optional<Bytes> ChangeJsonValue(const Bytes& input);
    void ChangeBytes(Bytes& input);
    void ChangeNumber(Bytes& input);

    Random random_;
};

}  // namespace pintu
