// The base of what layouts are made of: something that can take touches, be disabled and look pressed.
#pragma once

#include <optional>

#include "engine/core/Handler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Widget : public Node {
public:
    // Hears Ended only for a finger that lifts on the widget; one that lifts elsewhere is Cancelled.
    using TouchHandler = Handler<Widget&, TouchPhase>;

    void setTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }
    // A widget that takes touches swallows those that begin on it.
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setTouchEnabled(bool enabled);

    // A disabled widget ignores touches, and so do the widgets and menus below it.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Only looks: a widget that is not bright shows its disabled picture.
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }
    // A finger is on it.
    bool isPressed() const { return pressed_; }

    void onExit() override;

protected:
    // Called before the handler hears of the same phase.
    virtual void onTouch(TouchPhase, const Touch&) {}
    virtual void onPressedChanged() {}
    virtual bool isHit(Vec2 world) const { return covers(world); }
    // Whether the wheel is kept from what lies behind.
    virtual bool stopsWheel() const { return false; }

private:
    bool canBeTouchedAt(Vec2 world) const;
    bool isStillUnder(const Touch& touch) const;
    void setPressed(bool pressed);
    void report(TouchPhase phase, const Touch& touch);

    TouchHandler touchHandler_;
    Rect boundsWhenPressed_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool pressed_ = false;
};

// Shown, and neither it nor anything above it is a disabled widget.
bool isOpenToTouches(const Node& node);

// Draws a widget's picture over `area`, as a nine-slice when it has margins. Null draws nothing.
void drawFace(Renderer& renderer, const PicturePtr& picture, const std::optional<Insets>& slice,
              const Rect& area, const Placement& placement);

// How a widget without a disabled picture is drawn while it is not bright.
Placement dulled(const Placement& placement);

}  // namespace engine
