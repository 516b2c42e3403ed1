/*
 * Passes touches, keys, tilt and the wheel to listeners. Each new event except a touch's move or
 * end builds a fresh list of candidates: those without a node first, then those of the running
 * scene from front to back. touchBegan records who claimed the finger, and its later events go to
 * these claimants alone. The lists share ownership of the listeners and hold nodes weakly, and
 * isLive is asked just before a call, so handlers may remove listeners while a list is being
 * walked.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

namespace engine {

Input& Input::shared() {
    // Never destroyed, so a subscription that ends during exit still finds it.
    static auto& input = *new Input;
    return input;
}

bool Input::Candidate::isLive() const {
    // hasNode tells a listener that never had a node from one whose node is gone; the second is
    // dead.
    return listener->enabled && (!hasNode || (node && node->isOnStage() && !node->m_paused));
}

Subscription Input::listen(int priority, Listener listener) {
    // A multimap's iterators survive other insertions and removals, so the subscription can keep
    // this one. Equal priorities stay in the order they were added.
    const auto entry = m_fixed.emplace(priority, std::make_shared<Listener>(std::move(listener)));
    return Subscription([this, entry] {
        // A list being walked may still share this listener; disabling it keeps that walk from
        // calling it.
        entry->second->enabled = false;
        m_fixed.erase(entry);
    });
}

// Relies on children sorted by Z. With children at -1, 0 and 5 the order is 5, 0, the node itself,
// then -1.
void Input::collect(Node& node, std::vector<Candidate>& into) {
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZ() >= 0; ++child) collect(**child, into);
    if (const auto* listeners = node.listeners())
        for (const auto& listener : *listeners) into.push_back({listener, &node, true});
    for (; child != children.rend(); ++child) collect(**child, into);
}

std::vector<Input::Candidate> Input::candidates() const {
    std::vector<Candidate> all;
    for (const auto& [priority, listener] : m_fixed) all.push_back({listener});
    if (Scene* scene = runningScene()) collect(*scene, all);
    return all;
}

void Input::touchBegan(int id, Vec2 location) {
    // If this finger's last press never ended, its claimants hear a cancel before the new press.
    touchCancelled(id);
    if (Director::shared().isCrossFading()) return;
    Finger finger{{id, location, location, location, ++m_presses}};
    for (const Candidate& candidate : candidates()) {
        const Listener& listener = *candidate.listener;
        if (!listener.began || !candidate.isLive() || !listener.began(finger.touch)) continue;
        finger.claimants.push_back(candidate);
        if (listener.swallow) break;
    }
    m_fingers[id] = std::move(finger);
}

void Input::touchMoved(int id, Vec2 location) {
    const auto found = m_fingers.find(id);
    if (found == m_fingers.end()) return;
    found->second.touch.previous = std::exchange(found->second.touch.location, location);
    // A copy, because a handler may cancel this touch and so erase the entry during the loop.
    const Finger finger = found->second;
    for (const Candidate& claimant : finger.claimants)
        if (claimant.listener->moved && claimant.isLive()) claimant.listener->moved(finger.touch);
}

void Input::touchEnded(int id, Vec2 location) { lift(id, &location); }

void Input::touchCancelled(int id) { lift(id, nullptr); }

void Input::cancelAllTouches() {
    while (!m_fingers.empty()) touchCancelled(m_fingers.begin()->first);
}

void Input::lift(int id, const Vec2* location) {
    // Taken out of the map before the handlers run, so a handler that cancels touches can't end
    // this one twice.
    auto entry = m_fingers.extract(id);
    if (!entry) return;
    Finger& finger = entry.mapped();
    if (location) finger.touch.previous = std::exchange(finger.touch.location, *location);
    for (const Candidate& claimant : finger.claimants) {
        const auto& handler = location ? claimant.listener->ended : claimant.listener->cancelled;
        if (handler && claimant.isLive()) handler(finger.touch);
    }
}

void Input::pressKey(int code) {
    if (code == kKeyBack && m_textReceiver) return m_textReceiver->endEditing();
    for (const Candidate& candidate : candidates())
        if (candidate.listener->key && candidate.isLive()) candidate.listener->key(code);
}

void Input::tilt(const Acceleration& reading) {
    for (const Candidate& candidate : candidates())
        if (candidate.listener->tilt && candidate.isLive()) candidate.listener->tilt(reading);
}

void Input::wheel(Vec2 location, float notches) {
    for (const Candidate& candidate : candidates()) {
        const Listener& listener = *candidate.listener;
        if (!candidate.isLive()) continue;
        if (listener.wheel && listener.wheel(location, notches)) return;
        // A layer that swallows touches over the whole window is modal for the wheel too.
        const Node* node = candidate.node;
        // False for a listener without a node, which also keeps the next line from using a null
        // node.
        const bool coversWindow = node && node->width() >= winSize().width && node->height() >= winSize().height;
        if (listener.swallow && coversWindow && node->isShown()) return;
    }
}

}  // namespace engine
