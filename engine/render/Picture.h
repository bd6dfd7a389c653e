// A picture as nodes hold it, and the cache that finds pictures by path. Only its size is read at first;
// the pixels are decoded when a renderer first draws it, so a run without one decodes nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class Picture {
public:
    // In points, one to a pixel.
    Size size() const { return size_; }

private:
    Size size_;
};

using PicturePtr = std::shared_ptr<const Picture>;

class PictureCache {
public:
    // Never null: a file that is missing or is no picture counts as a miss and gives a stand-in.
    PicturePtr get(std::string_view path);
    // Null for such a file, and nothing is counted or remembered.
    PicturePtr find(std::string_view path);
    // Drops the pictures that nothing holds.
    void forgetUnused();
};

PictureCache& pictures();

}  // namespace engine
