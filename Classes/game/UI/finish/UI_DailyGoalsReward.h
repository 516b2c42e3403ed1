// Opens one of the three chests that the daily goals earn, and pays its coins.
#pragma once

#include "Prelude.h"
#include "game/UI/finish/WeakDelegate.h"

class UI_DailyGoalsRewardDelegate {
public:
    virtual ~UI_DailyGoalsRewardDelegate() = default;
    virtual void DailyGoalsRewardCloseCall(int kind) = 0;
    virtual void DailyGoalsRewardOpenCall(int kind) = 0;
};

class UI_DailyGoalsReward : public Layer {
public:
    // `kind` is the chest, 1 to 3. A `flyTarget` of (0, 0) is the coin counter that is on screen.
    static UI_DailyGoalsReward* create(int kind, Vec2 startPoint, UI_DailyGoalsRewardDelegate* delegate,
                                       Vec2 flyTarget) {
        return make<UI_DailyGoalsReward>(kind, startPoint, delegate, flyTarget);
    }
    bool init(int kind, Vec2 startPoint, UI_DailyGoalsRewardDelegate* delegate, Vec2 flyTarget);

    // Shows the reward and the button.
    void boxStartOpen();
    // Closes without paying.
    void toCloseMenuItem();

private:
    int coins() const;
    void addBox(Node* stage, Vec2 from);
    void addReward(Node* stage);
    void openChest(Node* box);
    void toDoneMenuItem();
    void StartExit();

    int m_kind = 0;
    Vec2 m_flyTarget;
    WeakDelegate<UI_DailyGoalsRewardDelegate> m_delegate;
    Node *m_reward = nullptr, *m_coinIcon = nullptr;
    Button* m_doneButton = nullptr;
};
