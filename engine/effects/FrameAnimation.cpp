/*
 * Plays a list of pictures on a sprite as one timed action, choosing the frame from the action's
 * progress.
 */
#include "engine/effects/FrameAnimation.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

class FlipBook : public TimedAction {
public:
    explicit FlipBook(std::vector<TexturePtr> frames) : m_frames(std::move(frames)) {}

    void update(Node& target, float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(&target);
        const int count = static_cast<int>(m_frames.size());
        if (!sprite || count == 0) return;
        // With 4 frames, a progress of 0.5 shows index 2. A progress of 1 would give 4, which the
        // clamp brings back to 3, the last frame.
        const TexturePtr& frame = m_frames[std::clamp(static_cast<int>(progress * count), 0, count - 1)];
        if (frame != sprite->getTexture()) sprite->setTexture(frame);
    }

private:
    std::vector<TexturePtr> m_frames;
};

}  // namespace

Action animateFrames(const std::vector<std::string>& files, float secondsPerFrame) {
    std::vector<TexturePtr> frames(files.size());
    // Textures are fetched here, when the action is made, not while it plays.
    std::ranges::transform(files, frames.begin(), TextureCache::get);
    return timed<FlipBook>(secondsPerFrame * files.size(), frames);
}

}  // namespace engine
