// An icon that replays its skeleton's animation every four to five seconds. It has no size of its own.
#pragma once

#include "Prelude.h"

class UI_CommonSpineIcon : public Sprite {
public:
    struct Playlist {
        // The second, if there is one, follows the first.
        std::string first{}, second{};
        // Plays only the second, and only once.
        bool queueOnce = false;
        // The second loops between replays of the first.
        bool loopSecond = false;
    };

    // Null when the skeleton cannot be loaded.
    static UI_CommonSpineIcon* create(const std::string& skeleton, const std::string& atlas, float scale,
                                      const Playlist& playlist) {
        return make<UI_CommonSpineIcon>(Skeleton::load(skeleton, atlas), scale, playlist);
    }
    bool init(const SkeletonDataPtr& data, float scale, const Playlist& playlist);

    Skeleton* getSkeleton() const { return m_skeleton; }
    void update(float dt) override;

private:
    void replay();

    Skeleton* m_skeleton = nullptr;
    Playlist m_playlist;
    float m_elapsed = 0, m_interval = 0;
};
