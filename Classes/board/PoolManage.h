// Ready-made armatures for the six plain kinds, which a cascade would otherwise build and drop by the dozen.
#pragma once

#include <array>
#include <deque>

#include "Classes/app/Property.h"
#include "Classes/app/Shared.h"
#include "engine/animation/Armature.h"

class qova_MapLayer;

// The armature through which a piece shows itself.
class MyArmature : public engine::Armature {
public:
    static MyArmature* create(std::string_view name) { return engine::make<MyArmature>(name); }
    using Armature::Armature;

    PROPERTY(std::string, getKey, setKey, key_);  // its piece's movement prefix
    PROPERTY(bool, getIsUse, setIsUse, isUse_) = true;
    PROPERTY(int, getColorIndex, setColorIndex, colourIndex_) = 0;
    PROPERTY(bool, getIsMapLyar, setIsMapLyar, isMapLayer_) = false;
};

class PoolManage {
public:
    static PoolManage* SharedPoolManage() { return Shared<PoolManage>::get(); }

    // Adds ten to each pool.
    bool init(qova_MapLayer* board);
    void onExit();
    static bool isCanUse() { return true; }

    // The oldest in the kind's pool, or else a new one. Like any new node it is good until the frame ends.
    MyArmature* GetMyArmatureByKey(std::string_view key);
    // Takes the armature off its piece and strips it of all that the piece gave it.
    void pushMyArmatureByKey(MyArmature* armature, std::string_view key);

private:
    using Pool = std::deque<engine::RefPtr<MyArmature>>;
    static constexpr std::array<std::string_view, 6> kKeys{"A", "B", "C", "D", "E", "F"};

    Pool* poolFor(std::string_view key);

    std::array<Pool, kKeys.size()> pools_;
};

// A second recycler, which the board ticks but which is never given anything to keep.
class MyArmaturePool {
public:
    static MyArmaturePool* SharedArmaturePool() { return Shared<MyArmaturePool>::get(); }

    void upstate() {}
    void pushChange(MyArmature*) {}
};
