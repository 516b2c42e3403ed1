// A player at the end of a game, on a bare stage.
#pragma once

#include "game/scene/RoundTest.h"

class FinishTest : public RoundTest {
protected:
    template <class T>
    static T* open(T* screen, int z = 198) {
        return stage()->add(screen, {.z = z});
    }

    // The topmost node of that name that is shown.
    template <class T = Node>
    static T* shown(std::string_view name) {
        T* found = nullptr;
        for (const auto& node : QHUtils::GetAllChildren(stage(), true)) {
            if (node->getName() == name && node->isShown()) found = dynamic_cast<T*>(node.get());
        }
        return found;
    }

    static std::string textOf(std::string_view name) {
        const auto* label = shown<Label>(name);
        return label ? label->getText() : "(not shown)";
    }

    // Three quick taps on the spot.
    static void hammer(std::string_view name) {
        const Node* button = shown(name);
        ASSERT_TRUE(button) << name;
        const Vec2 spot = button->toWorld(button->centre());
        for (int i = 0; i < 3; ++i) {
            tap(spot);
            frame();
        }
    }

    int coinsGained() const { return player.getCurrentCoins() - m_coinsAtStart; }

private:
    const int m_coinsAtStart = player.getCurrentCoins();
};
