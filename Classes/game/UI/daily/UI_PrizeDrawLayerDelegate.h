// How the prize wheel reports back to whoever opened it.
#pragma once

class UI_PrizeDrawLayerDelegate {
public:
    virtual ~UI_PrizeDrawLayerDelegate() = default;
    virtual void getPrizeCall(int prize) = 0;
    virtual void prizeCloseCall(bool claimed, int hintsWon) = 0;
};
