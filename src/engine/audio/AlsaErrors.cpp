#include "engine/audio/AlsaErrors.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace pintu {
namespace {

// As ALSA's own header declares them; the program does not link ALSA, which the sound library opens when it needs it.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void LogAlsaError(const char* file, int line, const char* function, int error, const char* format, ...) {
    if (!Log::isVerbose()) return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // The wording of ALSA's own lines, which name an error by its negative number.
    LOG_DEBUG("ALSA lib {}:{}:({}) {}{}{}", file, line, function, text, error ? ": " : "",
              error ? std::strerror(std::abs(error)) : "");
}

}  // namespace

void RouteAlsaErrorsToLog() {
    static const bool kIsRouted = [] {
        // The library stays loaded, so that the handler outlives the sound library's own closing of it.
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
        const auto setHandler =
            alsa ? reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
        return setHandler && setHandler(&LogAlsaError) == 0;
    }();
    (void)kIsRouted;
}

}  // namespace pintu
