// Keyframed motion, as armature movements, layout actions and timelines all use it. docs/resources.md
// describes the format.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Ease.h"
#include "engine/io/Json.h"
#include "engine/render/Picture.h"
#include "engine/render/Placement.h"

namespace engine {

inline constexpr float kClipFramesPerSecond = 60;

struct Pose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = kOpaque;
    Colour colour;
    bool visible = true;
    PicturePtr picture;
};

template <class Value>
struct Track {
    struct Keyframe {
        float frame;
        Value value;
        Ease ease;  // of the way to this key
    };

    std::vector<Keyframe> keys;

    explicit operator bool() const { return !keys.empty(); }

    // For a value that changes at its keys without blending.
    const Value& heldAt(float frame) const {
        const auto next = keyAfter(frame);
        return (next == keys.begin() ? next : next - 1)->value;
    }

    Value blendedAt(float frame) const {
        const auto next = keyAfter(frame);
        if (next == keys.begin() || next == keys.end()) return heldAt(frame);
        const Keyframe& last = next[-1];
        const float amount = applyEase(next->ease, (frame - last.frame) / (next->frame - last.frame));
        if constexpr (std::is_same_v<Value, Colour>) {
            return mix(last.value, next->value, amount);
        } else {
            return last.value + (next->value - last.value) * amount;
        }
    }

private:
    auto keyAfter(float frame) const { return std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame); }
};

// What a clip does to one bone or node.
struct Tracks {
    std::string target;
    Track<Vec2> position;
    Track<Vec2> scale;
    Track<float> rotation;
    Track<float> opacity;
    Track<Colour> colour;
    Track<bool> visible;
    Track<PicturePtr> picture;

    // The resting pose as it is changed at that frame.
    Pose poseAt(float frame, Pose rest) const;
};

struct Clip {
    struct Event {
        float frame;
        std::string name;
    };

    float length = 0;
    bool loops = false;
    std::vector<Tracks> tracks;
    std::vector<Event> events;  // in order of frames
};

// These read parts of the resource `file`; what is wrong with them is noted on the document.
Clip readClip(const Json& json, std::string_view file);
Pose readPose(const Json& json);
// Null where the member is left out.
PicturePtr readPicture(const Json& json, std::string_view file);
Blend readBlend(const Json& json);

}  // namespace engine
