// Something that lies on a cell together with its piece: ice, a fence, a basket, a burrow or a fluff ball.
// The rules read its kind; it plays its own movements, and hands its place to its follow-up when it is
// removed.
#pragma once

#include "Classes/board/BoardNode.h"
#include "Classes/data/qova_GameSubjoinData.h"
#include "engine/animation/Armature.h"

class qova_GameSubjoin : public BoardNode {
public:
    static qova_GameSubjoin* create(int row, int col, std::string_view identifier);
    void InitSubjoin(int row, int col, std::string_view identifier);

    const Subjoin& GetSubjoin() const { return kind_; }
    bool canBeRemoveByProp(std::string_view key) const { return kind_.boosters.contains(key); }
    bool canBeRemoveByPetSkill(std::string_view key) const { return kind_.petSkills.contains(key); }
    // It takes the hit that was meant for its piece, and the piece stays.
    bool sparesItsPiece() const { return kind_.takesHit && !kind_.pieceGoesToo; }

    void RemoveSubjoin();
    void Jump();
    void playArmature(std::string_view movement);

    PROPERTY(int, getLevel, setLevel, level_) = 1;
    PROPERTY(bool, getIsNull, setIsNull, isNull_) = false;
    PROPERTY(float, getSubjoinScale, setSubjoinScale, subjoinScale_) = 1;

    void play(const std::string& prefix, std::string_view movement);
    void listenToFrames();
    void onFrameEvent(engine::Armature&, const std::string& event);
    void handOn();

    Subjoin kind_;
    engine::Armature* armature_ = nullptr;
    bool handedOn_ = false;
};
