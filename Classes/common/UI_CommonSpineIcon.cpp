/*
 * Plays a skeleton's animations and, unless the playlist is a one-off, restarts them on a timer
 * through update and replay.
 */
#include "common/UI_CommonSpineIcon.h"

bool UI_CommonSpineIcon::init(const SkeletonDataPtr& data, float scale, const Playlist& playlist) {
    if (!data) return false;
    m_playlist = playlist;
    m_skeleton = add(Skeleton::create(data, scale));
    // Both flags start with the second animation; with loopSecond the first is not heard of until
    // the timer runs out.
    if (playlist.queueOnce || playlist.loopSecond) {
        m_skeleton->setAnimation(0, playlist.second, !playlist.queueOnce);
    } else {
        replay();
    }
    m_skeleton->update(0);
    // Drawn once per icon, so icons created together drift apart.
    m_interval = randomFloat(4, 5);
    if (!playlist.queueOnce) scheduleUpdate();
    return true;
}

void UI_CommonSpineIcon::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= m_interval) replay();
}

void UI_CommonSpineIcon::replay() {
    m_elapsed = 0;
    m_skeleton->play(m_playlist.first);
    if (!m_playlist.second.empty()) m_skeleton->addAnimation(0, m_playlist.second, m_playlist.loopSecond);
}
