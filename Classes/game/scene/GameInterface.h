// Reaches the running game from anywhere. With no game running, requests do nothing and positions are (0, 0).
#pragma once

#include "game/scene/GameDelegate.h"

class GameInterface {
public:
    static GameInterface* GetInstance();

    void GotoGame();
    static void ClearGameData(bool force);

    GameDelegate* getDelegate() const { return m_delegate; }
    // The pointer is not owned. A game must be withdrawn with null before it is destroyed, or the
    // next request would call a dead object.
    void setDelegate(GameDelegate* delegate) { m_delegate = delegate; }
    bool IsInGame() const { return m_delegate != nullptr; }

    void SaveGameData() { tell(&GameDelegate::SaveGameData); }
    void BookReborn() { tell(&GameDelegate::BookReborn); }
    void DoReborn() { tell(&GameDelegate::DoReborn); }
    void DoNotReborn() { tell(&GameDelegate::DoNotReborn); }
    void DoGameOver() { tell(&GameDelegate::DoGameOver); }
    void HideBonus() { tell(&GameDelegate::HideBonus); }
    void AddWatchVideoNum() { tell(&GameDelegate::AddWatchVideoNum); }
    // Checks for itself because tell only takes requests without arguments.
    void SetVanishedBox(bool vanished) {
        if (m_delegate) m_delegate->SetVanishedBox(vanished);
    }

    // A position of (0, 0) may also mean that no game is running; ask IsInGame first where the
    // difference matters.
    Vec2 GetTopGemIconPos() { return ask(&GameDelegate::GetTopGemIconPos); }
    Vec2 GetBonusIconPos() { return ask(&GameDelegate::GetBonusIconPos); }
    Vec2 getBagWorldPos() { return ask(&GameDelegate::getBagWorldPos); }
    Vec2 getPropTipsPos() { return ask(&GameDelegate::getPropTipsPos); }

private:
    // The call through a member pointer is still virtual, so it reaches the running game's own
    // override, or the empty default for the optional requests.
    void tell(void (GameDelegate::*request)()) {
        if (m_delegate) (m_delegate->*request)();
    }
    Vec2 ask(Vec2 (GameDelegate::*position)()) { return m_delegate ? (m_delegate->*position)() : Vec2{}; }

    GameDelegate* m_delegate = nullptr;
};
