/*
 * Finds out once, at construction, how a frame can be shown in the window, and shows later frames
 * that way. EGL is tried first, and GLX only on X11 where EGL did not take the window; what they
 * find is kept in State. Before drawing, age() tells how much of the buffer still holds; after
 * drawing, Show() presents it and settles whether the next age() must be 0.
 */
#include "engine/render/WindowBuffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <dlfcn.h>

#include <string_view>

#include "engine/core/Log.h"

namespace pintu {
namespace {

/// The window system's own calls, reached through the library that the window was made with. Those that show a frame
/// are asked of the window library, as its swap is, so that whoever watches that sees every frame.
template <typename Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Compares whole names in a list parted by spaces, so a longer name that merely starts with the
// wanted one does not match. A null list counts as empty.
bool Offers(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        // The last name has no space after it; find then gives npos, which is cut to the length
        // that is left.
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        // Takes the space along with the name: of "AB C", end is 2 and three characters go,
        // leaving "C". The limit matters for the last name, where end + 1 would reach past the
        // view.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

std::string_view VideoDriver() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

}  // namespace

struct WindowBuffer::State {
    enum class Way { kWhole, kPartCopied, kSwappedWithDamage };

    /// EGL, when the window's context is one of its own: it says whether the buffer keeps its pixels, or how old they
    /// are, and may show a part.
    bool TakeEgl() {
        // RTLD_NOLOAD gives a handle only if the library is already in the process, so this never
        // brings EGL into a program that runs without it. The handle still counts as a reference,
        // which the destructor gives back, also when this method goes on to answer false.
        eglLibrary = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!eglLibrary) return false;
        const auto currentContext =
            reinterpret_cast<PFNEGLGETCURRENTCONTEXTPROC>(dlsym(eglLibrary, "eglGetCurrentContext"));
        const auto currentDisplay =
            reinterpret_cast<PFNEGLGETCURRENTDISPLAYPROC>(dlsym(eglLibrary, "eglGetCurrentDisplay"));
        const auto currentSurface =
            reinterpret_cast<PFNEGLGETCURRENTSURFACEPROC>(dlsym(eglLibrary, "eglGetCurrentSurface"));
        const auto queryString = reinterpret_cast<PFNEGLQUERYSTRINGPROC>(dlsym(eglLibrary, "eglQueryString"));
        const auto setAttribute = reinterpret_cast<PFNEGLSURFACEATTRIBPROC>(dlsym(eglLibrary, "eglSurfaceAttrib"));
        querySurface = reinterpret_cast<PFNEGLQUERYSURFACEPROC>(dlsym(eglLibrary, "eglQuerySurface"));
        // A loaded library does not prove that the window uses it: only a current context and draw
        // surface do. Answering false here leaves `way` whole and lets GLX be tried.
        if (!currentContext || !currentDisplay || !currentSurface || !queryString || !setAttribute || !querySurface ||
            currentContext() == EGL_NO_CONTEXT || currentSurface(EGL_DRAW) == EGL_NO_SURFACE) {
            return false;
        }
        eglDisplay = currentDisplay();
        eglSurface = currentSurface(EGL_DRAW);
        const char* extensions = queryString(eglDisplay, EGL_EXTENSIONS);
        EGLint behaviour = 0;
        // A surface may refuse to preserve its buffer, so the behaviour is set and then read back,
        // and counts only if both calls succeed and the answer is the wanted one.
        isPreserved = setAttribute(eglDisplay, eglSurface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
                      querySurface(eglDisplay, eglSurface, EGL_SWAP_BEHAVIOR, &behaviour) &&
                      behaviour == EGL_BUFFER_PRESERVED;
        // Age is of use only where the buffer is not preserved, since age() answers 1 for a
        // preserved one without asking.
        hasAge = !isPreserved && Offers(extensions, "EGL_EXT_buffer_age");
        // On Wayland the window library paces and commits its frames in its own swap.
        if (VideoDriver() != "wayland") {
            if (Offers(extensions, "EGL_KHR_swap_buffers_with_damage")) {
                // The KHR and EXT calls take the same parameters, so one pointer type serves for
                // both.
                swapWithDamage = Find<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>("eglSwapBuffersWithDamageKHR");
            } else if (Offers(extensions, "EGL_EXT_swap_buffers_with_damage")) {
                swapWithDamage = Find<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>("eglSwapBuffersWithDamageEXT");
            }
        }
        if (swapWithDamage) way = Way::kSwappedWithDamage;
        // True even when no damage call was found: the window is EGL's, so GLX must not be tried,
        // and frames are swapped whole.
        return true;
    }

    /// GLX, on X11: where it can copy part of the back buffer to the window, the back buffer is never swapped away.
    void TakeGlx() {
        using CurrentContext = void* (*)();
        using CurrentDrawable = unsigned long (*)();
        using QueryContext = int (*)(void*, void*, int, int*);
        using QueryExtensions = const char* (*)(void*, int);
        constexpr int kScreenAttribute = 0x800C;
        const auto currentContext = Find<CurrentContext>("glXGetCurrentContext");
        const auto currentDisplay = Find<CurrentContext>("glXGetCurrentDisplay");
        const auto currentDrawable = Find<CurrentDrawable>("glXGetCurrentDrawable");
        const auto queryContext = Find<QueryContext>("glXQueryContext");
        const auto queryExtensions = Find<QueryExtensions>("glXQueryExtensionsString");
        if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions) return;
        void* const context = currentContext();
        if (!context) return;
        glxDisplay = currentDisplay();
        glxDrawable = currentDrawable();
        int screen = 0;
        // glXQueryContext answers 0 on success, unlike the EGL calls above, which answer true.
        if (queryContext(glxDisplay, context, kScreenAttribute, &screen) != 0) return;
        if (!Offers(queryExtensions(glxDisplay, screen), "GLX_MESA_copy_sub_buffer")) return;
        copyPart = Find<CopyPart>("glXCopySubBufferMESA");
        // Set last, so that Show() never takes this way without a display, a drawable and a
        // function to call.
        if (copyPart) way = Way::kPartCopied;
    }

    using CopyPart = void (*)(void*, unsigned long, int, int, int, int);

    SDL_Window* window = nullptr;
    Way way = Way::kWhole;
    void* eglLibrary = nullptr;
    EGLDisplay eglDisplay = EGL_NO_DISPLAY;
    EGLSurface eglSurface = EGL_NO_SURFACE;
    PFNEGLQUERYSURFACEPROC querySurface = nullptr;
    PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC swapWithDamage = nullptr;
    bool isPreserved = false;
    bool hasAge = false;
    /// Swapped rather than copied from, so that what it holds is not known.
    bool isSwappedAway = false;
    void* glxDisplay = nullptr;
    unsigned long glxDrawable = 0;
    CopyPart copyPart = nullptr;
};

WindowBuffer::WindowBuffer(SDL_Window* window) : state_(std::make_unique<State>()) {
    state_->window = window;
    // The order matters: TakeGlx runs only after TakeEgl has declined, so the two never both
    // choose a way.
    if (!state_->TakeEgl() && VideoDriver() == "x11") state_->TakeGlx();
    LOG_DEBUG("the window's buffer is shown {}, and {}", way(),
              age() == 1       ? "keeps its pixels"
              : state_->hasAge ? "says how old its pixels are"
                               : "is drawn whole");
}

WindowBuffer::~WindowBuffer() {
    if (state_->eglLibrary) dlclose(state_->eglLibrary);
}

bool WindowBuffer::keepsPixels() const {
    return state_->way == State::Way::kPartCopied || state_->isPreserved;
}

// The order of the checks is the rule: a buffer just swapped for a resize is unknown whatever else
// holds, then one that keeps its pixels is 1 frame old, and only then is the surface asked.
int WindowBuffer::age() const {
    if (state_->isSwappedAway) return 0;
    if (keepsPixels()) return 1;
    EGLint age = 0;
    // EGL itself answers 0 for a buffer whose content is undefined, which has the same meaning
    // here. An age of 2 means that the changes of the last two frames must be drawn again.
    if (state_->hasAge && state_->querySurface(state_->eglDisplay, state_->eglSurface, EGL_BUFFER_AGE_EXT, &age)) {
        return age;
    }
    return 0;
}

void WindowBuffer::Show(const Rect& changed, bool isResized) {
    // A buffer only copied from is never measured again, and would go on at its old size.
    state_->isSwappedAway = isResized;
    // Rounds outwards, so that pixels touched only in part are shown too: a change from 10.4 to
    // 20.2 gives 10 and 21, a width of 11.
    const glm::ivec2 low = glm::floor(changed.min()), high = glm::ceil(changed.max());
    switch (isResized ? State::Way::kWhole : state_->way) {
        case State::Way::kPartCopied:
            state_->copyPart(state_->glxDisplay, state_->glxDrawable, low.x, low.y, high.x - low.x, high.y - low.y);
            return;
        case State::Way::kSwappedWithDamage: {
            const EGLint box[] = {low.x, low.y, high.x - low.x, high.y - low.y};
            // If the call fails, the frame has not been shown, so control falls through to the
            // whole swap below.
            if (state_->swapWithDamage(state_->eglDisplay, state_->eglSurface, box, 1)) return;
            break;
        }
        case State::Way::kWhole:
            break;
    }
    SDL_GL_SwapWindow(state_->window);
}

const char* WindowBuffer::way() const {
    switch (state_->way) {
        case State::Way::kPartCopied:
            return "part copied";
        case State::Way::kSwappedWithDamage:
            return "swapped with damage";
        case State::Way::kWhole:
            break;
    }
    return "whole";
}

}  // namespace pintu
