// A picture as nodes hold it, and the cache that finds pictures by path. Only its size is read at first;
// the pixels are decoded when a renderer first draws it, so a run without one decodes nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/Cache.h"
#include "engine/render/Image.h"

namespace engine {

struct Residence;

class Picture {
public:
    // Gives the pixels, not premultiplied, whenever a renderer needs them; nothing when it cannot.
    using Source = std::function<std::optional<Image>()>;

    // Without a source the picture is invisible until a renderer draws into it.
    explicit Picture(Size size, Source source = nullptr) : size_(size), source_(std::move(source)) {}
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // In points, one to a pixel.
    Size size() const { return size_; }

private:
    friend class TextureStore;

    Size size_;
    Source source_;
    // Shared with the renderer that has the pixels, so that either may go first.
    mutable std::shared_ptr<Residence> residence_;
};

using PicturePtr = std::shared_ptr<const Picture>;

class PictureCache {
public:
    // Never null: a file that is missing or is no picture counts as a miss and gives a stand-in.
    PicturePtr get(std::string_view path);
    // Null for such a file, and nothing is counted or remembered.
    PicturePtr find(std::string_view path);
    // Drops the pictures that nothing holds. The renderer takes back their room in its next frame.
    void forgetUnused() { cache_.forgetUnused(); }

private:
    PicturePtr find(std::string_view path, std::string& problem);

    Cache<Picture> cache_;
};

PictureCache& pictures();

}  // namespace engine
