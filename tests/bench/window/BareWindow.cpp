// The least that any program with such a window does: it opens it, draws one quad, and waits to be closed.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace {

// Makes the corners from the vertex number alone, so no buffer is needed: 0 to 3 give uv (0,0),
// (1,0), (0,1), (1,1), and uv * 2 - 1 stretches them to the edges of the window. The #version must
// stay on the string's first line.
constexpr const char* kVertex = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The precision line is required, since OpenGL ES has no default precision for floats in a
// fragment shader.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 uv;
out vec4 color;
void main() { color = vec4(uv, 0.0, 1.0); })";

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

constexpr const char* kUsage =
    "usage: pintu-bare-window WIDTHxHEIGHT\n"
    "Opens a window of that size with OpenGL ES 3, draws one quad, and waits to be closed: what the benchmarks\n"
    "compare the game's window with.\n";

}  // namespace

// Exits with 0 after help or a normal close, 1 when no window can be had, and 2 for a bad
// argument.
int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    int width = 0, height = 0;
    char rest = 0;
    // The extra %c catches trailing text: "1280x800" fills two fields and passes, "1280x800p"
    // fills three and "1280" one, and both are refused.
    if (argc != 2 || std::sscanf(argv[1], "%dx%d%c", &width, &height, &rest) != 2 || width < 1 || height < 1) {
        if (argc == 2) std::fprintf(stderr, "pintu-bare-window: '%s' is no WIDTHxHEIGHT\n", argv[1]);
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Without a display the library falls back on a driver that shows nothing, where the window would wait for ever.
    const bool isBlind =
        SDL_Init(SDL_INIT_VIDEO) != 0 ||
        (!SDL_getenv("SDL_VIDEODRIVER") && (std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 ||
                                            std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0));
    // A driver named in SDL_VIDEODRIVER is accepted even if it shows nothing, since it was asked
    // for.
    if (isBlind) {
        std::fputs(
            "pintu-bare-window: there is no display to open a window on: start from a desktop, or set DISPLAY or "
            "WAYLAND_DISPLAY\n",
            stderr);
        return 1;
    }
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "pintu-bare-window: no window with OpenGL ES 3: %s\n", SDL_GetError());
        return 1;
    }

    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertex);
    Attach(program, GL_FRAGMENT_SHADER, kFragment);
    glLinkProgram(program);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // The only swap, and so the one frame that this program shows.
    SDL_GL_SwapWindow(window);

    // Sleeps between events instead of polling, so the idle window takes next to no processor
    // time. An error in waiting ends the loop too.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
