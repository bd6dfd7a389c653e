// Another way to play, which no level selects: the finger is drawn across matching pieces that touch in any
// of the eight directions, and three or more go when it lifts.
#pragma once

#include "Classes/rules/qova_RemoveLogic.h"

class qova_LineMode : public qova_RemoveLogic {
public:
    static qova_LineMode* create(qova_MapLayer* board);
    bool Init(qova_MapLayer* board);

    void update(float dt) override;
    bool TouchBegan(const engine::Touch& touch) override;
    void TouchMoved(const engine::Touch& touch) override;
    void TouchEnded(const engine::Touch& touch) override;

private:
    // Whether that piece may be linked. For the last but one of the chain it takes a step back instead.
    bool checkAndConnect(Place at);
    void connectObj(qova_GameObj& piece);
    void createLine(const qova_GameObj& from, const qova_GameObj& to);
    void stepBack();
    void CheckAndRemoveChain();

    struct Link {
        engine::RefPtr<qova_GameObj> piece;
        // To the next piece; null for the last.
        engine::WeakPtr<engine::Node> line;
    };
    std::vector<Link> chain_;
    bool isInputAllowed_ = false;
};
