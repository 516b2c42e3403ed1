// What the daily spin shows.
#include "commerce/AdMgr.h"
#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "game/UI/daily/DailySpin.h"
#include "game/UI/daily/UI_DailySpinDialog.h"
#include "game/UI/finish/RewardParts.h"
#include "game/events/ActivityManager.h"
#include "rules/Player.h"

using namespace daily_spin;
using rules::player;

namespace {

// The close button and the countdown are offset from this point as well, so changing it moves all
// three.
constexpr Vec2 kTitlePlace{0, 5};

// The cells stand a little more than a sixth of a turn apart; their lights are set back onto the painted segments.
constexpr float kCellPitch = 60.77f;
// The x is measured inside a cell's node, which is 100 wide, so 50 is its middle. The rotation
// comes on top of the cell's own.
struct LightPlace {
    float x, rotation;
};
// The lights make up for the drift of the pitch: cell 5 stands at 5 * 60.77 = 303.85 degrees
// instead of 300, and its light is moved 5 to the left and turned back by 5 degrees.
constexpr LightPlace kLightPlaces[kCellCount] = {{50, 0}, {50, -2}, {45, -4}, {43, -3}, {45, -4}, {45, -5}};

}  // namespace

UI_DailySpinDialog::~UI_DailySpinDialog() {
    if (instance == this) instance = nullptr;
}

std::string UI_DailySpinDialog::prizePicture(int cell) { return fmt::format("UI/dailySpin/{}.png", kCells[cell].icon); }

// The rotation that brings a cell under the pointer: the wheel completes the turn that the cell's
// own place has begun. Cell 0 gives 360, cell 1 gives 300 and cell 5 gives 60, so the result is
// never 0.
float UI_DailySpinDialog::angleOf(int cell) { return (kCellCount - cell) * 60.0f; }

// The order of the parts matters. The spin button is placed by the size of the wheel's base, and
// the reward panel is added last so that it lies over the rest. Only when all of them exist may
// checkReissueReward start a turn, since that hides and moves most of them.
bool UI_DailySpinDialog::init(bool automatic) {
    m_automatic = automatic;
    QHUtilities::playEffect("sound/popDialog.mp3");
    AdMgr::hasRewardedVideoOnly(true);
    addModalBackdrop(this);

    auto* fan =
        add(Skeleton::create("spines/spin/spine_shanzi.skel", "spines/spin/spine_shanzi.atlas"), {.at = centre()});
    fan->play("open");
    // Queued behind "open" on the same track, so the fan unfolds once and then idles in a loop.
    fan->addAnimation(0, "idle", true);
    Node *titleSlot = fan->getSlotNode("zi"), *wheelSlot = fan->getSlotNode("di");
    // If the skeleton has no such slot, the title goes on a plain node 450 above the fan's origin,
    // and the wheel below goes straight onto the fan.
    addTitle(titleSlot ? titleSlot : fan->add(Node::create(), {.at = Vec2{0, 450}}));
    addWheel(wheelSlot ? wheelSlot : fan);
    addSpinButton();
    addRewardPanel();

    player().setIsOpenedDailySpin(true);
    const int lastPrize = player().getCurSpinRewardGridIdx();
    // The wheel rests where the last turn left it. Without a valid last prize it stands at 300,
    // which is the angle of cell 1.
    m_wheel->setRotation(isCell(lastPrize) ? angleOf(lastPrize) : 300);
    refreshSpinBtnInfo();
    checkReissueReward();
    QHUtilities::showTransparentMask(0.6f);
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_DailySpinDialog::addTitle(Node* slot) {
    // The picture is loaded only to be measured; the title may take up 60% of its width.
    const float room = Sprite::create("UI/dailySpin/biaoti.png")->width() * 0.6f;
    slot->add(UIResMgr::creatLabel("turntableTitle", 62, {255, 248, 191}, room), {.at = kTitlePlace})
        ->setOutline({121, 4, 9}, 2);
    m_closeButton = slot->add(Button::create("UI/dailySpin/guanbi.png", [this] { toCloseMenuItem(); }),
                              {.at = kTitlePlace + Vec2{330, -50}, .name = "close"});
    // addCountdown is also what schedules update, so without the countdown the dialog does not
    // close itself when the time runs out.
    if (QHUtilities::IsABTestV16_C()) addCountdown(slot);
}

void UI_DailySpinDialog::addCountdown(Node* slot) {
    m_secondsLeft = static_cast<int>(QHUtilities::getDailySpinLeftTime());
    auto* badge = slot->add(Sprite::create("UI/dailySpin/timeBg.png"), {.at = kTitlePlace + Vec2{20, -80}});
    badge->add(Sprite::create("UI/iapnewshop/clock.png"), {.at = Vec2{30, badge->height() / 2}});
    m_countdown = badge->add(UIResMgr::creatLabel(ActivityManager::GetActivityTimeString(m_secondsLeft), 30,
                                                  {243, 209, 139}, badge->width() - 120),
                             {.at = badge->centre() - Vec2{5, 0}, .name = "countdown"});
    scheduleUpdate();
}

// Only m_wheel turns, and the cells are its children. The rim, the pointer and its hub belong to
// the base, so they stand still and are drawn over the wheel.
void UI_DailySpinDialog::addWheel(Node* slot) {
    m_base = slot->add(Sprite::create("UI/dailySpin/spinDi.png"));
    m_wheel = m_base->add(Sprite::create("UI/dailySpin/spinInner.png"), {.at = m_base->centre(), .name = "wheel"});
    m_base->add(Sprite::create("UI/dailySpin/waikuang.png"), {.at = m_base->centre()});
    for (int cell = 0; cell < kCellCount; ++cell) addGrid(cell);
    m_base->add(Sprite::create("UI/dailySpin/zhizhen.png"),
                {.at = m_base->centre() + Vec2{0, 25}, .anchor = anchor::kBottom});
    m_base->add(Sprite::create("UI/dailySpin/zhizhenYuan.png"), {.at = m_base->centre()});
}

void UI_DailySpinDialog::addGrid(int cell) {
    // The node's foot is pinned to the wheel's centre, so rotating it swings the whole cell around
    // the hub. With a height of 230 the picture sits 207 from the hub and the amount 115.
    auto* grid = m_wheel->add(
        Node::create(), {.at = m_wheel->centre(), .anchor = anchor::kBottom, .name = fmt::format("grid{}", cell)});
    grid->setContentSize({100, 230});
    grid->setRotation(cell * kCellPitch);
    grid->add(Sprite::create(prizePicture(cell)), {.at = grid->point(0.5f, 0.9f), .name = "Image"});
    grid->add(UIResMgr::creatLabel(fmt::format("x{}", kCells[cell].amount), 37, kWhite, 80), {.at = grid->centre()})
        ->setOutline(kBlack.withAlpha(120), 2);

    auto* light = grid->add(Skeleton::create("spines/spin/huojiang.skel", "spines/spin/huojiang.atlas"),
                            {.at = Vec2{kLightPlaces[cell].x, 155}, .name = "LightSpine"});
    light->setRotation(kLightPlaces[cell].rotation);
    // Pushed in cell order, because highlightGrid uses the cell number as the index.
    m_lights.push_back(light);
}

void UI_DailySpinDialog::addSpinButton() {
    // Placed 130 below the lower edge of the wheel's base, so addWheel must have run.
    m_spinButton = add(Button::create("UI/dailySpin/spinBtn.png", [this] { OnClickSpin(); }),
                       {.at = centre() - Vec2{0, m_base->height() / 2 + 130}, .name = "spin"});
    const Size box = m_spinButton->getContentSize() * 0.8f;
    m_spinLabel = m_spinButton->add(UIResMgr::creatLabel("Spin", 44, {115, 54, 30}, box.width, box.height),
                                    {.at = m_spinButton->centre() + Vec2{0, 10}});
    m_spinLabel->setShadow({236, 186, 125}, {2, -2});
    m_videoIcon = addVideoMark(m_spinButton, {20, 10});
}

void UI_DailySpinDialog::addRewardPanel() {
    m_rewardPanel = QHUtilities::AddSemiBlackBg(this);
    m_rewardPanel->setVisible(false);
    m_rewardPanel->add(reward_ui::makeTurningGlow(reward_ui::kStarBoxGlow), {.at = centre()});
    // The text and the prize picture below are placeholders; payReward and displayRewardAndGet put
    // in the real ones before they are seen.
    m_amount = m_rewardPanel->add(UIResMgr::creatLabel("100", 72, kWhite, width() * 0.8f),
                                  {.at = point(0.5f, 0.4f), .name = "amount"});
    m_amount->setOutline(kBlack, 2);
    m_amount->setVisible(false);
    m_prizeIcon =
        m_rewardPanel->add(Sprite::create("UI/dailySpin/jinbi2.png"), {.at = point(0.5f, 0.6f), .name = "prize"});

    m_coinBar = m_rewardPanel->add(Sprite::create("UI/start/jb_ditiao.png"), {.anchor = anchor::kTop});
    // The bar is centred at 90% of the width unless that would bring it closer than 10 to the
    // right edge. On a width of 750 a bar 200 wide goes to 640 rather than 675.
    m_coinBar->setPosition(std::min(width() * 0.9f, width() - m_coinBar->width() / 2 - 10),
                           height() - QHUtilities::GetSafeHeightTop() - 50);
    m_coinIcon = m_coinBar->add(Sprite::create("UI/common/jb.png"), {.at = m_coinBar->point(0.1f, 0.5f), .z = 2});
    m_balance = m_coinBar->add(UIResMgr::creatFontLabel("", 38, 0, kWhite, {{0, 42, 25}, 2}, Shadow{.offset = {0, -1}}),
                               {.at = m_coinIcon->getPosition() + Vec2{95, 0}, .name = "balance"});
    // Sets m_shownBalance to the balance before any turn is paid, which is the number that the
    // later count-up starts from.
    refreshTopCoinNum(false);
    m_coinBar->setVisible(false);
}

// The first turn of the day is free, the following ones cost a video, and at kTurnsPerDay the
// button is disabled and turned grey. It reads the stored number of turns, so it has to be called
// again after each new turn.
void UI_DailySpinDialog::refreshSpinBtnInfo() {
    const int turns = player().getDailySpinTimes();
    const bool free = turns <= 0, spent = turns >= kTurnsPerDay;
    const char* key = free ? "turntableGo1" : spent ? "turntableGo3" : "turntableGo2";
    m_spinLabel->setText(localized(key, kTurnsPerDay - turns));
    m_spinLabel->setKey(key);
    if (m_videoIcon) m_videoIcon->setVisible(!free && !spent);
    m_spinButton->setEnabled(!spent);
    if (!spent) return;
    QHUtils::SpriteSetGray(m_spinButton->getBackground());
    m_spinLabel->removeShadow();
}

// Counts the shown number up to the balance within half a second, in at most 11 steps. Without
// animation, or when nothing was gained, the balance is shown at once.
void UI_DailySpinDialog::refreshTopCoinNum(bool animate) {
    constexpr int kMostSteps = 11;
    const auto showBalance = [this](int coins) {
        m_shownBalance = coins;
        m_balance->setText(std::to_string(coins));
        QHUtils::ScaleLabel(m_balance, 94);
    };
    const int balance = player().getCurrentCoins(), gain = balance - m_shownBalance;
    if (!animate || gain <= 0) return showBalance(balance);

    const int steps = std::min(gain, kMostSteps);
    std::vector<Action> count;
    for (int step = 1; step <= steps; ++step) {
        // The division drops the remainder, so the last step takes the balance itself. From 100 to
        // 150 the 11 steps show 104, 108 and so on up to 140, then 150. All values are worked out
        // before the first step runs, so it does not matter that showBalance changes
        // m_shownBalance.
        const int coins = step == steps ? balance : m_shownBalance + step * (gain / steps);
        count.push_back(sequence(delay(0.5f / steps), call([=] { showBalance(coins); })));
    }
    run(sequence(count));
}
