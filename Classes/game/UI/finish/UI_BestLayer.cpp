/*
 * Builds a trophy screen on a dark backdrop: a title with the score, a skeleton that plays its
 * opening animation and then loops, two particle bursts and a gift of coins. Touches are swallowed
 * from the start but count only after one second, when m_canClose is set. The first one that
 * counts runs WillClose, which pays the gift, sends coins flying to the top counter and passes the
 * delegate call to the closing animation.
 */
#include "game/UI/finish/UI_BestLayer.h"

#include "common/Kit.h"
#include "data/Coins.h"
#include "game/UI/finish/RewardParts.h"
#include "game/scene/GameInterface.h"

namespace {

constexpr int kGiftCoins = 20;
constexpr Vec2 kCoinPlace{-40, 0};

// White letters in an orange line, in a black one.
void addLettering(Node* group, const std::string& text, float size, Vec2 at) {
    const Placement place{.at = at};
    // Both copies share one place. The black outline is 4 wide and the orange one 3, so the black
    // copy shows as a rim of 1 around the other.
    for (auto* label :
         {UIResMgr::creatFontLabel(text, size, 0, white_color, {kBlack, 4}, Shadow{{0, 0, 0, 100}, {}}),
          UIResMgr::creatFontLabel(text, size, 0, white_color, {{238, 141, 27}, 3}, Shadow{shadow_color, {0, -1}})}) {
        QHUtils::ScaleLabel(group->add(label, place), winSize().width * 0.9f);
    }
}

}  // namespace

bool UI_BestLayer::init(int score) {
    QHUtilities::AddSemiBlackBg(this, true, 220);

    auto* title = add(Node::create(), {.at = centre() + Vec2{0, 320}, .z = 1});
    addLettering(title, "game_best", 48, {0, 40});
    addLettering(title, QHUtilities::getScoreString(static_cast<float>(score), false), 80, {0, -40});
    QHUtilities::DoAppearAnim(title, 0, 0.3f, 0);

    m_trophy =
        add(Skeleton::create("spines/jiangbei2.json", "spines/jiangbei2.atlas"), {.at = centre() - Vec2{0, 150}});
    m_trophy->play("jiangbei1");
    m_trophy->addAnimation(0, "jiangbei2", true);
    addFireworks();

    m_gift = add(Node::create(), {.at = centre() - Vec2{0, 250}, .z = 1});
    m_gift->add(UI_Creator::createCoinSpine(0.5f), {.at = kCoinPlace, .scale = 1.6f});
    addLettering(m_gift, std::to_string(kGiftCoins), 64, {40, 0});
    QHUtilities::DoAppearAnim(m_gift, 0.5f, 0.3f, 0);

    const auto touched = [this](const Touch&) {
        // An early touch stops at m_canClose and so does not use up the one close. After that, the
        // exchange returns the old value of m_closing, so a second touch finds true and the gift
        // is paid once.
        if (m_canClose && !std::exchange(m_closing, true)) WillClose();
    };
    listen({.began = [](const Touch&) { return true; }, .ended = touched, .swallow = true});
    run(sequence(delay(1), call([this] { m_canClose = true; })));
    return true;
}

void UI_BestLayer::addFireworks() {
    for (const bool onRight : {false, true}) {
        auto* fireworks = add(QHUtilities::createParticle("particles/lihua.plist"),
                              {.at = Vec2{onRight ? width() - 20 : 20, height() / 2 - 500}});
        if (!fireworks) return;
        // One effect serves both sides: the right one is mirrored.
        fireworks->setScaleX(onRight ? -1 : 1);
        fireworks->setRemoveWhenFinished(true);
    }
}

void UI_BestLayer::WillClose() {
    m_trophy->play("jiangbei3");
    payCoins(kGiftCoins, coins_for::kOther, false);
    QHUtilities::flyGemsToTop({.amount = kGiftCoins,
                               .from = m_gift->toWorld(kCoinPlace),
                               .to = GameInterface::GetInstance()->GetTopGemIconPos(),
                               .notifyEach = true});
    QHUtilities::DoCloseDialogAnim(this, [this] {
        if (m_delegate) m_delegate->onUIBestLayerClosed();
    });
}
