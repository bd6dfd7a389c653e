// A node of the screen's size with handlers for touches and keys: the base of screens and dialogs. It is
// placed by its lower left corner and scales about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class Swallow { No, Yes };

class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    // Sends touches to the handlers below.
    void handleTouches(Swallow swallow, int priority = 0);
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return swallow_ == Swallow::Yes; }

    // Just a flag, for whoever routes touches to consult. It turns no listener on or off.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    // Sends keys to `onKeyReleased`, or stops doing so.
    void setKeysEnabled(bool enabled);
    virtual void onKeyReleased(Key) {}

private:
    Swallow swallow_ = Swallow::No;
    bool touchEnabled_ = false;
};

// A layer filled with its colour. Colour and opacity are the fill's alone and leave the children as they are.
class ColourLayer : public Layer {
public:
    static ColourLayer* create(Colour colour, int opacity = kOpaque) {
        return make<ColourLayer>(colour, opacity);
    }
    ColourLayer(Colour colour, int opacity);

protected:
    void draw(Renderer& renderer, const Placement& placement) override;
};

}  // namespace engine
