/*
 * Finds or makes the pixels behind a picture and frees them when they are no longer wanted. The
 * first call of regionOf decodes a picture and uploads it, and canvasOf supplies a texture to draw
 * into. Store and picture share a residence, whose store pointer tells whether the pixels still
 * exist. Each beginFrame judges the atlas by the use counted since the last one, evicts, and
 * starts a new count.
 */
#include "engine/render/gl/TextureStore.h"

#include <utility>

namespace engine {
namespace {

constexpr int kTolerablePageTurns = 12;
// Repacking decodes everything on screen again, so it must never become a habit.
constexpr int kFramesBetweenRepacks = 300;

}  // namespace

TextureStore::~TextureStore() {
    // Pictures may outlive the store, so their residences must stop pointing at it.
    for (const auto& residence : residences_) evict(*residence);
}

void TextureStore::beginFrame() {
    const bool repack = isAtlasScattered();
    // A repack while frame_ is 1000 rules out another until it reaches 1300.
    if (repack) earliestRepack_ = frame_ + kFramesBetweenRepacks;
    for (const auto& residence : residences_) {
        // A count of 1 means that only this list still holds the residence. A repack evicts only
        // what has a slot, so canvases keep what was drawn on them.
        if (residence.use_count() == 1 || (repack && residence->slot)) evict(*residence);
    }
    std::erase_if(residences_, [](const auto& residence) { return !residence->store; });
    use_ = {};
    ++frame_;
}

// After a few screens, what is shown together may lie on different pages among much that is not shown. An
// emptied atlas fills again with just what is drawn.
bool TextureStore::isAtlasScattered() const {
    return use_.pageTurns > kTolerablePageTurns && use_.area < Atlas::kPageWidth * Atlas::kPageHeight / 2 &&
           frame_ >= earliestRepack_;
}

const TextureRegion& TextureStore::regionOf(const Picture& picture) {
    if (!holds(picture)) {
        Residence& residence = admit(picture);
        // Without an image the residence stays, with an empty region, so a failing source is not
        // asked again at every draw.
        if (auto image = picture.source_ ? picture.source_() : std::nullopt)
            upload(std::move(*image), residence);
    }
    noteUse(*picture.residence_);
    return picture.residence_->region;
}

const Texture& TextureStore::canvasOf(const Picture& picture) {
    // A picture held without a texture of its own gets a new residence; the old one is evicted at
    // a later beginFrame.
    if (!holds(picture) || !picture.residence_->texture) {
        admit(picture).texture.emplace(static_cast<int>(picture.size().width),
                                       static_cast<int>(picture.size().height));
    }
    Residence& residence = *picture.residence_;
    residence.region = {residence.texture->id()};
    return *residence.texture;
}

Rect TextureStore::inkOf(const Picture& picture) const {
    return holds(picture) ? picture.residence_->ink : kWholePicture;
}

void TextureStore::setInk(const Picture& picture, const Rect& part) {
    // The picture must already have a residence, such as canvasOf gives it.
    picture.residence_->ink = part;
}

bool TextureStore::holds(const Picture& picture) const {
    return picture.residence_ && picture.residence_->store == this;
}

Residence& TextureStore::admit(const Picture& picture) {
    picture.residence_ = residences_.emplace_back(std::make_shared<Residence>());
    picture.residence_->store = this;
    return *picture.residence_;
}

void TextureStore::upload(Image image, Residence& residence) {
    image.premultiply();
    if (Atlas::takes(image)) {
        residence.slot = atlas_.add(image);
        residence.region = residence.slot->region();
    } else {
        residence.texture.emplace(image.width(), image.height(), image.data());
        residence.region = {.texture = residence.texture->id(), .opaque = image.isOpaque()};
    }
}

void TextureStore::evict(Residence& residence) {
    if (residence.slot) atlas_.remove(*residence.slot);
    residence.slot.reset();
    residence.texture.reset();
    residence.store = nullptr;
}

void TextureStore::noteUse(Residence& residence) {
    if (!residence.slot) return;
    // Area counts once a frame, however often the picture is drawn. Frames start at 1 and
    // lastDrawn at 0, so a first draw counts.
    if (std::exchange(residence.lastDrawn, frame_) != frame_) use_.area += residence.slot->room.area();
    // As lastPage restarts at 0, drawing from pages 5, 5, 7, 5 counts 3 turns.
    if (std::exchange(use_.lastPage, residence.slot->page) != residence.slot->page) ++use_.pageTurns;
}

std::size_t TextureStore::bytes() const {
    std::size_t total = atlas_.bytes();
    for (const auto& residence : residences_) total += residence->texture ? residence->texture->bytes() : 0;
    return total;
}

}  // namespace engine
