// Whoever opens the rate dialog and wants to know when it has closed.
#pragma once

class UI_RateDelegate {
public:
    virtual ~UI_RateDelegate() = default;
    virtual void UI_RateCloseCall() = 0;
};
