/*
 * Reads armature files into descriptions that no longer change, and finds them by name. A file is
 * read as a whole: the readers note faults on the document and carry on, and the result is kept
 * only if the document is still in order at the end. Descriptions are grouped by file, so that a
 * file can be forgotten in one step.
 */
#include "engine/animation/ArmatureLibrary.h"

#include "engine/core/Immortal.h"
#include "engine/core/Misses.h"

namespace engine {
namespace {

ArmatureData::Bone readBone(const Json& json, const ArmatureData& earlier, std::string_view file) {
    ArmatureData::Bone bone{.name = json["name"].text(),
                            .rest = readPose(json),
                            .anchor = json["anchor"].pointOr(kCentre),
                            .blend = readBlend(json["blend"])};
    // readPose leaves the picture out, because its path has to be resolved with the name of the
    // file.
    bone.rest.picture = readPicture(json["picture"], file);
    if (earlier.indexOfBone(bone.name) != ArmatureData::kNone)
        json["name"].refuse("another bone has this name");
    if (const Json parent = json["parent"]; parent.exists()) {
        // Searching just the bones read so far keeps parents ahead of their children. That rules
        // out cycles and lets Armature::draw place the bones in one pass.
        bone.parent = earlier.indexOfBone(parent.text());
        if (bone.parent == ArmatureData::kNone) parent.refuse("no earlier bone has this name");
    }
    return bone;
}

ArmatureData::Movement readMovement(const Json& json, const ArmatureData& armature, std::string_view file) {
    // There is one entry for each bone. With the bones body and arm and a single track for arm,
    // tracksOfBone ends as {-1, 0}.
    ArmatureData::Movement movement{.clip = readClip(json, file),
                                    .tracksOfBone = std::vector(armature.bones.size(), ArmatureData::kNone)};
    for (int i = 0; i < std::ssize(movement.clip.tracks); ++i) {
        const std::string& target = movement.clip.tracks[i].target;
        if (const int bone = armature.indexOfBone(target); bone != ArmatureData::kNone) {
            movement.tracksOfBone[bone] = i;
        } else {
            json["tracks"][target].refuse("no bone has this name");
        }
    }
    return movement;
}

ArmatureData readArmature(const Json& json, std::string_view file) {
    ArmatureData armature;
    if (json["bounds"].exists()) {
        // The list is x, y, width, height; the last two are a size, not the opposite corner.
        const auto box = json["bounds"].items(4);
        armature.bounds = {{box[0].number(), box[1].number()}, {box[2].number(), box[3].number()}};
    }
    // All bones must be in place before the movements, whose tracks are matched to them by name.
    for (const Json& bone : json["bones"].items()) armature.bones.push_back(readBone(bone, armature, file));
    for (const auto& [name, movement] : json["movements"].membersIfAny()) {
        armature.movements[name] = readMovement(movement, armature, file);
        // The key is repeated in the value, so that an armature holding just the movement can
        // report its name.
        armature.movements[name].name = name;
    }
    return armature;
}

}  // namespace

int ArmatureData::indexOfBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? kNone : static_cast<int>(found - bones.begin());
}

void ArmatureLibrary::load(std::string_view file) {
    if (files_.contains(file)) return;
    const JsonDocument document = JsonDocument::load(file);
    ByName loaded;
    for (const auto& [name, json] : document.root()["armatures"].members()) {
        loaded[name] = std::make_shared<const ArmatureData>(readArmature(json, file));
    }
    // This has to follow all the reading, since members that nobody has asked for by now count as
    // faults, and precede the check of ok().
    document.refuseUnreadMembers();
    if (document.ok()) {
        files_.emplace(file, std::move(loaded));
    } else {
        // No entry is made for a failed file, so the next load tries it again.
        misses().report("animation file", file, document.fault());
    }
}

void ArmatureLibrary::forget(std::string_view file) {
    if (const auto found = files_.find(file); found != files_.end()) files_.erase(found);
}

std::shared_ptr<const ArmatureData> ArmatureLibrary::find(std::string_view name) const {
    // Where two files define the same name, the file whose path sorts first wins, whatever the
    // order of loading.
    for (const auto& [file, byName] : files_) {
        if (const auto found = byName.find(name); found != byName.end()) return found->second;
    }
    return nullptr;
}

ArmatureLibrary& armatures() {
    static Immortal<ArmatureLibrary> instance;
    return *instance;
}

}  // namespace engine
