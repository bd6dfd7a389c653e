#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene::Scene() {
    setSize(director().visibleSize());
    setAnchor(kCentre);
    setPlacedByCorner(true);
}

}  // namespace engine
