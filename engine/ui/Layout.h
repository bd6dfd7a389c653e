// Builds node trees from layout and scene files, and finds the widgets in them. docs/resources.md describes
// the format. A file is read anew each time, so there is no cache to purge.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

// The root, which carries the layout's Timeline. Null, and a miss, when the file is missing or broken.
Node* loadLayout(std::string_view file);

// Counts the miss, and gives the hidden node under `root` that keeps the stand-ins for missing widgets.
Node& standInsFor(Node& root, std::string_view missingName);

// The first node of that name at or below `root`. When it is missing or no T, that is a miss and the answer
// is a T that nobody sees and that lives as long as `root`. `Node::findNode` is for what need not be there.
template <class T = Node>
T& widget(Node& root, std::string_view name) {
    if (T* found = root.findNode<T>(name)) return *found;
    Node& standIns = standInsFor(root, name);
    if (T* earlier = standIns.findChild<T>(name)) return *earlier;
    T* standIn = make<T>();
    standIns.addChild(standIn, 0, std::string(name));
    return *standIn;
}

}  // namespace engine
