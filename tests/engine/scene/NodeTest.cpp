/*
 * Exercises the life of nodes in a tree: who keeps them alive, when they enter and exit, how they
 * are ordered and placed, and what their callbacks may do. A node that nobody holds survives until
 * the end of the frame, so the tests tick before they check that it is gone. Several tests change
 * the tree from inside a callback, while it is being walked, and then count calls to show that
 * none was repeated or wrongly made.
 */
#include "engine/scene/Node.h"

#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using test::IsNear;
using testing::ElementsAre;

using NodeTest = test::Stage;

// Runs a hook before each base call to enter or exit, so a test can alter the tree at that moment.
// The counters rise after the base call, and calls gives them in the order entered, finished,
// exited.
struct Scripted : Node {
    void onEnter() override {
        if (beforeEntering) beforeEntering();
        Node::onEnter();
        ++entered;
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        ++finished;
    }
    void onExit() override {
        if (beforeExiting) beforeExiting();
        Node::onExit();
        ++exited;
    }
    std::tuple<int, int, int> calls() const { return {entered, finished, exited}; }

    std::function<void()> beforeEntering;
    std::function<void()> beforeExiting;
    int entered = 0;
    int finished = 0;
    int exited = 0;
};

TEST_F(NodeTest, LivesToTheEndOfTheFrameUnlessAParentOrARefPtrHoldsIt) {
    const WeakPtr<Node> loose = Node::create();
    const WeakPtr<Node> child = add(Node::create());
    RefPtr<Node> held = Node::create();
    const WeakPtr<Node> watched = held.get();
    EXPECT_TRUE(loose);
    tick();
    EXPECT_FALSE(loose);

    child->removeFromParent();
    EXPECT_TRUE(child);
    tick();
    EXPECT_FALSE(child);

    EXPECT_TRUE(watched);
    // The frame in which the node was created is over, so the RefPtr is its last holder and
    // letting go destroys it at once, without a tick.
    held = nullptr;
    EXPECT_FALSE(watched);
}

// Two parts of one dialog register the same callback. Whichever runs first removes the dialog, and
// from then on the other must stay silent, though it was due in the same round.
TEST_F(NodeTest, EveryKindOfCallbackMayRemoveItsDialogAndThatEndsAllTheOthers) {
    using Start = void (*)(Node&, const std::function<void()>&);
    const Start starts[] = {
        [](Node& node, const std::function<void()>& act) { node.run(forever(call(act))); },
        [](Node& node, const std::function<void()>& act) {
            node.schedule("t", 0.001f, [act](float) { act(); });
        },
        [](Node& node, const std::function<void()>& act) { node.observe("note", [act](int) { act(); }); },
        [](Node& node, const std::function<void()>& act) { node.listenToKeys([act](Key) { act(); }); },
    };
    for (const Start start : starts) {
        Node* dialog = add(Node::create());
        int calls = 0;
        for (int i = 0; i < 2; ++i) {
            Node* part = Node::create();
            dialog->addChild(part);
            start(*part, [&calls, part] {
                part->parent()->removeFromParent();
                // Runs after the removal and touches both the node and the captured variables, so
                // node and callback must still be alive. The name is too long for a string's
                // inline buffer, which makes the write use the heap.
                part->setName("still here, long enough to be on the heap");
                ++calls;
            });
        }
        // All triggers are fired in every round; only the kind registered in that round answers.
        // Ticking serves the action and the timer and then lets the removed nodes die, leaving the
        // scene as the one live node.
        pressKey(Key::Back);
        notifications().post("note");
        tick(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Node::liveCount(), 1);
    }
}

TEST_F(NodeTest, ChildrenMayComeAndGoWhileTheTreeEntersAndExits) {
    // The RefPtrs keep the nodes alive after they leave the tree, so their counters can still be
    // read.
    const RefPtr<Scripted> parent = make<Scripted>(), first = make<Scripted>(), second = make<Scripted>(),
                           added = make<Scripted>(), quitter = make<Scripted>();
    for (Node* child : {first.get(), second.get(), quitter.get()}) parent->addChild(child);
    // Changes the child list while the parent is walking it: a later sibling disappears before it
    // has entered, and a new node is inserted ahead of the current one. The new one must enter
    // exactly once and the removed one not at all.
    first->beforeEntering = [&] {
        second->removeFromParent();
        parent->addChild(added, -1);
    };
    quitter->beforeEntering = [&] { quitter->removeFromParent(); };
    // While exiting, first still has its parent. Emptying the parent at this point must not make a
    // child exit a second time.
    first->beforeExiting = [&] {
        EXPECT_EQ(first->parent(), parent);
        parent->removeAllChildren();
    };
    add(parent.get());
    EXPECT_FALSE(quitter->isActive());
    parent->removeFromParent();

    EXPECT_EQ(first->calls(), std::tuple(1, 1, 1));
    EXPECT_EQ(added->calls(), std::tuple(1, 1, 1));
    EXPECT_EQ(second->calls(), std::tuple(0, 0, 0));
    EXPECT_THAT(parent->children(), ElementsAre());
}

TEST_F(NodeTest, ANodeThatChangesParentKeepsItsActions) {
    Node* from = add(Node::create());
    Node* to = add(Node::create());
    Node* node = Node::create();
    from->addChild(node);
    node->run(fadeOut(0.1f));
    // Adding to a new parent moves the node without ending its fade. Removing the old parent
    // afterwards no longer concerns it.
    to->addChild(node);
    from->removeFromParent();
    wait(0.1f);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->parent(), to);
}

// The order begins as d, b, a, c. Raising b to 5 puts it behind those already there, giving d, a,
// c, b. Setting a to the z it already has must not count as a new arrival, or a would come last.
TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    for (const auto& [name, z] : {std::pair("a", 5), {"b", 0}, {"c", 5}, {"d", -1}}) {
        scene().addChild(Node::create(), z, name);
    }
    scene().findChild("b")->setZ(5);
    scene().findChild("a")->setZ(5);
    std::string order;
    for (const Node* child : scene().children()) order += child->name();
    EXPECT_EQ(order, "dacb");
    EXPECT_EQ(scene().findChild<Layer>("a"), nullptr);
    EXPECT_EQ(scene().findChild(kNoTag), nullptr);
}

// The layer halves lengths about (360, 640) and shifts by 10, so the node's anchor lands on (370,
// 640) in the world. Turned 90 degrees clockwise, its 100 units of length point down and shrink to
// 50, hence (370, 590). In the layer's own units the bounds run from (350, 540) to (370, 640).
TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorInsideItsParent) {
    Layer* layer = add(Layer::create(), {10, 0});
    layer->setScale(0.5f);  // about the middle of the screen
    Node* node = Node::create();
    node->setSize({100, 20});
    node->setAnchor({0, 0.5f});
    node->setPosition({360, 640});
    node->setRotation(90);
    layer->addChild(node);

    EXPECT_THAT(node->toWorld({100, 10}), IsNear(Vec2(370, 590)));
    EXPECT_THAT(node->toLocal({370, 590}), IsNear(Vec2(100, 10)));
    EXPECT_THAT(node->bounds().origin, IsNear(Vec2(350, 540)));
    EXPECT_TRUE(node->covers({372, 600}));
    // A scale of 0 flattens the node and leaves no inverse to map the point back with, so not even
    // its own position is covered.
    node->setScale(0);
    EXPECT_FALSE(node->covers({370, 640}));
}

// The listener and the poster leave together, first with a removed screen and then with a replaced
// scene. The listener must already be deaf when its sibling posts on exit.
TEST_F(NodeTest, WhatIsLeavingDoesNotHearWhatItsNeighboursPostAsTheyExit) {
    int heard = 0;
    for (const bool withTheScene : {false, true}) {
        Node* screen = add(Node::create());
        Node* below = Node::create();
        Scripted* shop = make<Scripted>();
        screen->addChild(below);
        screen->addChild(shop);
        below->observe("closed", [&](int) { ++heard; });
        shop->beforeExiting = [] { notifications().post("closed"); };
        withTheScene ? director().replaceScene(Scene::create()) : screen->removeFromParent();
        tick();
    }
    EXPECT_EQ(heard, 0);
}

}  // namespace
