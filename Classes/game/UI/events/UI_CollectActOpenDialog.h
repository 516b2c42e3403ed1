// Invites the player to the collection contest.
#pragma once

#include "Prelude.h"
#include "game/UI/events/Countdown.h"

class UI_CollectActOpenDialog : public Layer {
public:
    static inline UI_CollectActOpenDialog* instance = nullptr;

    // 0 when it opens by itself, 1 when the player asks for it.
    static UI_CollectActOpenDialog* create(int openKind) { return make<UI_CollectActOpenDialog>(openKind); }
    UI_CollectActOpenDialog() { instance = this; }
    ~UI_CollectActOpenDialog() override;
    bool init(int openKind);
    void update(float dt) override;

private:
    void addShowcase(Node* innerFrame, float textWidth);
    void refreshTimeLabel();
    void toDoneMenuItem();
    void toCloseMenuItem();
    void recordChoice(bool joined) const;
    void removeSp();

    Countdown m_countdown;
    Label* m_timeLabel = nullptr;
    bool m_openKind = false;
};
