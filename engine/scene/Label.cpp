/*
 * Turns text into placed glyphs and draws them. The factories fetch a font from the shared cache,
 * and the constructor and the setters lay the text out anew, so glyphs and node size come from the
 * same layout. Drawing only reads the stored glyphs.
 */
#include "engine/scene/Label.h"

#include <glm/common.hpp>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Centring an odd width would leave every stroke between two pixels, and blur it.
Placement onWholePoints(Placement placement) {
    Transform& transform = placement.transform;
    // Only an unscaled, unturned label is snapped: an offset of 10.5 becomes 11 and 10.4 becomes
    // 10. Under other transforms whole offsets would not line the strokes up.
    if (transform.xAxis == Vec2(1, 0) && transform.yAxis == Vec2(0, 1)) {
        transform.offset = glm::floor(transform.offset + 0.5f);
    }
    return placement;
}

}  // namespace

Label* Label::create(std::string_view text, std::string_view fntPath) {
    return make<Label>(text, fonts().bitmap(fntPath));
}

Label* Label::createFromAtlas(std::string_view text, std::string_view path, Size cell, char first) {
    return make<Label>(text, fonts().atlas(path, cell, first));
}

Label* Label::createFromFace(std::string_view text, std::string_view ttfPath, float fontSize) {
    return make<Label>(text, fonts().face(ttfPath, fontSize));
}

Label::Label(std::string_view text, FontPtr font) : text_(text), font_(std::move(font)) {
    setAnchor(kCentre);
    layOut();
}

void Label::setText(std::string_view text) {
    // Setting the same text again, even every frame, costs only a comparison.
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setLineWidth(float width) {
    lineWidth_ = width;
    layOut();
}

void Label::setAlignment(Align alignment) {
    alignment_ = alignment;
    layOut();
}

void Label::layOut() {
    TextLayout layout = layOutText(text_, *font_, lineWidth_, alignment_);
    glyphs_ = std::move(layout.glyphs);
    setSize(layout.size);
}

void Label::draw(Renderer& renderer, const Placement& placement) {
    const Placement sharp = onWholePoints(placement);
    for (const auto& [glyph, area] : glyphs_) renderer.drawCutout(*glyph->picture, glyph->part, area, sharp);
}

}  // namespace engine
