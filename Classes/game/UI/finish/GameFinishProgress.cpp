// The bar under the level-end screen's board: stars towards the star box, or levels towards the next postcard.
#include "game/UI/finish/UI_GameFinishLayer.h"

#include "app/UITaskStarMove.h"
#include "common/Kit.h"
#include "game/UI/finish/RewardParts.h"
#include "game/UI/finish/StarBar.h"
#include "game/UI/hall/HallParts.h"
#include "game/events/ActivityManager.h"
#include "game/model/GameModel.h"

using namespace reward_ui;

namespace {

// Groups count from 0, and their rewards take turns: levels 1 to 7 end in the first postcard, 8 to
// 14 in a gift, 15 to 21 in the second postcard.
constexpr int kLevelsInGroup = 7;
constexpr float kBarBelowBoard = 70;
constexpr char kFillPicture[] = "finish/jindutiao1.png";
constexpr char kStarPicture[] = "finish/starIcon.png";

Sprite* makeGift() {
    auto* gift = Sprite::create(kGiftPicture);
    gift->add(Sprite::create("UI/activity/reward/tishi.png"), {.at = Vec2{50, gift->height() - 50}});
    return gift;
}

// Every second group of levels ends in a postcard, and an event has four.
Sprite* makePostcard(int group) {
    auto* frame = Sprite::create("UI/activity/postcard/card_boarder.png");
    // Postcards belong to the even groups: group 0 gives picture 1, group 2 gives picture 2, and
    // from group 6 on it stays at 4. If the file is missing, the frame is shown empty.
    const std::string picture = fmt::format("UI/activity/res_new/{}/bg{}.png", ActivityManager::instance()->getResId(),
                                            std::min(group / 2 + 1, 4));
    if (Files::exists(picture)) frame->add(Sprite::create(picture), {.at = frame->centre() + Vec2{0, 3}});
    return frame;
}

}  // namespace

// The level bar needs both an event game and the test's B branch; every other game gets the star
// bar.
void UI_GameFinishLayer::startProgress() {
    const bool isPostcardLevel = GameModel::getInstance()->isPostCardActivity() && QHUtilities::IsABTestV3_B();
    isPostcardLevel ? createActivityLevelProgress() : createStarProgress();
}

void UI_GameFinishLayer::createStarProgress() {
    // These three values must be set before the bar is created, because `StarBar::init` reads
    // them. With 4 stars saved the count becomes 5 with one on its way, so the bar opens at 4 and
    // has one star left to fill.
    UITaskStarMove::bCollectStar = true;
    GameDataService::getGameInstance()->setStarPreNum(StarBar::savedStars() + 1);
    UITaskStarMove::collectStarNum = 1;

    auto* bar = m_starBar = add(StarBar::create({.track = "finish/jindutiao.png", .fill = kFillPicture}),
                                {.at = Vec2{width() / 2 - 20, m_boardBox.y - kBarBelowBoard}, .z = 1});
    bar->add(Sprite::create(kStarPicture), {.at = Vec2{0, bar->height() * 0.55f}});
    bar->add(Sprite::create("finish/baoxiang.png"), {.at = bar->point(1, 0.5f)});
    m_flyingStar = bar->add(Sprite::create(kStarPicture), {.at = Vec2{bar->width() / 2, 150}, .z = 10});
    m_flyingStar->setVisible(false);

    // At least 1 keeps the division below valid, and at most `needed` keeps the bar within 100
    // percent. For 5 of 10 stars, the last step from 40 to 50 percent takes 0.1 seconds.
    const int needed = QHUtilities::getOpenBoxFullStar(), stars = std::clamp(StarBar::savedStars(), 1, needed);
    bar->showCount(stars, needed);
    bar->fill()->run(
        sequence(progressTo(0.5f / stars, 100.0f * stars / needed), call([this] { StarProgressMoveEnd(); })));
}

// Does nothing when there is no flying star, as with the level bar, which does not make one.
void UI_GameFinishLayer::starMove(Vec2 start, Vec2 middle, Vec2 end) {
    if (m_flyingStar) m_starBar->flyStarIn(m_flyingStar, {start, middle, end}, [this] { StarProgressMoveEnd(); });
}

// The star counts as landed from here on, so a star bar made later shows the full saved count. A
// full count opens the star box, which calls `StartBoxCloseCall` when it closes; otherwise that is
// called directly.
void UI_GameFinishLayer::StarProgressMoveEnd() {
    StarBar::endCollecting();
    m_starBoxOpened = StarBar::savedStars() >= QHUtilities::getOpenBoxFullStar();
    m_starBoxOpened ? showOverScene(UI_Creator::createStarBoxDialog(this, true)) : StartBoxCloseCall();
}

void UI_GameFinishLayer::StartBoxCloseCall() {
    // The star box also calls this when it goes down with the scene.
    if (!isOnStage() || Director::shared().isChangingScene()) return;
    m_statisticsButton->setEnabled(true);
    // The saved count may have changed while the box was open, so it is read again and shown
    // without animation.
    if (m_starBoxOpened) {
        const int stars = StarBar::savedStars(), needed = QHUtilities::getOpenBoxFullStar();
        m_starBar->fill()->setPercentage(100.0f * stars / needed);
        m_starBar->showCount(stars, needed);
    }
    if (QHUtilities::IsABTestV6_D() && QHUtilities::canPopRateInFinish_V6D()) {
        // The rating dialog comes on top and does not hold up the rest: the buttons are shown in
        // either case.
        QHUtilities::showTransparentMask(0.3f);
        GameDataService::getGameInstance()->setRateUsIsTriggerInGame(true);
        showOverScene(UI_Creator::createRateDialog(nullptr, false));
    }
    showButtons();
}

void UI_GameFinishLayer::createActivityLevelProgress() {
    // The group is taken from the levels passed before this one, so that a group's last level
    // still belongs to it. Level 7 has 6 passed and stays in group 0; level 10 has 9 passed and
    // falls in group 1, which ends at 14.
    const int level = GameModel::getInstance()->getActivityLevelId(), passed = level - 1;
    const int group = passed / kLevelsInGroup, lastOfGroup = (group + 1) * kLevelsInGroup;
    const bool endsInGift = group % 2 == 1;
    // How far the reward sticks out beyond the bar's right end. The bar is moved left by as much
    // to make room for it.
    const float overhang = endsInGift ? 50 : 56;

    auto* bar = add(Sprite::create(kAssetRoot + "v3/jindutiao_1.png"),
                    {.at = Vec2{width() / 2 - overhang, m_boardBox.y - kBarBelowBoard}, .z = 1});
    auto* fill = bar->add(ProgressBar::create(kFillPicture), {.at = bar->centre()});
    fill->setPercentage(100.0f * passed / lastOfGroup);
    bar->add(endsInGift ? makeGift() : makePostcard(group),
             {.at = bar->point(1, 0.5f) + Vec2{overhang, 0}, .z = 2, .scale = endsInGift ? 0.5f : 0.3f});

    const auto addCount = [=](int levels) {
        auto* label = RichLabel::createFontLabel(localized("progressTitle", levels, lastOfGroup), 32, 0, kHeaderColor);
        QHUtils::ScaleLabel(label, bar->width() - overhang);
        return bar->add(label, {.at = bar->centre() + Vec2{overhang / 2, 42}, .z = 5, .name = "levelCount"});
    };
    auto* count = addCount(passed);
    // A lost level leaves the bar at the levels already passed and goes on without animation.
    if (!m_isWin) return onActivityLevelEnd();

    m_groupCompleted = level == lastOfGroup;
    // Captures by value because it runs half a second later, when this function's locals are gone.
    // The old label is replaced, since the new text has to be fitted to the bar again.
    const auto countLevel = [=] {
        count->removeFromParent();
        addCount(level);
    };
    // For level 10 the bar moves from 9/14 to 10/14, about 64 to 71 percent, and the count changes
    // just as it starts to move.
    fill->run(sequence(delay(0.5f), call(countLevel), progressTo(0.5f, 100.0f * level / lastOfGroup), delay(0.3f),
                       call([this] { onActivityLevelEnd(); })));
}

// A finished group leaves for the hall instead of showing the buttons. The reward is asked for
// only if the event that the game belonged to is still the current one; otherwise the hall opens
// in its plain form.
void UI_GameFinishLayer::onActivityLevelEnd() {
    if (!m_groupCompleted) return showButtons();
    const bool eventStillRuns = GameModel::getInstance()->getActivityId() == ActivityManager::instance()->getID();
    UI_Creator::createHallScene(
        eventStillRuns ? HallEntry{.tab = hall::kPostcardTab, .postcardShowReward = true, .postcardEndToHall = true}
                       : HallEntry{});
}
