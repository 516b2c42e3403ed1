// Runs frames and owns the scene on screen.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Director {
public:
    static Director& shared();

    /// The screen in pixels, as the host reports it before the game starts.
    Size getFrameSize() const { return m_frameSize; }
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    /// The world in design points, as the game chooses it as it starts; empty before.
    Size getWinSize() const { return m_winSize; }
    void setDesignSize(Size points) { m_winSize = points; }
    float getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    /// Null before the first scene has been entered.
    Scene* getRunningScene() const { return m_running; }
    /// Takes effect next frame; also starts the first scene. During a cross-fade no touch is delivered.
    void replaceScene(Scene* scene, float crossFadeSeconds = 0);
    /// Like `replaceScene`, but the running scene waits off stage until `popScene`.
    void pushScene(Scene* scene);
    void popScene();
    bool isChangingScene() const { return m_next || m_fadingOut; }
    bool isCrossFading() const { return m_fadingOut; }

    /// One frame without drawing: posted functions, a waiting scene, actions, timers, then freeing what was removed.
    void step(float dt);
    void render(Renderer& renderer);
    std::uint64_t getFrameCount() const { return m_frames; }

    /// While stopped, `step` does nothing; the first frame afterwards does not carry the absence.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    /// Asks the host to end the run.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// Takes every scene down, and leaves the director as it was before the first.
    void reset();

private:
    void switchScene();
    void finishCrossFade();

    Size m_frameSize, m_winSize;
    float m_frameInterval = 1.0f / 60;
    Ref<Scene> m_running, m_next, m_fadingOut;
    std::vector<Ref<Scene>> m_waiting;
    float m_fadeSeconds = 0, m_fadeElapsed = 0;
    std::uint64_t m_frames = 0;
    bool m_animating = true, m_justResumed = false, m_ended = false;
};

inline Size winSize() { return Director::shared().getWinSize(); }
inline Vec2 winCentre() { return winSize().centre(); }
inline Scene* runningScene() { return Director::shared().getRunningScene(); }

}  // namespace engine
