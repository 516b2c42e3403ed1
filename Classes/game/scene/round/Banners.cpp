// Praise during play: a new best score, a long match, and the first master combo's prize.
#include "game/scene/GameAnimLayer.h"
#include "game/scene/PraiseBanner.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

// Each shows once a stage.
struct Encouragement {
    const char* key;
    // Both limits are inclusive: the value must reach this one, and the pause since the last merge
    // the next.
    int leastValue;
    int64_t leastPauseMs;
    // Member pointers let one table drive four separate counters; a getter and setter in the same
    // row must belong together.
    int (GameState::*count)() const;
    void (GameState::*setCount)(int);
};

// The smallest integer lets even a negative pause through, as when the clock has been set back.
constexpr int64_t kAnyPause = std::numeric_limits<int64_t>::min();
// Rows are searched from the top, so larger values must come first. A row's index is also its slot
// in getComboShow, so moving a row changes which flag it uses.
constexpr std::array<Encouragement, 4> kEncouragements{{
    {"inspire_tips1", 12, kAnyPause, &GameState::getInspiretips1_cnt, &GameState::setInspiretips1_cnt},
    {"inspire_tips3", 10, kAnyPause, &GameState::getInspiretips2_cnt, &GameState::setInspiretips2_cnt},
    {"inspire_tips4", 8, 5000, &GameState::getInspiretips3_cnt, &GameState::setInspiretips3_cnt},
    {"inspire_tips5", 5, kAnyPause, &GameState::getInspiretips4_cnt, &GameState::setInspiretips4_cnt},
}};

void cheer(Node* scene, bool withSound) {
    if (withSound) QHUtilities::playEffect("sound/combo.mp3");
    if (QHUtilities::IsABTestV6_B()) QHUtilities::runVibrate(scene, 0, 1, 99, 10, 255);
}

}  // namespace

bool GameScene::checkBreakBestScore(bool atBoardCentre, Vec2 where, bool withSound) {
    if (!model().updateBestScore()) return false;
    player().addBreakBestByType(model().getBreakBestScoreType());
    SaveGameData();
    auto* banner = m_animLayer->add(PraiseBanner::createNewBest(), {.at = boardCentre() - Vec2{0, 100}});
    if (!atBoardCentre) banner->placeNear(where, m_mapLayer->worldBox().y);
    cheer(this, withSound);
    return true;
}

bool GameScene::checkSpecialMerge(Vec2 where, int value) {
    if (QHUtilities::IsABTestV9_Combo() || QHUtilities::IsTestNewComboEffert()) return false;
    const int64_t pause = QHUtils::GetTimeSinceEpoch(TimePrecision::Milliseconds) - model().getLastMergeTime();
    // Takes the first row whose limits are met: a value of 9 earns the third row after a pause of
    // 6 seconds, but the fourth after 2.
    const auto earned = std::find_if(kEncouragements.begin(), kEncouragements.end(), [&](const Encouragement& words) {
        return value >= words.leastValue && pause >= words.leastPauseMs;
    });
    const int tier = static_cast<int>(earned - kEncouragements.begin());
    // With nothing earned, tier is 4 and lies past the last row, so the end test must come first.
    // A row already shown ends the matter; no lower praise is tried in its place.
    if (earned == kEncouragements.end() || model().getComboShow()[tier]) return false;

    model().setComboShow(tier, 1);
    (model().*earned->setCount)((model().*earned->count)() + 1);
    model().setShowComboTimes(model().getShowComboTimes() + 1);
    m_animLayer->add(PraiseBanner::createEncouragement(earned->key))->placeNear(where, m_mapLayer->worldBox().y);
    cheer(this, true);
    return true;
}

void GameScene::onNoticeComboMasterRewardDialogClosed(const Notice& notice) {
    // Runs when the picture reaches the hint button, so the count changes on landing. The game is
    // saved here only if the stage check answers true.
    const auto land = [this] {
        updateLeftPropCnt(false);
        if (checkStageLevelUp(false)) SaveGameData();
    };
    m_animLayer->add(Sprite::create(kAssetRoot + "daoju+3.png"), {.at = notice.valueOr(m_animLayer->centre())})
        ->run(sequence(spawn(moveTo(0.75f, m_hintButtonPos), scaleTo(0.75f, 0.5f), fadeTo(0.75f, 125)), call(land),
                       removeSelf()));
}
