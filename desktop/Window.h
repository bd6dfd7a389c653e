// The game's window: an OpenGL ES context that keeps its shape inside any frame, with the mouse as a finger.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace desktop {

class Window {
public:
    // Hidden until `show`, with its context current. Null when there can be none; `problem` then says why.
    static std::unique_ptr<Window> open(std::optional<engine::Size> size, std::string& problem);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // The size that the game is laid out for. Resizing the window only scales the picture.
    engine::Size frameSize() const { return frameSize_; }
    // Where the picture lies now, in pixels.
    engine::Rect viewport() const;

    void show();
    void present();
    // Hands on what has happened. While the window is minimised, waits a little for something to happen.
    void handleEvents(engine::Application& application);

private:
    Window() = default;

    void handle(const SDL_Event& event, engine::Application& application);
    void handle(const SDL_WindowEvent& event, engine::Application& application);
    void touch(engine::TouchPhase phase) const;
    engine::Vec2 pointerInWorld() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    engine::Size frameSize_;
    engine::Vec2 pointer_;
    bool minimised_ = false;
};

}  // namespace desktop
