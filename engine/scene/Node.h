// Anything in a scene: a place in the tree, a pose, and the actions, timers and listeners that belong to it.
// Those work only while the node is in the running scene, and they end when it is removed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Method.h"
#include "engine/core/Notifications.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/render/Placement.h"

namespace engine {

class Renderer;
struct RunningAction;

inline constexpr int kNoTag = -1;

class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // A number for the game's own use.
    int userValue() const { return userValue_; }
    void setUserValue(int value) { userValue_ = value; }
    // An object that lives as long as the node, such as the timeline of the layout whose root it is.
    Ref* attachment() const { return attachment_; }
    void setAttachment(Ref* attachment) { attachment_ = attachment; }

    // A child that has another parent is taken from there as it is. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string name);
    // The node lives on to the end of the frame; its actions, timers and observers end now, and so do those
    // of everything below it.
    void removeFromParent();
    void removeChild(int tag);
    void removeChild(std::string_view name);
    void removeAllChildren();

    // It, or the tree that it hangs in, has been removed and not added anywhere since.
    bool wasRemoved() const;

    Node* parent() const { return parent_; }
    // A copy, in drawing order, so a loop over it may add and remove children.
    std::vector<Node*> children() const { return {children_.begin(), children_.end()}; }
    // Null when the first child with that tag or name is not a T, or when there is none.
    template <class T = Node>
    T* findChild(int tag) const {
        return dynamic_cast<T*>(childWithTag(tag));
    }
    template <class T = Node>
    T* findChild(std::string_view name) const {
        return dynamic_cast<T*>(childWithName(name));
    }
    // Searches this node and all below it, depth first.
    template <class T = Node>
    T* findNode(std::string_view name) {
        return dynamic_cast<T*>(nodeWithName(name));
    }

    // Children draw in rising order of z, equal ones in order of arrival and negative ones behind the parent.
    int z() const { return z_; }
    void setZ(int z);

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = Vec2(scale); }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // The point that the node turns and scales about and that stands on its position, as fractions of its
    // size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    // Lets the position mean the lower left corner of the unscaled node, wherever the anchor is.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }
    Size size() const { return size_; }
    void setSize(Size size);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so is everything above it.
    bool isShown() const;
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }
    // Whether colour and opacity multiply into the children's. They do unless this is turned off.
    void setTintsChildren(bool tints) { tintsChildren_ = tints; }

    Transform transformToParent() const;
    Transform transformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return transformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return transformToWorld().unapply(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    // The room that the node takes up, in its own, its parent's and the world's coordinates.
    virtual Rect localBounds() const { return {{}, size_}; }
    Rect bounds() const { return transformToParent().apply(localBounds()); }
    Rect worldBounds() const { return transformToWorld().apply(localBounds()); }
    bool covers(Vec2 world) const { return localBounds().contains(toLocal(world)); }

    // The action takes its first step in the next frame. Several may share a tag.
    void run(ActionPtr action, int tag = kNoTag);
    bool hasAction(int tag) const;
    int actionCount() const { return static_cast<int>(actions_.size()); }
    void stopActions(int tag);
    void stopAllActions();

    // Scheduling a timer that is already scheduled restarts it. An interval of 0 means every frame.
    void schedule(const TimerId& id, float interval, Scheduler::Callback callback);
    void scheduleOnce(const TimerId& id, float wait, Scheduler::Callback callback);
    // With a member function of this node, which is then also the timer's id.
    template <class Self, class... Args>
    void schedule(void (Self::*tick)(Args...), float interval) {
        schedule(tick, interval, method(static_cast<Self*>(this), tick));
    }
    template <class Self, class... Args>
    void scheduleOnce(void (Self::*tick)(Args...), float wait) {
        scheduleOnce(tick, wait, method(static_cast<Self*>(this), tick));
    }
    void unschedule(const TimerId& id);
    bool isScheduled(const TimerId& id) const;
    // Has `update` called every frame, after the actions and before the timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    // The timers and the update.
    void unscheduleAll();
    virtual void update(float /*dt*/) {}

    // Freezes the actions, timers and update that this node has now: not its children's, not its listeners,
    // and not what is started afterwards.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

    // A node has one listener of each kind; a new one takes the place of the old. They are silent, not
    // forgotten, while the node is out of the scene.
    void listenToTouches(TouchListener listener);
    void stopListeningToTouches() { touchListener_.reset(); }
    void listenToKeys(KeyListener listener);
    void stopListeningToKeys() { keyListener_.reset(); }
    // A node that shows its children through a window keeps the touches outside it from them.
    virtual bool letsTouchReachChildren(Vec2 /*world*/) const { return true; }

    // Unlike listeners, observers also hear what is posted before the node has entered a scene.
    void observe(std::string_view notification, Notifications::Callback callback);
    template <class Self, class... Args>
    void observe(std::string_view notification, void (Self::*hear)(Args...)) {
        observe(notification, method(static_cast<Self*>(this), hear));
    }

    // In the running scene.
    bool isActive() const final { return active_; }
    // An override calls the base, which passes the call on to the children.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();

    // Draws this node and its children under `parent`, unless it is hidden.
    void visit(Renderer& renderer, const Placement& parent);

    // How many nodes exist; for finding leaks.
    static int liveCount() { return Census::count; }

protected:
    virtual void onResized() {}
    // In the node's own coordinates, which `placement` maps to the target.
    virtual void draw(Renderer& /*renderer*/, const Placement& /*placement*/) {}
    // For a node that wraps the drawing of itself and its children in something, such as a clip.
    virtual void drawWithChildren(Renderer& renderer, const Placement& own, const Placement& forChildren);

private:
    friend class ActionRunner;
    friend class ClippingNode;
    friend class Director;
    friend class Input;

    struct NumberedKeyListener {
        KeyListener hear;
        std::uint64_t serial;
    };

    struct Census {
        Census() { ++count; }
        ~Census() { --count; }
        static inline int count = 0;
    };

    Node* childWithTag(int tag) const;
    Node* childWithName(std::string_view name) const;
    Node* nodeWithName(std::string_view name);
    void insertChild(Node& child);
    void detach();
    void enterIfDue();
    void finishEnteringIfDue();
    void exitIfDue();
    virtual void endActivities();
    void endAction(RunningAction& action);
    void setPaused(bool paused);

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<RunningAction*> actions_;
    std::shared_ptr<TouchListener> touchListener_;
    std::shared_ptr<NumberedKeyListener> keyListener_;
    RefPtr<Ref> attachment_;
    std::string name_;
    int tag_ = kNoTag;
    int userValue_ = 0;
    int z_ = 0;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size size_;
    float rotation_ = 0;
    Colour colour_;
    std::uint8_t opacity_ = kOpaque;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool tintsChildren_ = true;

    bool isRoot_ = false;
    bool active_ = false;
    bool enteringFinished_ = false;
    bool exiting_ = false;
    bool removed_ = false;
    [[no_unique_address]] Census census_;
};

}  // namespace engine
