// The least a game window can be: a window of the given size with an OpenGL ES 2 context like the game's,
// cleared and shown at every vertical blank until it is closed. What the game holds beyond this is its own.

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

int main(int argc, char** argv) {
    int width = 720;
    int height = 1280;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        SDL_Log("usage: empty_window [WIDTHxHEIGHT]");
        return EXIT_FAILURE;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("no display: %s", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        SDL_Log("no OpenGL ES 2 window: %s", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_GL_SetSwapInterval(1);
    // Looked up rather than linked, so that nothing but SDL is loaded before the context.
    using Clear = void (*)(unsigned);
    using ClearColour = void (*)(float, float, float, float);
    const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    const auto clearColour = reinterpret_cast<ClearColour>(SDL_GL_GetProcAddress("glClearColor"));
    constexpr unsigned kColourBuffer = 0x4000;
    clearColour(0.1f, 0.3f, 0.3f, 1);
    for (bool open = true; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT) open = false;
        clear(kColourBuffer);
        SDL_GL_SwapWindow(window);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
