// A piece: whatever stands on a cell and may be swapped, matched or broken. The rules decide what happens to
// it and keep their notes in its properties; it shows that, and hands its cell on when it goes.
#pragma once

#include "Classes/board/BoardNode.h"
#include "Classes/board/PoolManage.h"
#include "Classes/data/qova_GameObjData.h"
#include "engine/scene/Label.h"

// For a piece without action or special. The key "@" draws a kind, and the colour 0 a colour.
std::string pieceIdentifier(std::string_view key, int colour = 0);
// In the digits of countdowns and scores.
engine::Label* createBoardNumber(int number);

class qova_GameObj : public Collectable {
public:
    static qova_GameObj* create(int row, int col, std::string_view identifier, bool allowRandomAction);
    void InitObj(int row, int col, std::string_view identifier, bool allowRandomAction);

    // Its own copy of its kind, with its colour number filled in.
    const OBJ& GetOBJ() const { return kind_; }
    const std::string& kindKey() const override { return kind_.key; }
    engine::Colour getScoreColor() const { return kind_.scoreColour; }
    bool isNormalObj() const { return kind_.normal; }
    bool isSpecial() const { return skill_ != SkillType::None; }
    bool isColourBomb() const { return skill_ == SkillType::ColourBomb; }
    // False from the moment it has handed its cell on, though it may still be seen.
    bool isOnBoard() const;

    // Whether the two match. A coloured kind matches its own kind and the plain pieces of its colour.
    bool isCanRemoveByEqualObj(const qova_GameObj* other) const {
        if (!other) return false;
        const OBJ& theirs = other->kind_;
        if (kind_.colour == theirs.colour)
            return !kind_.isColoured() || kind_.colourNumber == theirs.colourNumber;
        return (kind_.colourNumber == theirs.colour || kind_.colour == theirs.colourNumber) &&
               kind_.matchable && theirs.matchable;
    }
    // Neither its kind nor the attachment on its cell forbids a swap.
    bool isCanMove() const;
    bool canBeRemoveByProp(std::string_view key) const {
        return isFairGame() && kind_.boosters.contains(key);
    }
    bool canBeRemoveByPetSkill(std::string_view key) const {
        return isFairGame() && kind_.petSkills.contains(key);
    }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

    // Shows the special, exempts the piece for this round and fires its action. Kinds that cannot be special
    // ignore it.
    void ChangeObjSkillType(SkillType type);
    // Makes any special but a colour bomb plain.
    void RemoveSkill();
    // Counts a move off a countdown; false when that has run out.
    bool upDeathclockNum();
    void setCountdown(int moves);
    bool hasRunOut() const { return numLabel && countdown_ < 1; }

    void SelectMe();
    void UnSelectMe();
    void MoveDownAnimation();
    void MoveDownEndAnimation();
    void playMoveUp();
    // Plays the movement of that name and goes back to rest.
    void playArmature(std::string_view name);
    // A colour bomb sends its lightning, and a piece is hit by it.
    void PlayRemoving();
    void RemoveByColor();
    void PlayJump();

    // Starts its removal, once. A special that is handed on takes the cell afterwards.
    void RemoveObj(SkillType handOn);
    // Fires its bomb or its time bonus.
    void UseAction();
    // Gives way to a new piece at once, after firing and reporting like one that is removed.
    void ChangeObjByUidUseSkill(std::string_view identifier);
    // Leaves at once, without a report. Its cell, if it has one, is empty afterwards.
    void RemoveGameObj();
    // The same, and its armature goes back to the pool.
    void discard();

    // Null once the piece has left.
    MyArmature* objArmature = nullptr;
    // Null where it has none.
    engine::Armature* actionArmature = nullptr;
    engine::Armature* skillArmature = nullptr;
    engine::Label* numLabel = nullptr;

    PROPERTY(SkillType, getObjSkillType, setObjSkillType, skill_) = SkillType::None;
    PROPERTY(ActionType, getObjActionType, setObjActionType, action_) = ActionType::None;
    PROPERTY(int, getdeathclockNum, setdeathclockNum, countdown_) = -1;
    PROPERTY(bool, getIsEnabeled, setIsEnabeled, isEnabled_) = true;
    PROPERTY(bool, getIsSelect, setIsSelect, isSelect_) = false;
    PROPERTY(bool, getIsMoveing, setIsMoveing, isFalling_) = false;
    PROPERTY(bool, getIsCanMoveUp, setIsCanMoveUp, isArmed_) = false;  // climbs or hops after the next move
    PROPERTY(bool, getisSelected, setisSelected, isPicked_) = false;   // by a boss or a random draw

    // The stages of a removal: marked, (removing,) past its side effects, animating, and off its cell.
    PROPERTY(bool, getIsNeedRemove, setIsNeedRemove, isMarked_) = false;
    PROPERTY(bool, getIsRemove, setIsRemove, isGoing_) = false;
    PROPERTY(bool, getIsShowRmoved, setIsShowRmoved, showsRemoval_) = false;
    PROPERTY(bool, getIsRmoved, setIsRmoved, hasHandedOn_) = false;

    // How it goes.
    PROPERTY(int, getScore, setScore, score_) = 0;
    PROPERTY(int, getRemoveNum, setRemoveNum, removeNum_) = 0;              // its place in its line
    PROPERTY(int, getRemoveNumType, setRemoveNumType, removeNumType_) = 0;  // 1 when that lay across
    PROPERTY(bool, getIsRemoveByKill, setIsRemoveByKill, isBlasted_) = false;
    PROPERTY(bool, getIsCompound, setIsCompound, isCompound_) = false;  // its line merges here
    PROPERTY(bool, getIsUseSkill, setIsUseSkill, hasFired_) = false;
    // Both together: its special came by lightning, and fires the small pattern.
    PROPERTY(bool, getIsRmoveBuff, setIsRmoveBuff, isCharged_) = false;
    PROPERTY(bool, getSwapSkillByColor, setSwapSkillByColor, showsCharge_) = false;

    // What holds it back.
    PROPERTY(bool, getIgnoreCheck, setIgnoreCheck, isExempt_) = false;  // from blasts, until the next scan
    PROPERTY(bool, getProtect, setProtect, isProtected_) = false;       // an area special that fires twice
    PROPERTY(bool, getIsBoom, setIsBoom, isInBlast_) = false;           // lightning passes over it
    PROPERTY(bool, getIsgeli, setIsgeli, awaitsLightning_) = false;     // area blasts pass over it
    PROPERTY(bool, getIsFold, setIsFold, isFolded_) = false;

    // No rule depends on these.
    PROPERTY(bool, getSwapSkill, setSwapSkill, swapSkill_) = false;
    PROPERTY(bool, getIsLock, setIsLock, isLock_) = false;
    PROPERTY(float, getObjScale, setObjScale, objScale_) = 1;

    bool isFairGame() const { return !isMarked_ && !isExempt_; }
    // The plain kind whose colour it wears; its own kind when it wears none.
    const OBJ& plainKind() const;
    void addArmature();
    void addAction(std::string_view key, std::string_view armature, engine::Node& carrier);
    void addCountdown();
    void showSpecial();
    void dropOverlay();

    // Once its removal is being shown it plays nothing else: the board waits for that movement's event.
    void play(std::string_view movement);
    void playThenRest(std::string_view movement);
    void MoveUpCallback();

    void RemoveObjAction();
    void beSpared();
    void showRemoval();
    void onFrameEvent(engine::Armature&, const std::string& event);
    void movementCallback();
    void handOnCell();
    void passCellTo(std::string_view identifier, int z = boardZ::kPiece);
    void explode();

    OBJ kind_;
    SkillType handOnSkill = SkillType::None;
    std::string strikeName;
};
