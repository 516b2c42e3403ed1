/*
 * Shows the seven bonus days and plays the opening of today's reward. After init has built the
 * frame and cells, a timer starts a chain in which each step triggers the next: the card shakes,
 * the reward swells, the tick is drawn and the reward dialog opens. If today is already claimed,
 * the chain does not start. Closing breaks the chain off, plays the closing animation and then
 * tells the delegate.
 */
#include "game/UI/daily/UI_DailyBonusDialog.h"

#include "common/Kit.h"
#include "game/UI/daily/bgShake.h"
#include "game/UI/finish/RewardParts.h"

using daily_bonus::kDays;
using daily_bonus::kRewards;

namespace {

constexpr float kRowStep = 255, kColumnStep = 222;

Sprite* bonusPicture(const std::string& name) { return Sprite::create("UI/dailybonus/" + name); }

Sprite* makeRewardIcon(int day) {
    // Days count from 1 but the rewards from 0, hence the shift by one here and wherever kRewards
    // or m_cells is indexed.
    if (kRewards[day - 1].id == kPropHint) return Sprite::create("Icon/tub8.png");
    return bonusPicture(day % 2 == 0 || day == kDays ? fmt::format("jinbi_{}.png", day) : "jinbi.png");
}

}  // namespace

bool UI_DailyBonusDialog::init(UI_DailyBonusDelegate* delegate, Vec2 coinTarget) {
    QHUtilities::playEffect("sound/popDialog.mp3");
    m_delegate = delegate;
    m_coinTarget = coinTarget;
    // Read once and kept, so the dialog stays with the same day even if midnight passes while it
    // is open.
    m_today = daily_bonus::getTimeStyle();
    addModalBackdrop(this);
    initBg();
    initDailyInfo();
    dispalyDailyRewardInfo();
    QHUtilities::DoPopDialogAnim(m_frame);
    return true;
}

void UI_DailyBonusDialog::onExit() {
    // The reward dialog is shown over the scene and may still be there when this one goes.
    // Clearing its delegate keeps it from calling back into a dead object.
    if (m_rewardDialog) m_rewardDialog->setDelagate(nullptr);
}

void UI_DailyBonusDialog::initBg() {
    m_frame = add(makeDialogFrame({.picture = UI_RES_DIALOG_MID, .size = {0, 960}}), {.z = 2});
    m_frame->add(makeCloseButton([this] { toCloseMenuItem(); }),
                 {.at = m_frame->topRight() + UI_POS_CLOSE_MID_DIFF, .z = 5});
    m_frame->add(makeTitle("dailybonus_DAILYBONUS", m_frame->width() * 0.4f),
                 {.at = m_frame->point(0.5f, 0.955f), .z = 2});
    m_frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME_1, {664, 832}),
                 {.at = m_frame->point(0.5f, 0.9f), .anchor = anchor::kTop});
    m_doneButton = m_frame->add(reward_ui::makeRewardButton("button_done", [this] { toDoneMenuItem(); }),
                                {.at = Vec2{m_frame->width() / 2, 60}});
    m_doneButton->setVisible(false);
}

void UI_DailyBonusDialog::initDailyInfo() {
    const Vec2 firstRow = m_frame->point(0.5f, 1) - Vec2{0, 250};
    for (int row = 0; row < 3; ++row)
        m_frame->add(bonusPicture("shengzi_heng.png"), {.at = firstRow + Vec2{0, kRowStep * (0.5f - row)}, .z = 1});
    for (int day = 1; day <= kDays; ++day) {
        // Three cards to a row, with the last day alone in the middle. Day 5 gets row 1 and column
        // 1, so it sits one row step below day 2; day 7 would fall into column 0 without the
        // special case.
        const int row = (day - 1) / 3, column = day == kDays ? 1 : (day - 1) % 3;
        m_cells.push_back(addCell(day, firstRow + Vec2{(column - 1) * kColumnStep, -row * kRowStep}));
    }
    // Needs the cells first, since its place is taken from the last card and converted through
    // world coordinates into the frame's own.
    m_frame->add(bonusPicture("jiangbei.png"),
                 {.at = m_frame->toLocal(m_cells.back().holder->toWorld({596, 165})), .z = 4});
}

UI_DailyBonusDialog::Cell UI_DailyBonusDialog::addCell(int day, Vec2 at) {
    const bool last = day == kDays;
    auto* card = m_frame->add(bonusPicture(last ? "dikuai7.png" : "dikuai.png"),
                              {.at = at, .z = 11 - day, .name = fmt::format("bonusDay{}", day)});
    card->add(bonusPicture("shengjie.png"), {.at = card->point(0.5f, 0.98f), .z = 1});

    auto* holder = card->add(bonusPicture(fmt::format("huikuang{}.png", last ? kDays : 1)), {.at = card->centre()});
    holder->setOpacity(0);
    auto* icon = holder->add(makeRewardIcon(day), {.at = holder->centre() + Vec2{0, 12}, .z = 3});
    holder->add(UIResMgr::creatLabel(fmt::format("x{}", kRewards[day - 1].count), 32, {191, 58, 32}),
                {.at = icon->getPosition() - Vec2{0, 90}});

    auto* cover = card->add(bonusPicture(last ? "zhezhao_7.png" : "zhezhao.png"),
                            {.at = card->centre() + Vec2{0, last ? 0 : 5}, .z = 29});
    auto* tick = card->add(ProgressBar::create("UI/dailybonus/dui.png"), {.at = card->centre() + Vec2{0, 12}, .z = 30});
    return {card, holder, icon, cover, tick};
}

void UI_DailyBonusDialog::dispalyDailyRewardInfo() {
    for (int day = 1; day <= kDays; ++day) {
        // On an unclaimed day 4, days 1 to 3 are ticked and covered. Once day 4 is claimed, it is
        // too.
        const bool done = day < m_today.day || (day == m_today.day && m_today.claimed);
        m_cells[day - 1].tick->setPercentage(done ? 100 : 0);
        m_cells[day - 1].cover->setVisible(done);
    }
    // The timer is named and belongs to the dialog, so close can cancel it before the animation
    // begins.
    timers().once("showCurrentDayInfo", 1, [this] { showCurrentDayInfo(); });
}

void UI_DailyBonusDialog::showCurrentDayInfo() {
    if (!m_today.claimed) startShake();
}

void UI_DailyBonusDialog::startShake() {
    todaysCell().card->run(sequence(bgShake::create(0.4f), call([this] { shakeFinish(); })));
}

void UI_DailyBonusDialog::shakeFinish() {
    timers().once("toolDisplayAniamtion", 0.3f, [this] { toolDisplayAniamtion(); });
}

void UI_DailyBonusDialog::toolDisplayAniamtion() {
    QHUtilities::playEffect("sound/bonus.mp3");
    todaysCell().holder->run(sequence(scaleTo(0.3f, 1.3f), scaleTo(0.3f, 1), call([this] { duiGouAniamtion(); })));
}

// The tick starts at 0 percent for an unclaimed day and is drawn by filling it up to 100.
void UI_DailyBonusDialog::duiGouAniamtion() {
    todaysCell().tick->run(sequence(progressTo(0.3f, 100), call([this] { duiAnimationFinish(); })));
}

void UI_DailyBonusDialog::duiAnimationFinish() {
    todaysCell().cover->setVisible(true);
    const BrProp reward = kRewards[m_today.day - 1];
    m_rewardDialog = UI_Creator::createDailyBonusReward(reward.id, reward.count, m_today.day,
                                                        todaysCell().icon->worldPosition(), {}, m_coinTarget);
    m_rewardDialog->setDelagate(this);
    showOverScene(m_rewardDialog);
}

void UI_DailyBonusDialog::startGuide() {
    // The shade is a child of the frame, so the world origin is converted to make it start at the
    // corner of the screen.
    QHUtilities::addColorPopLayer(m_frame, 180, 10)->setPosition(m_frame->toLocal({}));
    m_doneButton->setZ(11);
    QHUtilities::addfingerTip(m_doneButton, m_doneButton->centre(), 1);
}

void UI_DailyBonusDialog::toCloseMenuItem() {
    playCloseSound();
    close();
}

void UI_DailyBonusDialog::toDoneMenuItem() {
    playButtonSound();
    close();
}

void UI_DailyBonusDialog::close() {
    // Both buttons lead here. The flag lets only the first call through, so the closing animation
    // and the delegate's call cannot happen twice.
    if (std::exchange(m_closing, true)) return;
    // Left running, today's animation would go on to open the reward dialog.
    timers().cancelAll();
    // Cancelling the timers is not enough, because the steps between them are actions on these
    // three nodes, and their final calls would carry the chain on.
    if (!m_today.claimed)
        for (Node* node : std::initializer_list<Node*>{todaysCell().card, todaysCell().holder, todaysCell().tick})
            node->stopAllActions();
    QHUtilities::DoCloseDialogAnim(this, [this] { ExitFinishCall(); });
}

void UI_DailyBonusDialog::ExitFinishCall() {
    // Reached only when the closing animation has ended. The delegate is optional.
    if (m_delegate) m_delegate->RemoveDailyBonusCall();
}
