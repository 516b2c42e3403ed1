// The bar of target cards above the grid in a game whose goal is to collect cards: one small card a target, with the
// count still missing and a tick once it is complete. The bar is a child of the board.
#pragma once

#include "Prelude.h"

class NumberCube;

class CollectBar {
public:
    explicit CollectBar(Node& board) : m_board(board) {}

    void build();
    // Gives each slot the number that carries its target.
    void numberSlots();
    void showSlots();
    void refreshSlots();
    void updateScale();
    void redrawSlots();
    // Null when no slot has that number.
    NumberCube* slotFor(int number) const;
    // Leaves both as they are when there is no such slot.
    void slotPosAndScale(int index, Vec2& world, float& scale) const;
    // Null once the closing animation has taken the bar away.
    Node* bar() const { return collectBarBg; }
    void forget();

private:
    Node& m_board;
    NineSlice* collectBarBg = nullptr;
    std::vector<Ref<NumberCube>> collectCardSlots;
};
