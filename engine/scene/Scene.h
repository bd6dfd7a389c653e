// The root of everything on one screen. The director runs one at a time.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    Scene();
};

}  // namespace engine
