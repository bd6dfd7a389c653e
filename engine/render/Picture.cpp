/*
 * Looks pictures up by path, measuring the file at once and leaving the decoding to a closure.
 * Both public lookups share one cached search; only `get` reports its failure and covers for it.
 */
#include "engine/render/Picture.h"

#include "engine/core/Immortal.h"
#include "engine/core/Misses.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Not empty, because callers divide by a picture's size to fit it somewhere.
constexpr Size kStandInSize{1, 1};

PicturePtr openPicture(std::string_view path, std::string& problem) {
    const auto file = files().find(path);
    const auto size = file ? Image::measure(*file, problem) : std::nullopt;
    if (!size) return nullptr;
    // The closure outlives this call, so it keeps its own copies of path and file. A file that
    // measures well but does not decode is reported only when the closure runs.
    return std::make_shared<Picture>(*size, [name = std::string(path), file = *file] {
        std::string reason;
        auto image = Image::load(file, reason);
        if (!image) misses().report("picture", name, reason);
        return image;
    });
}

}  // namespace

PicturePtr PictureCache::get(std::string_view path) {
    std::string problem;
    if (PicturePtr picture = find(path, problem)) return picture;
    misses().report("picture", path, problem);
    return std::make_shared<Picture>(kStandInSize);
}

PicturePtr PictureCache::find(std::string_view path) {
    std::string ignored;
    return find(path, ignored);
}

PicturePtr PictureCache::find(std::string_view path, std::string& problem) {
    return cache_.get(path, [&] { return openPicture(path, problem); });
}

PictureCache& pictures() {
    static Immortal<PictureCache> instance;
    return *instance;
}

}  // namespace engine
