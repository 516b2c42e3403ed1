/*
 * Draws weighted random indices and interpolates between known points, also by the shape of the
 * window.
 */
#include <numeric>

#include "common/QHUtils.h"

int QHUtils::randomIndex(const std::vector<int>& weights) { return randomIndex(weights, gameRandom()); }

int QHUtils::randomIndex(const std::vector<int>& weights, engine::Random& chance) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total < 1) return 0;
    // Weights of 2, 0 and 3 draw from 1 to 5: 1 and 2 give index 0, the rest index 2, and the zero
    // weight is never picked.
    int remaining = chance.between(1, total);
    for (size_t i = 0; i < weights.size(); ++i) {
        remaining -= std::max(weights[i], 0);
        if (remaining <= 0) return static_cast<int>(i);
    }
    return 0;
}

int QHUtils::randomIndex(const int* weights, int count) {
    return randomIndex(std::vector<int>(weights, weights + std::max(count, 0)));
}

float QHUtils::GetLinearValue(float x1, float y1, float x2, float y2, float x, bool clamp) {
    if (x1 == x2) return y1;
    const float y = (y2 - y1) * (x - x1) / (x2 - x1) + y1;
    // The bounds are sorted because the line may fall, and clamp needs the lower one first.
    return clamp ? std::clamp(y, std::min(y1, y2), std::max(y1, y2)) : y;
}

float QHUtils::GetRatioFactor(float squat, float usual, float tall) {
    constexpr float kSquat = 4.0f / 3, kUsual = 16.0f / 9, kTall = 2.1653333f;
    const float ratio = winSize().height / winSize().width;
    // A ratio of 2 with usual 1 and tall 2 gives about 1.57.
    return ratio > kUsual ? GetLinearValue(kUsual, usual, kTall, tall, ratio, true)
                          : GetLinearValue(kUsual, usual, kSquat, squat, ratio, true);
}
