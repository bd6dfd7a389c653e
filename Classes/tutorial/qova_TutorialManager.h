// Runs the scripted tutorials and the story dialogs. A script is a list of steps, read from
// "JSON/tutorial_%04d.json" for a level, from a booster's own file, or for the bird's demonstration; each
// step is a tap panel (qova_OverlayLayer), a gesture the player must make (qova_MaskLayer), or a lock-out of
// the board that leaves only one swap open, which this manager builds itself. A story dialog is a row of
// speech boxes shown once on the map when a level is reached.
//
// Steps run on a host: the play screen (1) or the bird's demonstration (2). The play screen tells the
// manager where its counters and slots are; the swap mode tells it when the board is still and a move has
// been made. Nothing here schedules anything: the step on screen, the swap mode and the hosts call in.
//
// A broken script, or a step that names what is not there, is logged as a miss and skipped: a level then
// plays on without that step, never with its board locked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/app/Property.h"
#include "Classes/app/Shared.h"
#include "Classes/board/BoardTerms.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handler.h"
#include "engine/core/Ref.h"
#include "engine/io/Json.h"

namespace engine {
class ColourLayer;
class Node;
class Sprite;
}  // namespace engine

class qova_GameScene;
class qova_GuideScene;
class qova_MapLayer;

class qova_TutorialManager : public engine::Ref {
public:
    enum Host { kNoHost = 0, kPlayHost = 1, kGuideHost = 2 };

    static qova_TutorialManager* getInstance();
    static void destroyInstance();
    qova_TutorialManager();
    ~qova_TutorialManager() override;
    // Reads the index "JSON/tutorial.json": which levels have scripts and stories, the hint panels' style
    // and the pictures that scripts name.
    void Init();

    // A script or a story is under way.
    PROPERTY(bool, getIsTutorial, setIsTutorial, IsTutorial) = false;
    PROPERTY(int, getTutorialLevel, setTutorialLevel, TutorialLevel) = 0;
    // The player has made a move since the lock-out step on screen began.
    PROPERTY(bool, getIsContinueTutorial, setIsContinueTutorial, IsContinueTutorial) = false;
    // Where the play screen's counters, target panel, booster slots (in bar order) and pet slot are.
    PROPERTY(engine::Rect, getTargetAreaRect, setTargetAreaRect, TargetAreaRect);
    PROPERTY(engine::Rect, getMoveAreaRect, setMoveAreaRect, MoveAreaRect);
    PROPERTY(engine::Rect, getTimeAreaRect, setTimeAreaRect, TimeAreaRect);
    PROPERTY(std::vector<engine::Rect>, getPropsRect, setPropsRect, PropsRect);
    PROPERTY(engine::Rect, getPetRect, setPetRect, PetRect);
    // The board is still and no line is pending; the swap mode writes it every still frame.
    PROPERTY(bool, getIsTimeToTutorial, setIsTimeToTutorial, IsTimeToTutorial) = false;
    // While a booster's tutorial runs, the booster may only go on these cells (row x columns + column).
    PROPERTY(std::vector<int>, getPropTargetPos, setPropTargetPos, PropTargetPos);
    PROPERTY(bool, getIsPropTutorial, setIsPropTutorial, IsPropTutorial) = false;

public:
    // Not owned. The play screen sets itself at every level start.
    qova_GameScene* getgameScene() const;
    void setgameScene(qova_GameScene* scene);
    qova_GuideScene* getguideScene() const;
    void setguideScene(qova_GuideScene* guide);
    // The host's board. On the play screen it is fetched from the scene when first needed.
    qova_MapLayer* getqova_MapLayer();
    void setqova_MapLayer(qova_MapLayer* board);
    int getHost() const { return host_; }
    // The layer that the host's masks, lock-outs and finger go on: the play layer, or the demo's mask host.
    engine::Node* hostLayer() const;
    // The host board's column count.
    float hostMapWidth() const;

    // Loads the level's script when the index lists it; otherwise nothing runs.
    void InitTutorialData(int level, int host);
    // A booster's tutorial, which goes on from the step that the level's own script has reached.
    void InitTutorialDataWithFile(std::string_view path);
    void startTutorial();
    // Shows the next step, or ends the script after its last.
    void doTutorial();
    void endTutorial();
    bool isTutorialEnd() const { return !IsTutorial; }
    // Runs once when the script or story ends, and only while its owner lives. A second one replaces it.
    void setEndTutorialCallBack(engine::Handler<> callback) { endCallback_ = std::move(callback); }
    void setIsTapTutorial(bool value) { IsTapTutorial_ = value; }
    // The host is going away (a level left, won or lost, or the demo closed): whatever step is on screen is
    // taken down, every piece is let go, and the manager is idle, without running the end callback.
    void abandonTutorial();

    // The lock-out step.
    void doDisableGameObj(const engine::Json& step);
    void doHideOverLay(const engine::Json& step);
    void resetTutorialSetting();
    void resetGridsZOrder();
    void showFinger(engine::Vec2 from, engine::Vec2 to);
    void removeFinger();
    void skipTutorial();

    // Rectangles of pieces on the host's board, in its coordinates, which are the screen's while a script
    // runs. Cells without a piece, and rows, columns or numbers off the board, give nothing.
    engine::Rect getTutorialBombPos();
    engine::Rect getTutorialClockPos();
    engine::Rect getTutorialGridPos(int row, int col);
    std::vector<engine::Rect> getGridRowRects(int row);
    std::vector<engine::Rect> getGridColRects(int col);
    std::vector<engine::Rect> getGridsRect(const engine::Json& cells);

    // A picture that the index's "sprite" map names; null for a key without one.
    engine::Sprite* getSpriteByStr(std::string_view key) const;
    engine::Sprite* getPic(char key) const { return getSpriteByStr(std::string(1, key)); }
    static engine::Vec2 getPos(int x, int y, int rows, int cols, float width, float height);
    static int MaskPosChangeX(float x) { return static_cast<int>(x); }
    static int MaskPosChangeY(float y) { return static_cast<int>(y); }

    // The index, for the style of hint panels.
    engine::Json index() const { return index_.root(); }
    bool isTutorialLevel(int level) const;
    bool isDialogLevel(int level) const;

    // Level's story, the first time that level is reached on the map; true when it has started.
    bool startLevelDialog(int level);
    void startSceneDialog(std::string_view key);

    // For the overlays and masks: a step that cannot be shown is reported as a miss. When its builder then
    // answers false, the script goes on with the next step.
    void reportBrokenStep(std::string_view reason);

private:
    engine::Json steps() const { return script_.root()["steps"]; }
    int stepCount() const;
    bool hasMember(int number, std::string_view member) const;
    bool loadScript(std::string_view path);
    // Shows step `number`; false when it could not be shown.
    bool showStep(int number);
    // False, with nothing left on the board, when the step would leave no swap open.
    bool buildLockOut(const engine::Json& step);
    void takeDownLockOut();
    // Of the piece on the cell, in screen coordinates, made `shrink` points narrower and lower.
    engine::Rect pieceRect(Place at, float shrink);

    engine::WeakPtr<qova_GameScene> gameScene_;
    engine::WeakPtr<qova_GuideScene> guideScene_;
    engine::WeakPtr<qova_MapLayer> mapLayer_;
    engine::WeakPtr<engine::ColourLayer> lockOut_;
    int step_ = 0;
    int host_ = kNoHost;
    bool IsTapTutorial_ = false;
    bool isShowingStep_ = false;
    std::string scriptPath_;
    engine::JsonDocument script_;
    engine::JsonDocument index_;
    std::vector<int> tutorialLevels_;
    std::vector<int> dialogLevels_;
    engine::Handler<> endCallback_;
};
