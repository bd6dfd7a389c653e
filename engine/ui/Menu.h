// Buttons put together in code from any nodes. The items are the menu's children, and the menu finds the
// one under the finger.
#pragma once

#include <initializer_list>

#include "engine/core/Handler.h"
#include "engine/scene/Layer.h"

namespace engine {

class MenuItem : public Node {
public:
    using ActivateHandler = Handler<MenuItem&>;

    // The item takes the size of `normal`, and each look is placed by its lower left corner. `pressed` may be
    // null.
    static MenuItem* create(Node* normal, Node* pressed, ActivateHandler handler) {
        return make<MenuItem>(normal, pressed, std::move(handler));
    }
    MenuItem(Node* normal, Node* pressed, ActivateHandler handler);

    Node* normalLook() const { return normal_; }
    Node* pressedLook() const { return pressed_; }
    void setDisabledLook(Node* look);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // Calls the handler, unless the item is disabled.
    void activate();

private:
    void adopt(RefPtr<Node>& slot, Node* look);
    void showLook();

    RefPtr<Node> normal_;
    RefPtr<Node> pressed_;
    RefPtr<Node> disabled_;
    ActivateHandler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The selection follows the finger from item to item, and the item that it lifts on is activated.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2, float) override { return false; }
    void onExit() override;

protected:
    MenuItem* selectedItem() const { return selected_; }
    // Null selects none.
    void select(MenuItem* item);

private:
    MenuItem* itemAt(Vec2 world) const;

    WeakPtr<MenuItem> selected_;
    bool enabled_ = true;
};

}  // namespace engine
