/*
 * Changes scenes and drives the frames. A change that is asked for only sets m_next; the next step
 * that runs makes the switch before posted functions, actions and timers, so no scene is swapped
 * in the middle of them. The old scene is then taken down, kept waiting or left to fade out.
 */
#include "engine/scene/Director.h"

namespace engine {
namespace {

void takeDown(Ref<Scene> scene) {
    if (!scene) return;
    scene->keepForFrame();
    scene->exitStage();
    scene->cleanup();
}

}  // namespace

Director& Director::shared() {
    static auto& director = *new Director;
    return director;
}

void Director::replaceScene(Scene* scene, float crossFadeSeconds) {
    // Asking again for the scene already due is ignored, as going on would take that very scene
    // down.
    if (!scene || scene == m_next) return;
    // Ending the old fade before its length is overwritten keeps m_fadeSeconds above zero while
    // m_fadingOut is set; render divides by it.
    finishCrossFade();
    takeDown(std::exchange(m_next, scene));
    m_fadeSeconds = crossFadeSeconds;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    if (Ref<Scene> below = m_next ? std::exchange(m_next, nullptr) : m_running) m_waiting.push_back(below);
    replaceScene(scene);
}

void Director::popScene() {
    if (m_waiting.empty()) return;
    replaceScene(m_waiting.back());
    m_waiting.pop_back();
}

void Director::switchScene() {
    const Ref<Scene> next = std::exchange(m_next, nullptr);
    if (next == m_running) return;
    Input::shared().cancelAllTouches();
    // A scene that waits for popScene only leaves the stage, so its actions and timers survive.
    if (m_running && std::ranges::count(m_waiting, m_running)) {
        m_running->exitStage();
    } else if (m_running && m_fadeSeconds > 0) {
        m_fadingOut = m_running;
        m_fadeElapsed = 0;
    } else {
        takeDown(m_running);
    }
    m_running = next;
    next->enterStage();
}

void Director::finishCrossFade() { takeDown(std::exchange(m_fadingOut, nullptr)); }

void Director::startAnimation() {
    m_justResumed = m_justResumed || !m_animating;
    m_animating = true;
}

void Director::step(float dt) {
    if (!m_animating) return;
    // After five seconds away, a frame interval of 1/60 caps this step at 1/60.
    if (std::exchange(m_justResumed, false)) dt = std::min(dt, m_frameInterval);
    ++m_frames;
    if (m_next) switchScene();
    Scheduler::shared().runPosted();
    Scheduler::shared().tick(dt);
    if (m_fadingOut && (m_fadeElapsed += dt) >= m_fadeSeconds) finishCrossFade();
    Object::drainFramePool();
}

void Director::render(Renderer& renderer) {
    float opacity = 1;
    if (m_fadingOut) {
        m_fadingOut->visit(renderer, {});
        // The new scene is drawn over the old: 0.1 s into a 0.4 s fade gives 0.25.
        opacity = m_fadeElapsed / m_fadeSeconds;
    }
    if (m_running) m_running->visit(renderer, {{}, opacity, opacity, opacity});
}

void Director::reset() {
    Input::shared().cancelAllTouches();
    finishCrossFade();
    takeDown(m_running);
    m_running = nullptr;
    takeDown(std::exchange(m_next, nullptr));
    for (const auto& scene : std::exchange(m_waiting, {})) takeDown(scene);
    Scheduler::shared().setTimeScale(1);
    Object::drainFramePool();
    m_animating = true;
    m_justResumed = m_ended = false;
}

}  // namespace engine
