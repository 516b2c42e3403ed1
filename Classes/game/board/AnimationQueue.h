// The board's animations that hold off touches: those queued start together once no earlier one runs, and each holds
// one count of the game's input lock until it ends.
#pragma once

#include "Prelude.h"

class AnimationQueue {
public:
    // Nothing is queued without both.
    void add(Node* node, const Action& action);
    void start();
    // An animation whose node was removed or stopped never reaches its end, and must not keep the board locked.
    void endCancelled();
    bool hasQueued() const { return !mapAnimates.empty(); }
    // Not while the game's input lock is held, nor while anything waits to start.
    bool acceptsTouches() const;

private:
    struct Queued {
        Ref<Node> node;
        Action action;
    };
    struct Running {
        Ref<Node> node;
        int tag = 0;
    };

    void end(int tag);

    // In the order they were queued; none has started.
    std::vector<Queued> mapAnimates;
    // Those started and not yet ended, each holding its count of the input lock.
    std::vector<Running> runningMapAnimates;
};
