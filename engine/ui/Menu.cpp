/*
 * Lets a finger pick among items and activates the one it lifts on. When a touch begins or moves,
 * itemAt finds the item under the finger and select moves the selection to it; the item itself
 * decides which of its looks shows.
 */
#include "engine/ui/Menu.h"

#include "engine/ui/Widget.h"

namespace engine {

MenuItem::MenuItem(Node* normal, Node* pressed, ActivateHandler handler) : handler_(std::move(handler)) {
    setAnchor(kCentre);
    if (normal) setSize(normal->size());
    adopt(normal_, normal);
    adopt(pressed_, pressed);
}

void MenuItem::setDisabledLook(Node* look) {
    adopt(disabled_, look);
}

void MenuItem::adopt(RefPtr<Node>& slot, Node* look) {
    // The old look comes off while the slot still holds it.
    if (slot) slot->removeFromParent();
    slot = look;
    if (look) look->setAnchor({});
    addChild(look);
    showLook();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showLook();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showLook();
}

void MenuItem::showLook() {
    Node* shown = normal_;
    if (selected_ && pressed_) shown = pressed_;
    // Disabled outranks selected: without a disabled look the normal one shows, even under the
    // finger.
    if (!enabled_) shown = disabled_ ? disabled_ : normal_;
    for (Node* look : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (look) look->setVisible(look == shown);
    }
}

void MenuItem::activate() {
    if (enabled_) handler_(*this);
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* menu = make<Menu>();
    int z = 0;
    for (MenuItem* item : items) menu->addChild(item, z++);
    return menu;
}

Menu::Menu() {
    handleTouches(Swallow::Yes);
}

MenuItem* Menu::itemAt(Vec2 world) const {
    if (!enabled_ || !isOpenToTouches(*this)) return nullptr;
    MenuItem* topmost = nullptr;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // A later match replaces an earlier one, so of overlapping items the last child wins.
        if (item && item->isVisible() && item->isEnabled() && item->covers(world)) topmost = item;
    }
    return topmost;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (item) item->setSelected(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    select(itemAt(touch.location));
    return selected_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    MenuItem* item = selected_;
    // Deselected first, so the handler finds no selection. The item is looked for again because it
    // may have been disabled or moved since.
    select(nullptr);
    if (item && item == itemAt(touch.location)) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    select(nullptr);
}

void Menu::onExit() {
    select(nullptr);
    Layer::onExit();
}

}  // namespace engine
