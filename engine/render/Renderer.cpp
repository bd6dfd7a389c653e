/*
 * Checks that the current context can be used, then steers a painter that does the drawing.
 * Frames, pictures drawn into and clip shapes reach the painter as callbacks, in which the nodes
 * are visited with this renderer and call back into it. The viewport set here is the one that
 * frames fill and `readPixels` reads.
 */
#include "engine/render/Renderer.h"

#include <glm/common.hpp>

#include "engine/render/gl/Painter.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

GLint query(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// True for moves, scalings and mirrorings, which leave a rectangle's sides level. A quarter turn
// would too, but its x axis has a y part, so it counts as turned and is clipped as a shape.
bool keepsUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create(std::string& problem) {
    if (!glGetString(GL_VERSION)) {
        problem = "There is no OpenGL ES context to draw with.";
        return nullptr;
    }
    if (query(GL_STENCIL_BITS) < 8 || query(GL_MAX_TEXTURE_SIZE) < Atlas::kPageWidth) {
        problem = "The graphics driver offers no stencil buffer, or only small textures.";
        return nullptr;
    }
    auto painter = std::make_unique<Painter>();
    if (!painter->problem().empty()) {
        problem = painter->problem();
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(painter)));
}

Renderer::Renderer(std::unique_ptr<Painter> painter) : painter_(std::move(painter)) {
    std::array<GLfloat, 4> box{};
    glGetFloatv(GL_VIEWPORT, box.data());
    setViewport({{box[0], box[1]}, {box[2], box[3]}});
}

Renderer::~Renderer() = default;

void Renderer::setViewport(const Rect& pixels) {
    // Whole pixels, and at least one each way: a width of 0.3 rounds to 0 and is raised to 1.
    const Vec2 size = glm::max(glm::round(Vec2(pixels.size.width, pixels.size.height)), 1.0f);
    viewport_ = {glm::round(pixels.origin), {size.x, size.y}};
}

void Renderer::drawFrame(Node& scene, Size visibleSize) {
    drawCalls_ = painter_->paintFrame(viewport_, visibleSize, Tint::of(kBackdrop, kOpaque),
                                      [&] { scene.visit(*this, {}); });
}

void Renderer::drawInto(const Picture& picture, const Tint& backdrop, std::span<Node* const> nodes) {
    painter_->paintInto(picture, backdrop, [&] {
        for (Node* node : nodes) {
            if (node) node->visit(*this, {});
        }
    });
}

Image Renderer::readPixels() const {
    Image image(static_cast<int>(viewport_.size.width), static_cast<int>(viewport_.size.height));
    glReadPixels(static_cast<GLint>(viewport_.left()), static_cast<GLint>(viewport_.bottom()), image.width(),
                 image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    // OpenGL hands over the bottom row first, while an image starts with its top row.
    image.flipRows();
    image.makeOpaque();
    return image;
}

std::size_t Renderer::textureBytes() const {
    return painter_->textureBytes();
}

void Renderer::pushClip(const Rect& area, const Transform& transform) {
    if (keepsUpright(transform)) {
        painter_->pushWindow(transform.apply(area));
    } else {
        painter_->pushShape([&] { fill(area, {transform}); }, false, std::nullopt);
    }
}

void Renderer::pushClip(Node& shape, const Transform& transform, const ClipRule& rule) {
    // Only the transform is passed on, so the tint starts at full opacity: a fade further up the
    // tree does not change which pixels pass the threshold.
    painter_->pushShape([&] { shape.visit(*this, {transform}); }, rule.inverted, rule.alphaThreshold);
}

void Renderer::popClip() {
    painter_->popClip();
}

}  // namespace engine
