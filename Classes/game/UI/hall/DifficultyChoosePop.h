// Slides up to ask for the play model of a new game. In the hall it starts the game itself; after a game it only
// records the choice and posts "NOTICE_DIFFCULTY_CHOOSE_LAYER_CLOSED".
#pragma once

#include "Prelude.h"

class DifficultyChoosePop : public Layer {
public:
    static DifficultyChoosePop* create() { return make<DifficultyChoosePop>(); }
    bool init();

    static void goToGame(bool clearSavedGame);
    // Starts a fresh game of the model last chosen, from the hall.
    static void onClickChooseDifficulty();

private:
    void addPanel();
    Button* makeRow(int model);
    void choose(int model, Button* row);
    void playEnterAnim();
    void playLeaveAnim();

    NineSlice* m_panel = nullptr;
    Vec2 m_restPos;
    bool m_hasSpecialRow = false;
};
