/*
 * Flies a chest in from a given point, opens it and lets a button collect its coins. init must
 * build the button and the reward before the box, since without a box addBox goes straight to
 * boxStartOpen, which uses both. Collecting pays, marks the chest as opened and reports it. Both
 * the collecting and the closing path end in StartExit, which tells the delegate.
 */
#include "game/UI/finish/UI_DailyGoalsReward.h"

#include "analytics/TAData.h"
#include "common/Kit.h"
#include "data/Coins.h"
#include "game/UI/finish/RewardParts.h"

using namespace reward_ui;

namespace {

constexpr std::array kChestCoins{50, 50, 80};

}  // namespace

bool UI_DailyGoalsReward::init(int kind, Vec2 startPoint, UI_DailyGoalsRewardDelegate* delegate, Vec2 flyTarget) {
    m_kind = kind;
    m_delegate = delegate;
    m_flyTarget = flyTarget;
    addModalBackdrop(this);

    auto* stage = add(Node::create(), {.at = point(0.5f, 0.48f)});
    auto* glow = stage->add(makeTurningGlow(kStarBoxGlow), {.at = Vec2{0, 80}});
    glow->setOpacity(0);
    glow->run(sequence(delay(2), fadeIn(0.3f)));

    m_doneButton = stage->add(makeRewardButton("button_done", [this] { toDoneMenuItem(); }), {.z = 6});
    m_doneButton->setPositionY(-160 - m_doneButton->height() / 2);
    m_doneButton->setVisible(false);
    addReward(stage);
    // The box becomes a child of the stage, so the start point is converted to the stage's space
    // first.
    addBox(stage, stage->toLocal(startPoint));

    QHUtilities::DoPopDialogAnim(this);
    playSoundAfter(this, 0.3f, "sound/bonus.mp3");
    return true;
}

// Kinds count from 1 and the array from 0: kind 3 reads index 2 and gives 80. A kind outside 1 to
// 3 gives 0, which addBox takes as no chest to open.
int UI_DailyGoalsReward::coins() const {
    return m_kind >= 1 && m_kind <= std::ssize(kChestCoins) ? kChestCoins[m_kind - 1] : 0;
}

void UI_DailyGoalsReward::addReward(Node* stage) {
    m_reward = stage->add(Node::create(), {.at = Vec2{-210, 0}, .z = 1, .scale = 0});
    if (coins() == 0) return;
    m_coinIcon = m_reward->add(Sprite::create("Icon/tub1.png"), {.at = Vec2{114, 220}, .scale = 2});
    m_reward
        ->add(QHUtilities::font_win_number(),
              {.at = m_coinIcon->getPosition() + Vec2{m_kind == 3 ? 160 : 145, 0}, .scale = 0.85f})
        ->setTextWithSpace(fmt::format("+{}", coins()), -12);
}

void UI_DailyGoalsReward::addBox(Node* stage, Vec2 from) {
    auto* box = coins() > 0 ? UI_Creator::createDailyBoxAnimation(1) : nullptr;
    // With no chest to open, the button must still lead out.
    if (!box) return boxStartOpen();
    stage->add(box, {.at = from, .scale = 0.1f});
    box->play(fmt::format("Box{}_A1", m_kind));
    const auto boxMoveFinish = [this, box] {
        box->play(fmt::format("Box{}_A3", m_kind));
        box->addAnimation(0, fmt::format("Box{}_A4", m_kind), false);
    };
    // The empty target is the stage's origin. The box arrives at full size after 0.7 s, and only
    // then plays its next two animations.
    box->run(sequence(easeIn(spawn(moveTo(0.7f, {}), scaleTo(0.7f, 1)), 2), call(boxMoveFinish)));
    whenBoxOpens(box, [this, box] { openChest(box); });
}

void UI_DailyGoalsReward::openChest(Node* box) {
    box->add(makeEndlessParticles(kBoxParticles), {.at = Vec2{0, 110}});
    boxStartOpen();
    if (m_delegate) m_delegate->DailyGoalsRewardOpenCall(m_kind);
}

void UI_DailyGoalsReward::boxStartOpen() {
    m_reward->setScale(1);
    m_doneButton->setVisible(true);
}

void UI_DailyGoalsReward::toDoneMenuItem() {
    // Disabled before anything is paid, so that a second tap cannot pay again.
    m_doneButton->setEnabled(false);
    playButtonSound();
    payCoins(coins(), coins_for::kDailyGoal);
    GameDataService::getGameInstance()->setDailyGoalsBoxOpened(m_kind, true);
    // The event counts chests from 0, so kind 1 is sent as 0.
    TAData::SendEventDailyTaskCollect(m_kind - 1, static_cast<long>(plinvo::Sta::getTimeSinceEpoch()));
    if (!m_coinIcon) return StartExit();
    flyCoins(coins(), m_coinIcon->worldPosition(), m_flyTarget);
    // Gives the coins 0.9 s to fly before the layer starts to close.
    run(sequence(delay(0.9f), call([this] { StartExit(); })));
}

void UI_DailyGoalsReward::toCloseMenuItem() {
    m_doneButton->setEnabled(false);
    playCloseSound();
    StartExit();
}

void UI_DailyGoalsReward::StartExit() {
    QHUtilities::DoCloseDialogAnim(this, [this] {
        // The exchange empties m_delegate, so the close call goes out once even if StartExit runs
        // twice.
        if (const auto delegate = std::exchange(m_delegate, nullptr)) delegate->DailyGoalsRewardCloseCall(m_kind);
    });
}
