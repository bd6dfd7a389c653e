#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

std::vector<Ref*>& pool() {
    static Immortal<std::vector<Ref*>> objects;
    return *objects;
}

}  // namespace

Ref::~Ref() {
    if (alive_) *alive_ = false;
}

void Ref::release() {
    if (--count_ > 0) return;
    // Observers must not find the object while its destructors run.
    if (alive_) *alive_ = false;
    delete this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(count_ > 0);
    return alive_;
}

void ReleasePool::adopt(Ref* object) {
    pool().push_back(object);
}

void ReleasePool::keep(Ref& object) {
    object.retain();
    adopt(&object);
}

void ReleasePool::drain() {
    // By index, because a destructor may add to the pool.
    for (std::size_t i = 0; i < pool().size(); ++i) pool()[i]->release();
    pool().clear();
}

}  // namespace engine
