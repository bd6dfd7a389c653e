/*
 * Keeps a widget's text and, when there is a label, hands the text on, takes over the label's size
 * and draws through it.
 */
#include "engine/ui/Text.h"

namespace engine {

Text::Text(Label* label) : label_(label) {
    setAnchor(kCentre);
    if (!label_) return;
    label_->setAnchor({});
    setText(label_->text());
}

void Text::setText(std::string_view text) {
    text_ = text;
    if (!label_) return;
    label_->setText(text_);
    setSize(label_->size());
}

void Text::draw(Renderer& renderer, const Placement& placement) {
    if (label_) label_->visit(renderer, placement);
}

}  // namespace engine
