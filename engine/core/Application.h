// What a host tells the program that runs on the engine.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // Sets the design area and asks for the first scene. False when the program cannot start.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace engine
