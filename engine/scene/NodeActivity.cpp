/*
 * Runs what a node does over time and what it listens to, in storage made on first use. Actions
 * and timers are held whenever the node is paused or off stage, and refreshPaused applies that
 * rule after each change of either. Running actions are shared with the scheduler, so stopping one
 * marks it done instead of relying on its removal.
 */
#include "engine/scene/NodeActivity.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "node.update";

}  // namespace

void Node::RunningAction::step(float dt) {
    elapsed += dt;
    const bool last = elapsed + Scheduler::kSlack >= duration;
    // The last step seeks to the duration itself, so an action of 1 s that has reached 1.01 s
    // still ends exactly at 1.
    motion->seek({*target, done}, last ? duration : elapsed, last);
    if (last) stop();
}

void Node::RunningAction::setPaused(bool pause) {
    paused = pause;
    if (!paused && !done) {
        // While it plays, the action keeps its node alive; a done one can never take the handle
        // again.
        keepAlive = target;
    } else if (keepAlive) {
        // The handle may be the last one, and the call may come from inside the node, so the node
        // is kept until the frame ends before letting go.
        keepAlive->keepForFrame();
        keepAlive = nullptr;
    }
}

void Node::RunningAction::stop() {
    // Must come first, or a later resume could start the action again.
    done = true;
    setPaused(true);
}

Node::Activity& Node::activity() {
    if (!m_activity) {
        m_activity = std::make_unique<Activity>();
        // The node may be off stage or paused already, so new timers have to be told at once.
        refreshPaused();
    }
    return *m_activity;
}

void Node::refreshPaused() {
    if (!m_activity) return;
    const bool paused = m_paused || !m_onStage;
    m_activity->timers.setPaused(paused);
    for (const auto& action : m_activity->actions) action->setPaused(paused);
}

void Node::pause() {
    m_paused = true;
    refreshPaused();
}

void Node::resume() {
    m_paused = false;
    refreshPaused();
}

void Node::run(const Action& action) {
    if (!action) return;
    auto& actions = activity().actions;
    // Actions that ended or were stopped by tag stay listed until this sweep, which is why
    // hasAction and actionCount skip those marked done.
    std::erase_if(actions, [](const auto& running) { return running->done; });
    const auto running = actions.emplace_back(std::make_shared<RunningAction>());
    running->target = this;
    running->motion = action.play();
    running->duration = action.duration();
    running->tag = action.tag();
    // Off stage the action starts paused and takes no hold on the node.
    running->setPaused(m_paused || !m_onStage);
    Scheduler::shared().add(Scheduler::Phase::Actions, running);
}

void Node::stopAllActions() {
    if (!m_activity) return;
    for (const auto& action : std::exchange(m_activity->actions, {})) action->stop();
}

void Node::stopAction(int tag) {
    if (!m_activity) return;
    for (const auto& action : m_activity->actions)
        if (action->tag == tag) action->stop();
}

bool Node::hasAction(int tag) const {
    return m_activity &&
           std::ranges::any_of(m_activity->actions, [tag](const auto& a) { return !a->done && a->tag == tag; });
}

int Node::actionCount() const {
    return m_activity ? std::ranges::count_if(m_activity->actions, [](const auto& a) { return !a->done; }) : 0;
}

Timers& Node::timers() { return activity().timers; }

void Node::scheduleUpdate() {
    timers().everyFrame(kUpdateKey, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { timers().cancel(kUpdateKey); }

Listener* Node::listen(Listener listener) {
    return activity().listeners.emplace_back(std::make_shared<Listener>(std::move(listener))).get();
}

void Node::removeListener(Listener* listener) {
    std::erase_if(activity().listeners, [listener](const auto& own) {
        if (own.get() != listener) return false;
        // Anyone still sharing the listener sees it disabled, though it has left the list.
        own->enabled = false;
        return true;
    });
}

void Node::removeAllListeners() {
    for (const auto& listener : std::exchange(activity().listeners, {})) listener->enabled = false;
}

const std::vector<std::shared_ptr<Listener>>* Node::listeners() const {
    return m_activity ? &m_activity->listeners : nullptr;
}

void Node::observe(std::string_view name, Observer observer) {
    auto& observed = activity().observed;
    if (observed.contains(name)) return;
    // The weak handle is null already while a subclass's destructor runs, and may be posting.
    auto guarded = [self = WeakRef<Node>(this), observer = std::move(observer)](const Notice& notice) {
        // Cleaning up leaves the subscription in place and only mutes it; enterStage clears the
        // flag, and notices arrive again.
        if (self && !self->m_cleanedUp) observer(notice);
    };
    observed.emplace(name, Notifications::observe(name, std::move(guarded)));
}

// Erasing by string_view needs C++23, hence the temporary string.
void Node::stopObserving(std::string_view name) { activity().observed.erase(std::string(name)); }

void Node::stopObservingAll() { activity().observed.clear(); }

void Node::cleanup() {
    // Covers the observers; listeners are left as they are.
    m_cleanedUp = true;
    stopAllActions();
    if (m_activity) m_activity->timers.cancelAll();
    for (const auto& child : m_children) child->cleanup();
}

}  // namespace engine
