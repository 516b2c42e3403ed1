#include "game/board/DragState.h"

Vec2 DragState::target(Vec2 home, Vec2 finger) const {
    const auto between = [](float value, float one, float other) {
        return std::clamp(value, std::min(one, other), std::max(one, other));
    };
    return {between(moveAxis == MoveAxis::Vertical ? home.x : finger.x, moveRect.minX, moveRect.maxX),
            between(moveAxis == MoveAxis::Horizontal ? home.y : finger.y, moveRect.minY, moveRect.maxY)};
}
