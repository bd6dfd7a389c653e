// A booster's icon with the count that the player owns: picking it spends one, or its price in gold when none
// is left. Its price is 0, so gold never stands in the way. No screen shows it.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

class qova_PropsSprite : public engine::Node {
public:
    static constexpr float kSide = 200;
    // What one costs when none is owned.
    static constexpr int kPrice = 0;

    // For booster 1 to 4.
    static qova_PropsSprite* create(int booster) {
        qova_PropsSprite* icon = engine::make<qova_PropsSprite>();
        icon->Init(booster);
        return icon;
    }
    bool Init(int booster);

    void SelectMe() { icon_->setOpacity(kSelectedOpacity); }
    void UnSelectMe() { icon_->setOpacity(kRestingOpacity); }
    // Asks for the gold shop when neither a booster nor its price is there.
    bool canSelect() const;
    // Spends one of that booster, or its price, and shows how many are left.
    void updatePropCnt(int booster);

    int booster() const { return booster_; }
    bool isLocked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }
    const engine::Label& countLabel() const { return *count_; }

private:
    static constexpr int kSelectedOpacity = 100;
    static constexpr int kRestingOpacity = 255;

    engine::RefPtr<engine::Sprite> icon_;
    engine::RefPtr<engine::Label> count_;
    int booster_ = 0;
    bool locked_ = false;
};
