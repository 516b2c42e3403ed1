// A node that claims every touch that reaches it, without swallowing it, and reports its start and end.
#pragma once

#include "Prelude.h"

class TNode : public Node {
public:
    using TouchCallback = std::function<void(TNode& node, const Touch& touch)>;

    static TNode* create() { return make<TNode>(); }
    bool init() {
        listen({.began = [this](const Touch& touch) { return report(touchBegan, touch); },
                .ended = [this](const Touch& touch) { report(touchEnded, touch); }});
        return true;
    }

    TouchCallback touchBegan, touchEnded;

private:
    bool report(const TouchCallback& callback, const Touch& touch) {
        if (callback) callback(*this, touch);
        return true;
    }
};
