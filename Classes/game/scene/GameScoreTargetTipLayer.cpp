/*
 * Shows a modal banner with a score on it, then, once its animation completes, leaves in a way
 * that depends on the two flags set at the start. A congratulation fades out and closes, an
 * announcement in a common stage reports at once, and another announcement sends its number flying
 * to the target position first. Whichever way it goes, the closing notice carries the value of
 * `announce`.
 */
#include "game/scene/GameScoreTargetTipLayer.h"

#include "common/Kit.h"
#include "game/model/GameModel.h"

bool GameScoreTargetTipLayer::init(int score, bool announce, Vec2 target) {
    const GameModel& model = *GameModel::getInstance();
    QHUtilities::playEffect("sound/number_goal.mp3");
    this->announce = announce;
    targetPos = target;
    commonStage = model.getIsCommonStage();
    add(QHUI::QHPopLayer::createBlocker(), {.name = "popLayer"});

    const std::string file = model.isPostCardActivity() ? "spines/spine_open2" : "spines/spine_open";
    // The banner is drawn for a width of 750, so a window 1125 wide shows it at scale 1.5.
    auto* banner = add(Skeleton::create(file + ".skel", file + ".atlas"),
                       {.at = winSize().point(0.5f, 0.6f), .scale = winSize().width / 750});
    // A banner without its files completes at once, before the layer has a parent.
    banner->onComplete([this](const std::string&) { run(call([this] { leave(); })); });
    banner->play("idle");
    banner->update(0);

    if (auto* slot = banner->getSlotNode("Target")) {
        // A common stage takes precedence over `announce`, so its title is the same either way.
        const char* key = commonStage ? "target_high_score" : announce ? "finish_targetscore" : "target_congtrats";
        auto* title = slot->add(UIResMgr::creatFontLabel(key, 44, 0, kWhite, {kBlack, 3}), {.at = Vec2{0, 10}});
        QHUtils::ScaleLabel(title, winSize().width * 0.9f);
    }
    if (auto* slot = banner->getSlotNode("829")) {
        targetLabel =
            slot->add(UIResMgr::creatStringLabel(std::to_string(score), 64, 0, {99, 35, 9}), {.name = "targetScore"});
    }
    return true;
}

void GameScoreTargetTipLayer::leave() {
    if (!announce) {
        // The 0.6 seconds are the sum of the 0.4 and 0.2 given to the vanish animation below.
        run(sequence(delay(0.6f), call([this] { close(); })));
        // Left hidden, not removed, or the delay above might never end.
        QHUtilities::DoVanishAnim(this, 0.4f, 0.2f, 1, false);
    } else if (commonStage) {
        // Observers hear of the closing before the fade begins. close() is not used here, as it
        // would remove the layer at once and cut the fade short.
        Notifications::post(GAME_SCORE_TARGET_TIP_LAYER_CLOSED, true);
        QHUtilities::DoVanishAnim(this, 0, 0.4f, 1, true);
    } else if (targetLabel) {
        flyScoreTarget();
        QHUtilities::DoVanishAnim(this, 0.2f, 0.4f, 1, true);
    } else {
        close();
    }
}

void GameScoreTargetTipLayer::flyScoreTarget() {
    // The number leaves the layer so that it does not vanish with it, and sits one step above it
    // in the same parent.
    QHUtils::ChangeParent(targetLabel, getParent(), getZ() + 1);
    // The reference keeps the layer alive until the number lands, even if the vanish animation has
    // already removed it.
    const auto land = [layer = Ref(this)] {
        layer->close();
        QHUtilities::playEffect("sound/number_goal2.mp3");
    };
    // The label now belongs to the parent, so the world target is converted to the parent's
    // coordinates.
    targetLabel->run(
        sequence(spawn(moveTo(0.4f, getParent()->toLocal(targetPos)), scaleTo(0.4f, 0.5f)), call(land), removeSelf()));
}

void GameScoreTargetTipLayer::close() {
    Notifications::post(GAME_SCORE_TARGET_TIP_LAYER_CLOSED, announce);
    removeFromParent();
}
