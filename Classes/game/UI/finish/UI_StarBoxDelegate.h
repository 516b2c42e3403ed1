// How the star box reports to the screen that opened it.
#pragma once

class UI_StarBoxDelegate {
public:
    virtual ~UI_StarBoxDelegate() = default;
    virtual void StarBoxClaimCall() {}
    // Whenever the box leaves the scene, also with a scene that is being taken down.
    virtual void StartBoxCloseCall() {}
};
