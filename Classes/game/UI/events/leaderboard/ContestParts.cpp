/*
 * Loads the contest's skeletons and runs the prize chest, which rests in one animation and plays
 * another when tapped.
 */
#include "game/UI/events/leaderboard/ContestParts.h"

#include "game/events/CollectActConfigManager.h"

namespace leaderboard {

Skeleton* makeContestSkeleton(const std::string& name, float loadScale) {
    const std::string stem = "spines/v15/collect/" + name;
    return Skeleton::create(stem + ".json", stem + ".atlas", loadScale);
}

bool PrizeBox::init(int place) {
    m_boxSpine = add(makeContestSkeleton("spine_qdbox"), {.scale = 0.5f});
    m_boxButton = add(makeHitArea({120, 120}, [this] { onBoxBtnCallBack(); }), {.z = 1, .name = "prizeBox"});
    setPlace(place);
    return true;
}

void PrizeBox::setPlace(int place) {
    m_boxName = CollectActConfigManager::getCollectActRewardBoxName(place);
    // The ending 1 is the resting animation and 2 the tap, both for the chest that belongs to the
    // place.
    m_boxSpine->play(m_boxName + "1");
    m_boxSpine->update(0);
}

void PrizeBox::onBoxBtnCallBack() {
    m_boxButton->setDisableWithReset(true, 0.5f);
    playBoxTapAnimation();
}

void PrizeBox::playBoxTapAnimation() {
    m_boxSpine->play(m_boxName + "2");
    // Queued behind the tap, so that the chest returns to rest by itself.
    m_boxSpine->addAnimation(0, m_boxName + "1", false);
}

}  // namespace leaderboard
