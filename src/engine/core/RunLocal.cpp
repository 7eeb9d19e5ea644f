#include "engine/core/RunLocal.h"

#include <vector>

namespace pintu {
namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

}  // namespace

void RunLocals::Adopt(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void RunLocals::TearDown() {
    // A destructor that asks for an instance which already ended makes a new one; the loop ends that too.
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace pintu
