/*
 * Checks whom a posted notification reaches and in which order, also when observers come and go
 * during the post. Calls are made inside post() itself, so most tests need no tick; one is used to
 * let an unowned node go.
 */
#include "engine/core/Notifications.h"

#include "tests/support/Stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct NotificationsTest : test::Stage {
    Node* observer(const std::string& name) {
        Node* node = add(Node::create());
        node->observe("gold", [this, name](int value) { heard.push_back(name + std::to_string(value)); });
        return node;
    }

    std::vector<std::string> heard;
};

TEST_F(NotificationsTest, ArriveAtOnceInOrderAndOncePerObserver) {
    Node* first = observer("a");
    observer("b");
    // Observing the same name again replaces the first callback and moves the node to the end, so
    // "b-3" comes before "a again".
    first->observe("gold", [&](int) { heard.emplace_back("a again"); });
    notifications().post("gold", -3);
    notifications().post("lives");
    EXPECT_THAT(heard, ElementsAre("b-3", "a again"));
}

TEST_F(NotificationsTest, ObserversRemovedOrAddedDuringAPostAreNotCalled) {
    Node* meddler = add(Node::create());
    Node* stopped = nullptr;
    Node* removed = nullptr;
    meddler->observe("gold", [&](int) {
        // It has to stop itself before the post below, which would otherwise call it again without
        // end.
        notifications().stopObserving(*meddler);
        notifications().stopObserving(*stopped, "gold");
        removed->removeFromParent();
        observer("late");
        notifications().post("gold", 2);
    });
    // Assigned after the meddler began to observe, which puts the meddler first in line; its
    // callback sees these pointers by reference.
    stopped = observer("stopped");
    removed = observer("removed");
    observer("kept");
    notifications().post("gold", 1);
    // The inner post runs to its end first and includes the newcomer, giving kept2 and late2. Then
    // the outer one goes on with kept1 and leaves out the newcomer, which joined after it began.
    EXPECT_THAT(heard, ElementsAre("kept2", "late2", "kept1"));
}

TEST_F(NotificationsTest, AnObserverHearsBeforeItEntersAndEndsWithItsOwner) {
    // Nobody holds this node, so it lives just until the tick. The first post reaches it outside
    // any scene, the second finds it gone.
    Node::create()->observe("gold", [&](int) { heard.emplace_back("unplaced"); });
    notifications().post("gold");
    tick();
    notifications().post("gold");
    EXPECT_THAT(heard, ElementsAre("unplaced"));
}

}  // namespace
