/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into touches, keys and
 * background notices for the engine. The frame size chosen at opening stays fixed, and fitInside
 * places a picture of that shape within the window's present size. Drawing (viewport) and the
 * mouse (pointerInWorld) both rely on it, so they must keep to the same rule or touches would land
 * beside what is seen. While minimised_ is set, present skips the swap and handleEvents waits.
 */
#include "desktop/Window.h"

#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Director.h"
#include "engine/io/Files.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int kIdleWaitMs = 250;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && value[0];
}

// Left to itself SDL would settle for a driver that shows nothing, and the game would run unseen.
bool startVideo(std::string& problem) {
    // Hints have to be in place before the video subsystem starts. A driver that the user has
    // named is left alone.
    if (!isSet("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    problem = std::string("there is no display to open a window on (") + SDL_GetError() + ")";
    return false;
}

// Exactly 9 by 16, as tall as fits comfortably, and no taller than the art is drawn.
Size sizeForScreen() {
    SDL_Rect screen{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &screen);
    // On 1920 by 1080 the height decides: 1080 * 0.92 / 16 is 62.1, so the unit is 62 and the
    // window 558 by 992. The limits allow from 90 by 160 to 720 by 1280.
    const float unit = std::clamp(std::floor(std::min(screen.w / 9.0f, screen.h * 0.92f / 16)), 10.0f, 80.0f);
    return {9 * unit, 16 * unit};
}

Rect fitInside(int width, int height, Size shape) {
    const float scale = std::min(width / shape.width, height / shape.height);
    // For 1920 by 1080 and a shape of 720 by 1280 the picture is 608 by 1080, at x 656. The
    // minimum of 1 keeps pointerInWorld from dividing by zero.
    const Size size{std::max(std::round(shape.width * scale), 1.0f),
                    std::max(std::round(shape.height * scale), 1.0f)};
    return {{std::floor((width - size.width) / 2), std::floor((height - size.height) / 2)}, size};
}

}  // namespace

std::unique_ptr<Window> Window::open(std::optional<Size> size, std::string& problem) {
    // Owned from the start, so that each early return below runs the destructor, which copes with
    // a missing window or context.
    std::unique_ptr<Window> self(new Window);
    if (!startVideo(problem)) return nullptr;

    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 0},
        {SDL_GL_STENCIL_SIZE, 8},
    };
    // SDL reads these when it creates the window and context, so they must be set before.
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);

    self->frameSize_ = size.value_or(sizeForScreen());
    self->window_ = SDL_CreateWindow(
        "Pelliwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(self->frameSize_.width),
        static_cast<int>(self->frameSize_.height),
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (self->window_) self->context_ = SDL_GL_CreateContext(self->window_);
    if (!self->context_) {
        problem = std::string("cannot open a window with OpenGL ES 2 (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    // Held keys would otherwise bring up the input method's accents.
    SDL_StopTextInput();
    return self;
}

Window::~Window() {
    // The context goes before its window, and SDL last. SDL_Quit shuts down all of SDL, not just
    // video.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

Rect Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return fitInside(width, height, frameSize_);
}

void Window::show() {
    const auto file = files().find("icon.png");
    // The icon is optional: a file that is not found or not decoded gives null, and the window is
    // shown without it.
    if (SDL_Surface* icon = file ? IMG_Load(file->c_str()) : nullptr) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    SDL_ShowWindow(window_);
}

void Window::present() {
    if (!minimised_) SDL_GL_SwapWindow(window_);
}

void Window::handleEvents(Application& application) {
    // Given null, SDL leaves the event in its queue for the loop below to take.
    if (minimised_) SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, application);
}

void Window::handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
        case SDL_QUIT: director().end(); break;
        case SDL_WINDOWEVENT: handle(event.window, application); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer_ = {event.button.x, event.button.y};
            touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended);
            break;
        case SDL_MOUSEMOTION:
            // Noted with no button held too, because the wheel acts where the pointer is.
            pointer_ = {event.motion.x, event.motion.y};
            if (event.motion.state & SDL_BUTTON_LMASK) touch(TouchPhase::Moved);
            break;
        case SDL_MOUSEWHEEL: director().input().wheel(pointerInWorld(), event.wheel.preciseY); break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) director().input().key(Key::Back);
            break;
        default: break;
    }
}

void Window::handle(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
        // The button may come up over another window, and that release might not arrive here.
        case SDL_WINDOWEVENT_FOCUS_LOST: touch(TouchPhase::Cancelled); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Both events can come for one change; the exchange lets only the first through to the
            // application.
            if (!std::exchange(minimised_, true)) application.onEnterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (std::exchange(minimised_, false)) application.onEnterForeground();
            break;
        default: break;
    }
}

void Window::touch(TouchPhase phase) const {
    const Vec2 location = pointerInWorld();
    // The bars beside the picture are not part of the screen.
    if (phase == TouchPhase::Began && !Rect{{}, director().visibleSize()}.contains(location)) return;
    // Moves and releases pass even outside the picture, so a drag that began inside can finish
    // there.
    director().input().touch(phase, location);
}

Vec2 Window::pointerInWorld() const {
    // The mouse is measured in the window's own units, which on a dense screen are not pixels.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Rect picture = fitInside(width, height, frameSize_);
    // With the picture 608 wide at x 656, a mouse at x 960 gives 304 * 720 / 608 = 360, the middle
    // of the frame.
    return director().view().toWorld((pointer_ - picture.origin) * (frameSize_.width / picture.size.width));
}

}  // namespace desktop
