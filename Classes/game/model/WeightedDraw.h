// The game model's weighted draw.
#pragma once

#include <numeric>
#include <span>

#include "engine/core/Random.h"

// The position of the weight drawn. The roll runs from 0 to the total, so the first positive weight has one extra
// chance.
inline size_t weightedDraw(std::span<const int> weights, engine::Random& chance) {
    const int roll = chance.between(0, std::accumulate(weights.begin(), weights.end(), 0));
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (weights[i] > 0 && sum >= roll) return i;
    }
    return 0;
}
