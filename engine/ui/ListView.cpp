/*
 * Stacks rows in the content of a scroll view and lays them all out anew whenever the rows, the
 * spacing or the size change, which also scrolls back to the top.
 */
#include "engine/ui/ListView.h"

namespace engine {

ListView::ListView() : view_(ScrollView::create()) {
    addChild(view_);
    Widget::setTouchEnabled(true);
    arrange();
}

void ListView::addRow(Node* row) {
    view_->content().addChild(row, 0);
    arrange();
}

void ListView::removeAllRows() {
    view_->content().removeAllChildren();
    arrange();
}

void ListView::setSpacing(float spacing) {
    spacing_ = spacing;
    arrange();
}

void ListView::setTouchEnabled(bool enabled) {
    Widget::setTouchEnabled(enabled);
    view_->setTouchEnabled(enabled);
}

void ListView::arrange() {
    const auto rows = view_->content().children();
    float height = 0;
    // Last row first, since 0 is the bottom: three rows of 40 with spacing 10 land at 100, 50 and
    // 0, 140 high in all.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row != rows.rbegin()) height += spacing_;
        const Rect bounds = (*row)->bounds();
        const Vec2 corner{(size().width - bounds.size.width) / 2, height};
        (*row)->setPosition((*row)->position() + corner - bounds.origin);
        height += bounds.size.height;
    }
    view_->setSize(size());
    view_->content().setSize({size().width, height});
    view_->setOffset({0, size().height - height});
}

}  // namespace engine
