// Lies over the board and the bars, and carries short-lived effects: rising points, the pointing finger, banners.
#pragma once

#include "Prelude.h"

class GameAnimLayer : public Layer {
public:
    static GameAnimLayer* create() { return make<GameAnimLayer>(); }
    void update(float dt) override;

    // Positions are in the world. `meanwhile` runs on the label as it fades.
    void flyScore(Vec2 at, int points, float wait = 0, Action meanwhile = nullptr);
    // Leaves an earlier finger where it is.
    void showFingerClickAnim(Vec2 at, float scale);
    void removeFingerClickAnim();
    // From now on the node turns to face the way it moves.
    void keepHeading(Node* node);

protected:
    void onEnter() override { scheduleUpdate(); }

private:
    struct Heading {
        WeakRef<Node> node;
        Vec2 lastPos;
    };

    WeakRef<Skeleton> fingerClickAnim;
    std::vector<Heading> headingNodes;
};
