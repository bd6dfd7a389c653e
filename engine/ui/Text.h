// A label as a widget. Its size follows its text.
#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text : public Widget {
public:
    // Without a label it keeps its text and shows nothing.
    static Text* create(Label* label) { return make<Text>(label); }
    explicit Text(Label* label = nullptr);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

protected:
    void draw(Renderer& renderer, const Placement& placement) override;

private:
    RefPtr<Label> label_;
    std::string text_;
};

}  // namespace engine
