// Explains a kind of special card, the first time that the player meets it.
#pragma once

#include "common/SaDialog.h"
#include "game/model/GameTypes.h"

class NewGamePlayDisDialog : public SaDialog {
public:
    static NewGamePlayDisDialog* create(NewGameTableType type) { return make<NewGamePlayDisDialog>(type); }
    bool init(NewGameTableType type);

private:
    void OnClose();

    Button* m_closeButton = nullptr;
};
