#pragma once

namespace pintu {

/// The address of a function of a shared library, which is loaded if it was not, and stays. Throws a std::runtime_error
/// that names what is missing.
void* FindInLibrary(const char* library, const char* function);

}  // namespace pintu

/// A function of a library that the program is not linked to, with the type that the library's header declares. It is
/// for libraries that no first screen needs, and that bring dozens of others for every start to load.
#define PINTU_LATE(library, function)                                                                               \
    ([] {                                                                                                           \
        static const auto kFound = reinterpret_cast<decltype(&function)>(pintu::FindInLibrary(library, #function)); \
        return kFound;                                                                                              \
    }())
