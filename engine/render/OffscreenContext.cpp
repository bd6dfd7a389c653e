/*
 * Sets up OpenGL ES 2 drawing into an off-screen pbuffer. `create` starts with an object whose
 * handles are all null, and `open` fills them in the order that each needs: display, config,
 * surface, context. It stops at the first failure, and the destructor then frees only what had
 * been made.
 */
#include "engine/render/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace engine {
namespace {

// Displays are shared by the whole process, so none is ever terminated.
EGLDisplay openDisplay() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display && eglInitialize(display, nullptr, nullptr)) return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return display && eglInitialize(display, nullptr, nullptr) ? display : EGL_NO_DISPLAY;
}

EGLConfig chooseConfig(EGLDisplay display) {
    // clang-format off
    constexpr EGLint kWanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_BUFFER_SIZE, 32,
        EGL_ALPHA_SIZE, 8,
        EGL_STENCIL_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call also succeeds when no config matches, so the count is checked as well.
    return eglChooseConfig(display, kWanted, &config, 1, &count) && count > 0 ? config : nullptr;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(Size pixels, std::string& problem) {
    std::unique_ptr<OffscreenContext> context(new OffscreenContext);
    if (context->open(pixels)) return context;
    // Read before the return destroys the half-opened context, whose own EGL calls would replace
    // the error.
    problem = fmt::format("There is no OpenGL ES 2 driver that draws without a window (EGL error {:#x}).",
                          eglGetError());
    return nullptr;
}

bool OffscreenContext::open(Size pixels) {
    display_ = openDisplay();
    const EGLConfig config = display_ ? chooseConfig(display_) : nullptr;
    // A context is made for the API bound on this thread, so the binding comes before
    // eglCreateContext.
    if (!config || !eglBindAPI(EGL_OPENGL_ES_API)) return false;

    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT,
                           static_cast<EGLint>(pixels.height), EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, size);
    if (!surface_) return false;

    constexpr EGLint kVersion[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, kVersion);
    return context_ && eglMakeCurrent(display_, surface_, surface_, context_);
}

OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context that is still current, so it is released first. If another
    // one is current by now, that one stays.
    if (context_ && eglGetCurrentContext() == context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (context_) eglDestroyContext(display_, context_);
    if (surface_) eglDestroySurface(display_, surface_);
}

void OffscreenContext::finish() const {
    glFinish();
}

}  // namespace engine
