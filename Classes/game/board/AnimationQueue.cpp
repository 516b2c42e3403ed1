#include "game/board/AnimationQueue.h"

#include "game/model/CurrentGame.h"

namespace {

// Above every tag that the cards use themselves.
constexpr int kFirstAnimationTag = 40000;

}  // namespace

void AnimationQueue::add(Node* node, const Action& action) {
    if (node && action) m_queued.push_back({node, action});
}

void AnimationQueue::start() {
    if (!m_running.empty()) return;
    int tag = kFirstAnimationTag;
    for (const auto& [node, action] : std::exchange(m_queued, {})) {
        ++tag;
        m_running.push_back({node, tag});
        model().addBreakTouchCount();
        node->run(sequence(action, call([this, tag] { end(tag); })).tagged(tag));
    }
}

void AnimationQueue::end(int tag) {
    if (std::erase_if(m_running, [tag](const Running& running) { return running.tag == tag; })) {
        model().subBreakTouchCount();
    }
}

void AnimationQueue::endCancelled() {
    for (const auto& [node, tag] : std::vector(m_running)) {
        if (node->isOnStage() && node->hasAction(tag)) continue;
        node->stopAction(tag);
        end(tag);
    }
}
