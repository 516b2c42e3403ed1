// The level-end screen of a game that had a goal: a score to reach, cards to gather or a puzzle to clear.
#include "game/UI/finish/UI_GameFinishLayer.h"

#include "common/Kit.h"
#include "game/UI/finish/RewardParts.h"
#include "game/board/NumberCube.h"
#include "game/model/GameModel.h"

namespace {

// The cards are shown at this scale. Their badges are children and would shrink too, so they are
// divided by it to keep their intended size.
constexpr float kCardScale = 0.65f;

// The badge shows how many cards are missing, so 5 of 8 reads 3, or a tick once the target is met.
// The card starts hidden and is shown by `revealCollectResult`.
Node* makeTargetCard(const CollectItemData& target) {
    auto* card = NumberCube::create(target.cubeNumber);
    card->showCollectCardMask(true);
    card->setVisible(false);
    const Vec2 corner{card->width(), 20};
    if (const int missing = target.targetNum - target.collectedNum; missing > 0) {
        card->add(UIResMgr::creatStringLabel(std::to_string(missing), 40, 0, white_color, {{99, 35, 9}, 3}),
                  {.at = corner, .z = 60, .scale = 1 / kCardScale});
    } else {
        card->add(Sprite::create(kAssetRoot + "collect/duihao.png"),
                  {.at = corner, .z = 60, .scale = 0.8f / kCardScale});
    }
    return card;
}

}  // namespace

void UI_GameFinishLayer::arrangeForCollectGame() {
    const auto* model = GameModel::getInstance();
    m_levelTypeLabel->setVisible(false);
    m_roundLabel->setVisible(false);
    // A lost game keeps its board and gets no tips or target cards, so `revealCollectResult` must
    // cope with a null label and an empty list.
    if (!m_isWin) return;

    // Hiding the board leaves `m_boardBox` as it was, and the progress bar still takes its place
    // from that.
    m_miniBoard->setVisible(false);
    addWinnerTips(model->isCollectPuzzle() ? 0.46f : 0.52f);
    m_scoreLabel->setPositionY(model->isCollectTargetScore() ? height() * 0.42f : headerY() - 150);
    if (model->isCollectCards()) return addTargetCards();
    m_scoreLabel->setTextColor({254, 242, 155});
    m_scoreLabel->setShadow({255, 66, 0}, {-2, 0});
}

// Label and medal both start at scale 0. The medal grows by itself after 0.4 seconds, while the
// label waits for `revealCollectResult`.
void UI_GameFinishLayer::addWinnerTips(float heightShare) {
    const char* key = GameModel::getInstance()->isPostCardActivity() ? "winnerTips_activity" : "winnerTips_daily";
    m_winnerTipsLabel = add(UIResMgr::creatFontLabel(key, 48, width() * 0.95f, kHeaderColor),
                            {.at = point(0.5f, heightShare), .scale = 0});

    const float gap = m_winnerTipsLabel->height() / 2 + 145;
    auto* medal = add(Node::create(), {.at = point(0.5f, heightShare) + Vec2{0, gap}, .scale = 0});
    medal->add(reward_ui::makeTurningGlow(reward_ui::kStarBoxGlow), {.scale = 0.6f});
    medal->add(Sprite::create("finish/medal.png"));
    medal->run(sequence(delay(0.4f), backOut(scaleTo(0.3f, 1))));
}

void UI_GameFinishLayer::addTargetCards() {
    constexpr float kCardWidth = 80, kGap = 40;
    const auto targets = GameModel::getInstance()->getCollectItemDatas();
    // There is one gap fewer than there are cards: three cards take 3 * 120 - 40 = 320.
    const float row = static_cast<float>(targets.size()) * (kCardWidth + kGap) - kGap;

    auto* panel = add(NineSlice::create(kAssetRoot + "collect/di_2.png"), {.at = point(0.5f, 0.41f)});
    panel->setOpacity(0);
    // Widens the panel until the row takes at most 80 percent of it: a row of 320 asks for 400.
    // This must come before the scaling, which works on the finished width.
    panel->setContentSize({std::max(panel->width(), row / 0.8f), panel->height()});
    QHUtils::ScaleLabel(panel, width() * 0.9f);

    // Centres the row, starting from the middle of its first card. In a panel of 400, a row of 320
    // begins at 40 and its first card stands at 80.
    Vec2 at{(panel->width() - row + kCardWidth) / 2, panel->height() / 2};
    for (const auto& target : targets) {
        m_targetCards.push_back(panel->add(makeTargetCard(target), {.at = at, .scale = kCardScale}));
        at.x += kCardWidth + kGap;
    }
}

// A score that was reached is handed to `revealScore`, and neither the progress bar nor the cards
// are started here. Every other result goes straight on to both.
void UI_GameFinishLayer::revealCollectResult() {
    if (m_winnerTipsLabel) m_winnerTipsLabel->run(scaleTo(0.3f, 1));
    if (m_isWin && GameModel::getInstance()->isCollectTargetScore()) return revealScore();
    startProgress();
    for (Node* card : m_targetCards) card->setVisible(true);
}
