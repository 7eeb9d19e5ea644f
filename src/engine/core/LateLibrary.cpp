/*
 * Looks a function up in a shared library at run time with dlopen and dlsym.
 */
#include "engine/core/LateLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace pintu {

void* FindInLibrary(const char* library, const char* function) {
    // Never closed, so the address stays valid.
    void* handle = dlopen(library, RTLD_LAZY);
    void* address = handle ? dlsym(handle, function) : nullptr;
    if (!address) throw std::runtime_error(fmt::format("cannot load {} from {}: {}", function, library, dlerror()));
    return address;
}

}  // namespace pintu
