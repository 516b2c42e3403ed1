// The small entries at the start page's edges: the timed offer, the daily spin and the collection contest.
#include "app/UITaskPromotionBuy.h"
#include "common/Kit.h"
#include "game/UI/daily/UI_DailySpinDialog.h"
#include "game/UI/events/UI_CollectActOpenDialog.h"
#include "game/UI/events/UI_CollectActRankDialog.h"
#include "game/UI/events/UI_CollectActRewardDialog.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/UI_HallPageStart.h"
#include "game/UI/shop/UI_NewBundleBuyDialog.h"
#include "game/UI/shop/UI_PromotionBuyDialog.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/EventCalendar.h"
#include "rules/Player.h"

namespace {

constexpr float kEdge = 10;

// The atlas path comes from the skeleton path by swapping whatever follows the last dot, so
// "spines/spin/zhuanpan_tb.skel" gives "spines/spin/zhuanpan_tb.atlas". Both files must therefore
// share a folder and a base name.
Skeleton* addIcon(Button* button, const std::string& skeleton, const std::string& animation, float scale = 1) {
    const std::string atlas = skeleton.substr(0, skeleton.rfind('.')) + ".atlas";
    auto* icon = button->add(Skeleton::create(skeleton, atlas, scale), {.at = button->centre()});
    icon->loop(animation);
    icon->update(0);
    return icon;
}

// `at` is measured from the middle of the button's foot.
Label* addCaptionBar(Button* button, Vec2 at, const std::string& key, float width) {
    auto* bar = button->add(Sprite::create("UI/hall/new/btn_heng2.png"), {.at = button->point(0.5f, 0) + at, .z = 1});
    return bar->add(UIResMgr::creatLabel(key, 28, {255, 228, 162}, width), {.at = bar->centre() + Vec2{0, 6}});
}

// Asks about the current contest only, so having joined an earlier one does not count.
bool hasJoinedContest() {
    const auto* contest = CollectActConfigManager::instance();
    return contest->isJoinedCollectAct(contest->getCurCollectActId());
}

// Folds over the listed dialog types and stops at the first hit. A dialog counts only while its
// instance is set and has a parent, so one that is built but not attached does not.
template <class... Dialogs>
bool isAnyOnScreen() {
    return (... || (Dialogs::instance && Dialogs::instance->getParent()));
}

}  // namespace

// Writes the holder to `base` and returns the button inside it. Icons and captions go on the
// button, so moving or hiding `base` carries the whole entry. Each entry starts at the middle of
// the right edge, and callers shift it afterwards.
Button* UI_HallPageStart::addSideEntry(Sprite*& base, std::string_view name, Callback open) {
    base = add(hall::makeHolder("UI/hall/new/btn_di_small.png"),
               {.at = Vec2{width() - kEdge, height() / 2}, .z = 5, .anchor = anchor::kRight, .name = name});
    return base->add(hall::makeHitArea("UI/hall/new/icon_libao.png", std::move(open)), {.at = base->centre()});
}

void UI_HallPageStart::addOfferEntry() {
    // Read once and kept, so that the icon, the position and the dialog opened later agree even if
    // the answer changes while the page lives.
    m_isNewBundle = QHUtilities::canShowNewBundle(false);
    auto* button = addSideEntry(m_promotionBase, "offerEntry", [this] { toPromotionCallBack(); });
    Vec2 clockAt{0, 5};
    if (QHUtilities::IsABTestV1_C()) {
        m_isNewBundle ? addIcon(button, "spines/pobing_icon.json", "idle")
                      : addIcon(button, "spines/v1/spine_xzzs.json", "xz", 0.5f);
        const Vec2 barAt = m_isNewBundle ? Vec2{10, 30} : Vec2{0, -10};
        addCaptionBar(button, barAt, "start_onsale", 110);
        // The clock hangs 25 below the caption bar: {10, 30} puts it at {10, 5}, and {0, -10} at
        // {0, -35}. Without a bar it stays at {0, 5}.
        clockAt = barAt - Vec2{0, 25};
    } else {
        button->getBackground()->setVisible(true);
    }
    auto* clock =
        button->add(Sprite::create("UI/hall/new/clockBg.png"), {.at = button->point(0.5f, 0) + clockAt, .z = 1});
    m_promotionTimeLabel = clock->add(UIResMgr::creatTTFLabel("", 20, {255, 168, 75}, 100, 0, true, {black_color, 2}),
                                      {.at = clock->centre(), .name = "clock"});
    // Must follow the creation of the label, which starts empty and gets its text here.
    refreshOffer();

    // The right edge belongs to the daily spin, where there is one.
    if (!QHUtilities::IsABTestV3_E()) return;
    // The anchor changes along with the position, so that the entry's left side, not its right,
    // sits 10 from the page's left edge.
    m_promotionBase->setAnchor(anchor::kLeft);
    m_promotionBase->setPosition(kEdge, height() / 2 - (m_isNewBundle ? 50 : 0));
}

// The offer timer repeats this every 3 seconds, so an expired offer can stay up for about that
// long. At zero or below, the entry is hidden and its label keeps the old text, unseen.
void UI_HallPageStart::refreshOffer() {
    const auto seconds = static_cast<long>(UITaskPromotionBuy::GetTaskLastTime());
    m_promotionBase->setVisible(seconds > 0);
    if (seconds > 0) m_promotionTimeLabel->setText(EventCalendar::GetActivityTimeString(seconds));
}

void UI_HallPageStart::toPromotionCallBack() const {
    playButtonSound();
    if (m_isNewBundle) return showOverScene(UI_NewBundleBuyDialog::create({}, false, nullptr));
    showOverScene(UI_PromotionBuyDialog::create({}, false, nullptr));
}

void UI_HallPageStart::addSpinEntry() {
    auto* button = addSideEntry(m_spinBase, "spinEntry", toDailySpinCallBack);
    addIcon(button, "spines/spin/zhuanpan_tb.skel", "idle");
    addCaptionBar(button, {0, -10}, "daily_reward_tittle", 110);
    m_spinRedDot = hall::addRedDot(button);
    refreshSpinRedDot();
    // With a trigger time recorded under this test, the time left decides whether the entry shows;
    // otherwise the unlock state does.
    const bool hasWindow = m_isV16C && rules::player().getDailySpinTriggerTime() > 0;
    m_spinBase->setVisible(hasWindow ? QHUtilities::getDailySpinLeftTime() > 0 : QHUtilities::isDailySpinUnlock());
}

void UI_HallPageStart::refreshDailySpinVisible() {
    // The page has a spin entry only under one test, and this method is public, so the holder may
    // be null.
    if (m_spinBase) m_spinBase->setVisible(QHUtilities::isDailySpinUnlock() && QHUtilities::getDailySpinLeftTime() > 0);
}

void UI_HallPageStart::refreshSpinRedDot() {
    if (m_spinRedDot) m_spinRedDot->setVisible(QHUtilities::canShowDailySpinRedDot());
}

void UI_HallPageStart::toDailySpinCallBack() {
    playButtonSound();
    QHUtilities::showTransparentMask(0.5f);
    showOverScene(UI_DailySpinDialog::create(false));
}

void UI_HallPageStart::addContestEntry() {
    auto* contest = CollectActConfigManager::instance();
    m_collectActEnabled = QHUtilities::IsABTestV15_C();
    if (m_collectActEnabled) {
        contest->init();
        // Gives tickContest a true starting state. Left at false, a contest that ended before the
        // first tick would not be noticed as ending.
        m_collectActRunning = contest->isCollectActRuning();
    }
    auto* button = addSideEntry(m_collectBase, "contestEntry", toCollectActCallBack);
    // Only refreshFunctionButton shows the entry again, and it is reached only when the contest is
    // enabled. Otherwise the entry is built but stays hidden.
    m_collectBase->setVisible(false);
    m_collectSpine = addIcon(button, "spines/v15/collect/yaoshi_icon.json", contest->getCollectActThemeIdleName());
    m_collectTimeLabel = addCaptionBar(button, {0, 25}, "0", 100);
    m_collectRankBg = button->add(hall::makeHolder("UI/activity/collectAct/open/paiming.png"),
                                  {.at = button->point(0.7f, 0.5f) - Vec2{0, 2}});
    m_collectRankLabel =
        m_collectRankBg->add(UIResMgr::creatTTFLabel("#0", 28, {255, 245, 93}, 60, 0, true, {black_color, 2}),
                             {.at = m_collectRankBg->centre() + Vec2{0, 4}});
    hall::addRedDot(button);
    refreshCollectActTime();
    // Comes last because it needs the rank label and the skeleton, and because it ends by placing
    // the spin and contest entries together.
    refreshCollectActInfo();
}

void UI_HallPageStart::refreshCollectActInfo() {
    if (!m_collectActEnabled) return;
    const auto* contest = CollectActConfigManager::instance();
    // The rank label is a child of this background, so its text can be set below even for a player
    // who has not joined: it is hidden too.
    m_collectRankBg->setVisible(hasJoinedContest());
    m_collectRankLabel->setText(fmt::format("#{}", contest->getSelfRank()));
    m_collectSpine->loop(contest->getCollectActThemeIdleName());
    refreshFunctionButton();
}

void UI_HallPageStart::refreshCollectActTime() {
    if (!m_collectActEnabled) return;
    const auto seconds = static_cast<long>(CollectActConfigManager::instance()->getCollectActLeftTime());
    if (seconds > 0) m_collectTimeLabel->setText(CollectActConfigManager::getCollectActTimeString(seconds));
}

// Shares the right edge between two entries. Alone, either sits at mid-height; together, the spin
// drops 70 and the contest rises 90. On a page 1000 high that is 430 and 590. Both holders must
// exist, so addSpinEntry has to run before addContestEntry.
void UI_HallPageStart::refreshFunctionButton() {
    const bool contest = CollectActConfigManager::instance()->isCollectActRuning(),
               spin = QHUtilities::isDailySpinUnlock();
    m_spinBase->setVisible(spin);
    m_spinBase->setPositionY(height() / 2 - (contest ? 70 : 0));
    m_collectBase->setVisible(contest);
    m_collectBase->setPositionY(height() / 2 + (spin ? 90 : 0));
}

// Runs once a second and compares the state before and after, so the end of a contest is seen on a
// single tick. The entries are rearranged before the notice goes out. If one of the listed dialogs
// is up on that tick, no notice is posted.
void UI_HallPageStart::tickContest() {
    const bool wasRunning =
        std::exchange(m_collectActRunning, CollectActConfigManager::instance()->isCollectActRuning());
    if (m_collectActRunning) refreshCollectActTime();
    refreshFunctionButton();
    if (wasRunning && !m_collectActRunning &&
        !isAnyOnScreen<UI_CollectActRewardDialog, UI_DailySpinDialog, UI_CollectActRankDialog,
                       UI_CollectActOpenDialog>()) {
        Notifications::post("EVENT_PROCESS_HALL_NEXT_POP");
    }
}

void UI_HallPageStart::toCollectActCallBack() {
    playButtonSound();
    QHUtilities::showTransparentMask(0.5f);
    // Membership is checked at the press, so a player who joined after the page was built goes
    // straight to the ranking.
    if (hasJoinedContest()) return showOverScene(UI_CollectActRankDialog::create(E_CollectActOpenType::FromHall));
    showOverScene(UI_CollectActOpenDialog::create(1));
}
