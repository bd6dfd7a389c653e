// The descriptions of armatures, loaded by file and found by name. A live armature shares its description,
// so forgetting a file never harms one.
#pragma once

#include <map>
#include <memory>

#include "engine/animation/Clip.h"

namespace engine {

struct ArmatureData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;  // always earlier in the list
        Pose rest;
        Vec2 anchor = kCentre;
        Blend blend = Blend::Normal;
    };

    struct Movement {
        std::string name;
        Clip clip;
        std::vector<int> tracksOfBone;  // indexes into the clip's tracks
    };

    Rect bounds;
    std::vector<Bone> bones;
    std::map<std::string, Movement, std::less<>> movements;

    int indexOfBone(std::string_view name) const;
};

class ArmatureLibrary {
public:
    // Does nothing when the file is loaded. A missing or broken one is a miss and adds nothing.
    void load(std::string_view file);
    void forget(std::string_view file);
    void forgetAll() { files_.clear(); }

    // Null when no loaded file has it; that counts as no miss.
    std::shared_ptr<const ArmatureData> find(std::string_view name) const;

private:
    using ByName = std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>>;

    std::map<std::string, ByName, std::less<>> files_;
};

ArmatureLibrary& armatures();

}  // namespace engine
