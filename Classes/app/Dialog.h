// What all dialogs share: a layout from the layout table, buttons bound by name, the dim that counts the
// dialog as open, and the two ways out. Once a way out is taken, no button, slider or box acts any more.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

class Dialog : public engine::Layer {
public:
    void onEnter() override;
    void onExit() override;
    // A way out has been taken.
    bool isLeaving() const { return leaving_; }

protected:
    struct Look {
        // The layout's clips for coming and going; none when empty.
        std::string in;
        std::string out;
        // Darkens its parent, so its z there must be at least UIUtil::kDimZ.
        bool dims = true;
    };

    // False, and one miss, when the layout cannot be read. An `init` then gives up at once, before it asks
    // for a widget, so that `create` answers null and its opener leaves the screen as it was.
    bool loadLayout(std::string_view name, Look look);
    engine::Node& layout() const { return *layout_; }

    template <class T = engine::Node>
    T& find(std::string_view name) const {
        return engine::widget<T>(*layout_, name);
    }
    void setText(std::string_view name, std::string_view text) const;

    // The handler is called for a finger that lifts on the button.
    template <class Self>
    void bindButton(std::string_view name, void (Self::*handler)()) {
        bind(name, [self = static_cast<Self*>(this), handler] { (self->*handler)(); });
    }
    void bindButton(std::string_view name, std::function<void()> onLift) { bind(name, std::move(onLift)); }
    // Hears every phase of a touch on a bound button, before the button's own handler does.
    virtual void onButtonTouch(engine::Widget& /*button*/, engine::TouchPhase) {}

    void playClip(std::string_view clip, engine::Timeline::EndHandler onEnd = {}) const;
    void stopClip(std::string_view clip) const;
    // When the clip for coming has ended.
    virtual void onOpened() {}

    // However often these are called, the dialog counts as open once or not at all.
    void dim(bool instant = false);
    void undim();

    // Plays the clip for going, then removes the dialog.
    void close();
    // Closes the transition over the screen, and calls `onCovered` behind it.
    void leaveScreen(engine::Handler<> onCovered);
    // For a dialog that has something to show before it takes a way out. Sliders and boxes stop too.
    void stopListening();

private:
    void bind(std::string_view name, std::function<void()> onLift);

    engine::RefPtr<engine::Node> layout_;
    engine::WeakPtr<engine::Node> dimmed_;
    Look look_;
    bool countsAsOpen_ = false;
    bool leaving_ = false;
};
