// The stored game in progress: one JSON object, the board's members first and then the model's.
#pragma once

#include "Prelude.h"

class GameModel;

namespace saved_game {

// A null document when nothing is stored, or when what is stored is no object or has an impossible board.
json::Document load();
// The same, but also null when it holds no board to go on with.
json::Document loadWithBoard();

// `isActivityGame` adds the event and its level.
void writeModel(const GameModel& model, bool isActivityGame, json::Document& into);
// A member that is missing or of the wrong type leaves the model's value as it is.
void readModel(const json::Value& saved, GameModel& model);

}  // namespace saved_game
