// What chance decides for a new piece or cell, by the weights of the level that is being played.
#pragma once

#include "Classes/data/ActionData.h"
#include "Classes/data/qova_GameObjData.h"

// Each loss of the level makes its rarest kind that is no target rarer. A level without weights gives any of
// the plain kinds.
const OBJ& drawKind();
// One of the plain colours that the level deals; any of them if it deals none.
int drawColour();
// Null for none, which is most of the time.
const ObjAction* drawAction();
// The moves that a new piece of a countdown kind has left.
int drawCountdown(const OBJ& kind);

std::vector<const OBJ*> plainKinds();
