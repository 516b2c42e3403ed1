/*
 * Turns queued animations into running ones, each with a closing call under its own tag that gives
 * back its count of the input lock. Both a normal end and a cancelled one go through end().
 */
#include "game/board/AnimationQueue.h"

#include "game/model/CurrentGame.h"

namespace {

// Above every tag that the cards use themselves.
constexpr int kFirstAnimationTag = 40000;

}  // namespace

void AnimationQueue::add(Node* node, const Action& action) {
    if (node && action) mapAnimates.push_back({node, action});
}

void AnimationQueue::start() {
    if (!runningMapAnimates.empty()) return;
    // Tags can restart with each batch because no batch starts while another runs.
    int tag = kFirstAnimationTag;
    for (const auto& [node, action] : std::exchange(mapAnimates, {})) {
        ++tag;
        runningMapAnimates.push_back({node, tag});
        model().addBreakTouchCount();
        node->run(sequence(action, call([this, tag] { end(tag); })).tagged(tag));
    }
}

bool AnimationQueue::acceptsTouches() const { return model().getBreakTouchCount() <= 0 && !hasQueued(); }

void AnimationQueue::end(int tag) {
    // Only a tag still listed gives back a count, so no animation unlocks twice.
    if (std::erase_if(runningMapAnimates, [tag](const Running& running) { return running.tag == tag; })) {
        model().subBreakTouchCount();
    }
}

void AnimationQueue::endCancelled() {
    // A copy, since end() erases from the list.
    for (const auto& [node, tag] : std::vector(runningMapAnimates)) {
        if (node->isOnStage() && node->hasAction(tag)) continue;
        node->stopAction(tag);
        end(tag);
    }
}
