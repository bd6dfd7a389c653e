/*
 * Reads keyframed clips and resting poses from JSON, and works out the pose at a given frame. One
 * generic reader handles the keys of each property, given a function for that property's values.
 * Faults are noted on the document and reading goes on with a usable value, so one pass can find
 * several. A property without keys leaves the resting pose as it is.
 */
#include "engine/animation/Clip.h"

#include "engine/io/Files.h"

namespace engine {
namespace {

Vec2 readScale(const Json& json) {
    // A single number scales both axes alike: 2 means (2, 2).
    return json.isList() ? json.point() : Vec2(json.number());
}

Ease readEase(const Json& json) {
    const auto ease = findEase(json.textOr("linear"));
    if (!ease) json.refuse("no such ease");
    // An ease that is left out is linear without complaint; an unknown name is refused and read as
    // linear.
    return ease.value_or(Ease::Linear);
}

float readFrame(const Json& json, float earliest, float length) {
    const float frame = json.number();
    if (frame < 0 || frame > length) json.refuse("the frame lies outside the clip");
    // Equal frames pass. Two keys at frame 10 with the values 0 and 5 make a jump: the value
    // blends towards 0 before that frame and is 5 from there on.
    if (frame < earliest) json.refuse("frames must rise");
    return frame;
}

template <class Value, class ReadValue>
void readTrack(const Json& json, float length, Track<Value>& track, ReadValue readValue) {
    for (const Json& key : json.itemsIfAny()) {
        // Asking for a fourth item, rather than for all of them, spares a list for every key.
        if (key[3].exists()) key.refuse("expected [frame, value] or [frame, value, ease]");
        const float frame = readFrame(key[0], track ? track.keys.back().frame : 0, length);
        // std::invoke accepts a member function of Json, a free function or a lambda alike.
        track.keys.push_back({frame, std::invoke(readValue, key[1]), readEase(key[2])});
    }
}

Tracks readTracks(const Json& json, float length, std::string_view file) {
    Tracks tracks;
    readTrack(json["position"], length, tracks.position, &Json::point);
    readTrack(json["scale"], length, tracks.scale, readScale);
    readTrack(json["rotation"], length, tracks.rotation, &Json::number);
    readTrack(json["opacity"], length, tracks.opacity, &Json::number);
    readTrack(json["colour"], length, tracks.colour, &Json::colour);
    readTrack(json["visible"], length, tracks.visible, &Json::flag);
    readTrack(json["picture"], length, tracks.picture, [file](const Json& path) {
        // readPicture takes a missing path for no picture, which suits a bone but not a key, so it
        // is refused here.
        if (!path.exists()) path.refuse("missing");
        return readPicture(path, file);
    });
    return tracks;
}

}  // namespace

Pose Tracks::poseAt(float frame, Pose rest) const {
    // Position and rotation add to the resting pose and scale multiplies it, while the other
    // tracks replace its values. A resting x of 10 with a track at 5 gives 15; a resting scale of
    // 2 with a track at 1.5 gives 3.
    if (position) rest.position += position.blendedAt(frame);
    if (scale) rest.scale *= scale.blendedAt(frame);
    if (rotation) rest.rotation += rotation.blendedAt(frame);
    // An ease that overshoots, such as backOut, can carry the blend out of range.
    if (opacity) rest.opacity = std::clamp<float>(opacity.blendedAt(frame), 0, kOpaque);
    if (colour) rest.colour = colour.blendedAt(frame);
    if (visible) rest.visible = visible.heldAt(frame);
    if (picture) rest.picture = picture.heldAt(frame);
    return rest;
}

Clip readClip(const Json& json, std::string_view file) {
    Clip clip{.length = json["length"].number(), .loops = json["loop"].flagOr(false)};
    if (clip.length < 1) json["length"].refuse("a clip lasts at least one frame");
    for (const auto& [target, tracks] : json["tracks"].membersIfAny()) {
        clip.tracks.push_back(readTracks(tracks, clip.length, file));
        clip.tracks.back().target = target;
    }
    for (const Json& event : json["events"].itemsIfAny()) {
        const auto parts = event.items(2);
        // Playhead searches and walks the events by frame, so they must not go backwards. Events
        // on the same frame are kept in file order.
        const float earliest = clip.events.empty() ? 0 : clip.events.back().frame;
        clip.events.push_back({readFrame(parts[0], earliest, clip.length), parts[1].text()});
    }
    return clip;
}

Pose readPose(const Json& json) {
    return {.position = json["position"].pointOr({}),
            .scale = json["scale"].exists() ? readScale(json["scale"]) : Vec2(1),
            .rotation = json["rotation"].numberOr(0),
            .opacity = std::clamp<float>(json["opacity"].numberOr(kOpaque), 0, kOpaque),
            .colour = json["colour"].colourOr(kWhite),
            .visible = json["visible"].flagOr(true)};
}

PicturePtr readPicture(const Json& json, std::string_view file) {
    if (!json.exists()) return nullptr;
    const std::string path = json.text();
    if (!path.empty()) return pictures().get(resolvePath(path, file));
    // An empty path is a fault, unlike a member that is left out.
    json.refuse("expected the path of a picture");
    return nullptr;
}

Blend readBlend(const Json& json) {
    return json.oneOf<Blend>({{"normal", Blend::Normal}, {"add", Blend::Add}});
}

}  // namespace engine
