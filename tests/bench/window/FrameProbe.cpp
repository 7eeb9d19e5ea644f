// Preloaded into a program under measurement, so that the program itself needs no measuring code. For every frame that
// reaches the window, it writes the monotonic clock's nanoseconds to standard output.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(void* window) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int64_t nanoseconds = now.tv_sec * 1'000'000'000 + now.tv_nsec;
    if (write(STDOUT_FILENO, &nanoseconds, sizeof nanoseconds) < 0) _exit(1);
}
