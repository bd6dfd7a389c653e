// An OpenGL ES 2 context that needs neither window nor display, for tests, benchmarks and screenshots. It is
// current on the thread that made it for as long as it lives.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class OffscreenContext {
public:
    // Null when the machine has none to give; `problem` then says why.
    static std::unique_ptr<OffscreenContext> create(Size pixels, std::string& problem);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    // Waits until everything has been drawn, as showing a frame would.
    void finish() const;

private:
    OffscreenContext() = default;
    bool open(Size pixels);

    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
