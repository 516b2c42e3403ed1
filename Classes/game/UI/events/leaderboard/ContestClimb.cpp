// After a game of the contest: the items won fly into the player's score, and the row climbs to its new place.
#include "common/Kit.h"
#include "game/UI/events/UI_CollectActRankDialog.h"
#include "game/UI/events/UI_CollectActTableViewCell.h"
#include "game/events/CollectActConfigManager.h"
#include "game/model/GameModel.h"

using leaderboard::makeContestSkeleton;

namespace {

// Names under which createMoveCell hangs the two effects on the plate; the later phases find them
// again by these.
constexpr char kGlow[] = "move_cell_glow_spine", kLanding[] = "move_cell_land_spine";
// A larger gain still sends ten items, each then standing for a larger share of the score.
constexpr int kMostFlyingItems = 10, kFlightZ = 260;
constexpr float kFlyingItemScale = 0.2f;

std::string itemPicture() { return CollectActConfigManager::instance()->getCurCollectActResPath(); }

// The tag removes itself after 0.9 s. Opacity has to cascade, or the picture and the number would
// not fade with it.
Node* makeGainTag(int gained) {
    auto* tag = Node::create();
    tag->setCascadeOpacity(true);
    tag->setOpacity(0);
    tag->add(Sprite::create(itemPicture()), {.at = Vec2{-50, 0}, .scale = kFlyingItemScale});
    tag->add(
        UIResMgr::creatFontLabel(fmt::format("+{}", gained), 50, 0, {255, 244, 68}, {}, Shadow{shadow_color, {0, -1}}),
        {.at = Vec2{5, 0}, .anchor = anchor::kLeft});
    tag->run(sequence(fadeIn(0.15f), delay(0.6f), fadeOut(0.15f), removeSelf()));
    return tag;
}

// Items land in quick succession, so a pulse still running is stopped first. Both scales are
// absolute, and the node comes back to its resting size even when it was caught halfway.
void pulse(Node* node, float peak, float rest) {
    node->stopAllActions();
    node->run(sequence(scaleTo(0.08f, peak), scaleTo(0.08f, rest)));
}

void showPlaying(Skeleton* effect, const std::string& animation) {
    effect->setVisible(true);
    effect->play(animation);
    // Applies the first pose at once, so that no frame shows the one left from before.
    effect->update(0);
}

}  // namespace

// Usable only after raisePlate has made the plate, since the pointer is followed unchecked.
UI_CollectActTableViewCell& UI_CollectActRankDialog::plateRow() const {
    return *static_cast<UI_CollectActTableViewCell*>(m_moveRowCell.get());
}

int UI_CollectActRankDialog::getCollectAddCountForAnim() const {
    return m_afterGame ? GameModel::getInstance()->getCollectActResNum() : 0;
}

// The total already includes what the game just won, so the gain is taken off again: 120 with 15
// won gives 105. The floor of 0 covers a total smaller than the gain.
float UI_CollectActRankDialog::getCollectScoreBeforeRankAnim() const {
    return std::max(0.0f, m_selfData.totle_score - static_cast<float>(getCollectAddCountForAnim()));
}

void UI_CollectActRankDialog::showRankChangeAnim() {
    if (!m_afterGame || m_isGuidePending) return;
    // A smaller number is a better place. Without a climb the plate still rises if the score grew,
    // and with no shown place it starts from the present one.
    const bool climbed = m_selfOrder > 0 && m_selfOrder < m_shownOrder;
    if (!climbed && m_selfData.totle_score <= getCollectScoreBeforeRankAnim()) return;
    createActionCell(m_shownOrder > 0 ? m_shownOrder : m_selfOrder, m_selfOrder);
    m_shownOrder = m_selfOrder;
}

void UI_CollectActRankDialog::createActionCell(int from, int to) {
    // Must come before the clamps, since std::clamp needs an upper bound no smaller than the lower
    // one, and an empty list would give 0 against 1.
    if (m_rankList.empty()) return;
    from = std::clamp(from, 1, rowCount());
    to = std::clamp(to, 1, rowCount());
    // A fall in place is not played. Equal places pass, for a score that grew without a climb.
    if (from < to || !rowOf(from)) return;
    m_isRankMoving = true;
    createMoveCell(from, to);
    playCollectScoreFlyAnim(from, to);
}

// The plate starts with the old place and the old score, so that the arriving items can count it
// up. It is moved to its starting point only after raisePlate, because it does not exist earlier.
void UI_CollectActRankDialog::createMoveCell(int from, int to) {
    Contestant before = m_selfData;
    before.rank = from;
    before.totle_score = getCollectScoreBeforeRankAnim();
    raisePlate(before, {}, to);
    m_moveRow->setPosition(getAccurateMoveCellTargetPos(from));
    m_moveRow->add(makeContestSkeleton("Banzi_Up"), {.at = m_moveRow->centre(), .name = kGlow})->setVisible(false);
    m_moveRow->add(makeContestSkeleton("Banzi_Glow"), {.at = m_moveRow->centre(), .name = kLanding})->setVisible(false);
}

void UI_CollectActRankDialog::playCollectScoreFlyAnim(int from, int to) {
    const float before = getCollectScoreBeforeRankAnim(), after = m_selfData.totle_score;
    const int gained = getCollectAddCountForAnim();
    // With nothing to fly, or no picture to fly with, the score jumps to its final value and the
    // climb starts directly.
    if (after <= before || gained < 1 || !TextureCache::get(itemPicture())) {
        updateMoveActionCellScore(after, false);
        return startToChangeOrder(from, to);
    }
    const Vec2 start = m_clockBg->getPosition() - Vec2{0, 50};
    add(makeGainTag(gained), {.at = start, .z = kFlightZ});
    const int count = std::min(gained, kMostFlyingItems);
    for (int arrived = 1; arrived <= count; ++arrived) {
        flyItem(arrived - 1, start + Vec2{randomFloat(-50, 50), randomFloat(-30, 30)}, [=, this] {
            const float share = static_cast<float>(arrived) / static_cast<float>(count);
            // Each arrival adds an equal share. From 100 to 120 with 20 won, ten items fly, and
            // the third brings the score to 106.
            updateMoveActionCellScore(mix(before, after, share), true);
            // The last item starts the climb. flyItem makes each one land later than the one
            // before, so all the others are in by then.
            if (arrived == count)
                m_moveRow->run(sequence(delay(0.12f), call([=, this] { startToChangeOrder(from, to); })));
        });
    }
}

void UI_CollectActRankDialog::flyItem(int index, Vec2 from, Callback arrived) {
    // Measured once, before take-off. That is enough, because the plate stays in its place until
    // the last item has landed.
    const Vec2 target = toLocal(plateRow().themeIcon()->worldPosition());
    const auto land = [this, target] {
        auto* burst = add(makeContestSkeleton("Game_Fankui"), {.at = target, .z = kFlightZ + 1});
        burst->onComplete([burst](const std::string&) { burst->removeFromParent(); });
        burst->play("lizi");
        QHUtilities::playEffect("sound/v15/collectSound.mp3");
    };
    auto* item = add(Sprite::create(itemPicture()),
                     {.at = from, .z = kFlightZ, .scale = kFlyingItemScale, .name = "flyingItem"});
    item->setOpacity(0);
    const auto turn = static_cast<float>(index);
    // The waits grow by 0.03 s and 0.1 s per item, so landings are 0.13 s apart: the first after
    // 1.05 s, the tenth after 2.22 s.
    item->run(sequence(delay(0.45f + 0.03f * turn), fadeIn(0.15f), delay(0.1f * turn), moveBy(0.1f, {0, -50}),
                       moveTo(0.35f, target), call(land), call(std::move(arrived)), fadeOut(0.02f), removeSelf()));
}

void UI_CollectActRankDialog::updateMoveActionCellScore(float score, bool bump) {
    auto& row = plateRow();
    row.showScore(score);
    if (!bump) return;
    QHUtils::ScaleLabel(row.scoreLabel(), 160);
    pulse(row.scorePlate(), 1.08f, 1);
    pulse(row.themeIcon(), 0.42f, UI_CollectActTableViewCell::kItemScale);
}

void UI_CollectActRankDialog::startToChangeOrder(int from, int to) {
    // There is no place to climb, so the plate is only held for a moment and then taken down by
    // the usual closing step.
    if (to >= from) return m_moveRow->run(sequence(delay(0.2f), call([=, this] { finishRankChangeAnim(to); })));

    const int distance = from - to;
    const Vec2 middle = kTableSize.centre(), stage = getMoveCellStagePos(to);
    const bool startsOffCentre = std::abs(m_moveRow->getPositionY() - middle.y) > 1;
    const bool endsOffCentre = distance > 4 && std::abs(stage.y - middle.y) > 1;
    const float moveDuration = distance < 4 ? 0.5f : distance < 10 ? 1.0f : 1.5f;
    // The clamp keeps a step visible on long climbs. From 12 to 5 the distance is 7 and the time 1
    // s, which would give 0.125 s a step and is raised to 0.18 s.
    const float stepDuration = std::clamp(moveDuration / static_cast<float>(distance + 1), 0.18f, 0.28f);

    const Action lift =
        sequence(delay(0.2f), scaleTo(0.2f, 1.1f), call([this] { toggleMoveActionCellGlow(true); }), delay(0.3f));
    const Action listScroll = call([=, this] {
        const Vec2 offset = getCellPos(to - 1);
        // The sound belongs to a list that really travels, so a scroll of one row or less stays
        // silent.
        if (offset.distanceTo(m_tableView->getOffset()) > kRowSize.height) {
            QHUtilities::playEffect("sound/v15/rankUp.mp3");
        }
        m_tableView->scrollTo(offset, moveDuration);
    });
    const Action toCentre = moveTo(stepDuration, middle), toFinal = moveTo(stepDuration, stage);
    // Both branches last exactly moveDuration. A final step is fitted into the end of the scroll,
    // so that plate and list arrive together.
    const Action whileScrolling =
        endsOffCentre ? sequence(delay(moveDuration - stepDuration), sineInOut(toFinal)) : delay(moveDuration);
    m_moveRow->run(sequence(lift, startsOffCentre ? (endsOffCentre ? toCentre : toFinal) : nullptr, listScroll,
                            whileScrolling, call([=, this] { runMoveCellAlignPhase(to); })));
}

// Clears and hides the effect in either case, so switching it on starts the animation from its
// beginning.
void UI_CollectActRankDialog::toggleMoveActionCellGlow(bool on) {
    auto* glow = m_moveRow->getChildByName<Skeleton>(kGlow);
    glow->clearTracks();
    glow->setVisible(false);
    if (on) showPlaying(glow, "glow");
}

// Adds the offset the list will have to the row's centre within its content. With an offset of
// -600 and a centre at 900, the plate goes to 300.
Vec2 UI_CollectActRankDialog::getMoveCellStagePos(int place) const {
    return getCellPos(place - 1) + m_tableView->rowRect(place - 1).centre();
}

void UI_CollectActRankDialog::runMoveCellAlignPhase(int place) {
    // The list takes its final position first, as the plate's target is asked for afterwards.
    scrollToRow(place - 1, false);
    showRowOf(place, false);
    const Vec2 target = getAccurateMoveCellTargetPos(place);
    // Moves at 1800 points a second within limits: 270 points take 0.15 s, while 90 would take
    // 0.05 s and get 0.1 s.
    const float seconds = std::clamp(target.distanceTo(m_moveRow->getPosition()) / 1800, 0.1f, 0.18f);
    m_moveRow->run(sequence(sineOut(moveTo(seconds, target)), scaleTo(0.05f, 1.2f),
                            call([=, this] { runMoveCellLandingPhase(place); })));
}

void UI_CollectActRankDialog::runMoveCellLandingPhase(int place) {
    // Until now the plate has carried the old place, since the arriving items changed only its
    // score. This puts the present place on it.
    plateRow().SetData(LeaderboardRow::kLoose, m_selfData, false);
    auto* burst = m_moveRow->getChildByName<Skeleton>(kLanding);
    burst->onComplete([burst](const std::string&) { burst->setVisible(false); });
    showPlaying(burst, "animation");
    QHUtilities::playEffect("sound/v15/rankDone.mp3");
    m_moveRow->run(sequence(scaleTo(0.12f, 1), delay(1), call([=, this] {
                                // The glow goes out before the closing step, while the plate it
                                // hangs on is certain to be there.
                                toggleMoveActionCellGlow(false);
                                finishRankChangeAnim(place);
                            })));
}
