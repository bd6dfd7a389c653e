// A hero of "CSV/Hero.csv": a character that plays the movements it is asked for. No screen shows one.
#pragma once

#include "Classes/data/qova_HeroData.h"
#include "engine/animation/Armature.h"

class qova_GameHero : public engine::Node {
public:
    static qova_GameHero* create(const Hero& hero);
    void InitHero(const Hero& hero);

    // A movement that is playing already goes on undisturbed.
    void playAnim(std::string_view movement);
    Hero& GetHero() { return hero_; }
    engine::Armature* armature() const { return armature_; }

private:
    void onFrameEvent(engine::Armature&, const std::string& event);

    engine::Armature* armature_ = nullptr;
    Hero hero_;
};
