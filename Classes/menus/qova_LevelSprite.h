// One level on the map: a lock, or a button with the level's number and stars that opens its dialog. It is
// placed by its centre.
#pragma once

#include "engine/animation/Armature.h"
#include "engine/ui/Menu.h"

class qova_LevelSprite : public engine::Layer {
public:
    // Of the children that the animations below look for.
    static constexpr int kAnimationTag = 100;
    static constexpr int kMarkerTag = 200;
    static constexpr int kGlowTag = 500;

    // A locked one posts the notifications of `moveCallback` at once.
    static qova_LevelSprite* create(int level, bool unlocked) {
        return engine::makeAndInit<qova_LevelSprite>(level, unlocked);
    }
    bool init(int level, bool unlocked);

    int level() const { return level_; }

    // What a map may play after a win: the stars of the level that was won, the unlocking of the next, and
    // the marker's walk to it. The grid plays none of it. The first two need an armature tagged
    // kAnimationTag, with the movements "star0" to "star3" and "unlock".
    void starRate();
    void unlockLevelAnim();
    void createMe();
    void onFrameEvent(engine::Armature&, const std::string& event);

    // Where in the map the marker last stood.
    static inline engine::Vec2 lastPos{};

private:
    void initLock();
    void initUnlock();
    void playGame();
    void sound_In1();
    // Tells the map that nothing is left to show.
    void moveCallback();

    void playAnimation(engine::Armature& animation, std::string_view movement);
    void showGlow();
    void walkMarker(engine::Node& marker);

    int level_ = 0;
    engine::RefPtr<engine::MenuItem> item_;
};
