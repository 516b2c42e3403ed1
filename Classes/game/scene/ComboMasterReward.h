// Presents the three hints that a player's first master combo has earned. They are granted before it opens.
#pragma once

#include "Prelude.h"

// Carries the Vec2, in the world, at which the prize was shown.
inline constexpr char NOTICE_COMBOMASTER_LAYER_CLOSED[] = "NOTICE_COMBOMASTER_LAYER_CLOSED";

class ComboMasterReward : public Layer {
public:
    static ComboMasterReward* create() { return make<ComboMasterReward>(); }
    bool init();

private:
    void addPrize(Node* frame);
    void toDoneMenuItem();
    void exitFinishCall();

    Node* m_propIcon = nullptr;
    Button* m_okButton = nullptr;
};
