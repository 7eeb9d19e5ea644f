// Preloaded into a program under measurement, so that the program itself needs no measuring code. For every frame that
// reaches the window, whole or in part, it writes the monotonic clock's nanoseconds to standard output.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <ctime>

namespace {

void NoteFrame() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int64_t nanoseconds = now.tv_sec * 1'000'000'000 + now.tv_nsec;
    if (write(STDOUT_FILENO, &nanoseconds, sizeof nanoseconds) < 0) _exit(1);
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using CopyPart = void (*)(void*, unsigned long, int, int, int, int);
using SwapWithDamage = unsigned (*)(void*, void*, const int*, int);

CopyPart realCopyPart = nullptr;
SwapWithDamage realSwapWithDamage = nullptr;

void CopyPartAndNote(void* display, unsigned long drawable, int x, int y, int width, int height) {
    realCopyPart(display, drawable, x, y, width, height);
    NoteFrame();
}

unsigned SwapWithDamageAndNote(void* display, void* surface, const int* rects, int count) {
    const unsigned isShown = realSwapWithDamage(display, surface, rects, count);
    if (isShown) NoteFrame();
    return isShown;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    Next<void (*)(void*)>("SDL_GL_SwapWindow")(window);
    NoteFrame();
}

/// The ways of showing part of a frame are found through the window library, and are watched as its swap is.
extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    void* const found = Next<void* (*)(const char*)>("SDL_GL_GetProcAddress")(name);
    if (!found) return found;
    if (std::strcmp(name, "glXCopySubBufferMESA") == 0) {
        realCopyPart = reinterpret_cast<CopyPart>(found);
        return reinterpret_cast<void*>(&CopyPartAndNote);
    }
    if (std::strcmp(name, "eglSwapBuffersWithDamageKHR") == 0 ||
        std::strcmp(name, "eglSwapBuffersWithDamageEXT") == 0) {
        realSwapWithDamage = reinterpret_cast<SwapWithDamage>(found);
        return reinterpret_cast<void*>(&SwapWithDamageAndNote);
    }
    return found;
}
