// A text in any kind of font, anchored at its centre and tinted by the node's colour. Its size follows the
// text: as wide as the widest line, also when it wraps.
#pragma once

#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    static Label* create(std::string_view text, std::string_view fntPath);
    static Label* createFromAtlas(std::string_view text, std::string_view path, Size cell, char first);
    static Label* createFromFace(std::string_view text, std::string_view ttfPath, float fontSize);
    Label(std::string_view text, FontPtr font);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // Lines wrap at this width, in the label's own coordinates; 0 for no wrapping.
    void setLineWidth(float width);
    // Of the lines among each other.
    void setAlignment(Align alignment);

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    void layOut();

    std::string text_;
    FontPtr font_;
    float lineWidth_ = 0;
    Align alignment_ = Align::Left;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace engine
