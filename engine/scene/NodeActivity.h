// What only some nodes need, kept apart so that a plain sprite stays small.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Node::RunningAction : Scheduler::Job {
    Node* target = nullptr;
    /// Held only while the action plays, so that a node that never enters the stage can still be freed.
    Ref<Node> keepAlive;
    std::unique_ptr<Motion> motion;
    double duration = 0, elapsed = 0;
    int tag = Action::kNoTag;

    void step(float dt) override;
    void setPaused(bool pause);
    void stop();
};

struct Node::Activity {
    std::vector<std::shared_ptr<RunningAction>> actions;
    Timers timers;
    std::vector<std::shared_ptr<Listener>> listeners;
    std::map<std::string, Subscription, std::less<>> observed;
};

}  // namespace engine
