// The hall's top bar: who the player is, their coins, and the way to the settings.
#include "common/CoinCounter.h"
#include "common/Kit.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/UI/profile/UI_HeadSculptureDialog.h"
#include "game/UI/profile/UI_SettingDialog.h"
#include "game/UI/shop/UI_IAPNewShopDialog.h"
#include "rules/Player.h"

using rules::player;

namespace {

constexpr Vec2 kAvatarAt{58, 55};
// The avatar's side is used only to start the experience bar clear of it: 58 + 65 + 10 puts the
// bar's left end at x = 133.
constexpr float kAvatarSide = 130, kCounterY = 58;
constexpr Color kLettering{255, 240, 221};
constexpr Outline kLetteringEdge{outline_color_name, 2};

void openCoinShop() {
    constexpr int kReasonHall = 5;
    // Players of the special ad channel get the free-coins dialog in place of the shop.
    if (QHUtilities::IsTestSpecialAdChannel())
        return showOverScene(UI_Creator::createFreeCoinsDialog(kReasonHall, -1, {}));
    showOverScene(UI_IAPNewShopDialog::create({}));
}

}  // namespace

void UI_HallScene::CreatTopUI() {
    m_topBarPos = point(0.5f, 1);
    m_topBar = add(NineSlice::create("UI/hall/dingbar.png"),
                   {.at = m_topBarPos, .z = 6, .anchor = anchor::kTop, .name = "topBar"});
    m_topBar->setInsets({.left = 100, .top = 10, .right = 10, .bottom = 20});
    // The bar grows by the height of the screen's safe area. Its contents are placed from the
    // lower edge, so they stay below a notch however tall the bar becomes.
    m_topBar->setContentSize({width(), QHUtilities::GetSafeHeightTop() + m_topBar->height()});
    m_topBar->setOpacity(0);

    // Comes before addExperience, which reads the level and the experience only once.
    QHUtilities::aotuoLevelUp();
    addExperience();
    // The dot and the experience bar must both exist before refreshHeadEventCall, which sets the
    // dot's visibility and places the name by the bar.
    m_avatarDot = m_topBar->add(Sprite::create(kRedDot), {.at = Vec2{90, 96}, .z = 4, .name = "avatarDot"});
    refreshHeadEventCall();
    auto* profile = hall::makeHitArea("UI/start/touxiang.png", [] { showOverScene(UI_HeadSculptureDialog::create()); });
    // One touch area from x 32 to 272 and y 40 to 110, lying above the avatar, so that a tap on
    // the avatar's upper part or the name opens the same dialog.
    profile->setContentSize({240, 70});
    m_topBar->add(profile, {.at = Vec2{32, 40}, .z = 4, .anchor = anchor::kBottomLeft, .name = "profile"});

    addCoinCounter();
    const auto openSettings = [] { showOverScene(UI_Creator::createSettingDialog(false, 0)); };
    m_topBar->add(Button::create(kAssetRoot + "shezhi.png", openSettings),
                  {.at = Vec2{m_topBar->width() - 70, kCounterY}, .name = "settings"});
}

void UI_HallScene::addExperience() {
    m_topBar->add(Sprite::create("UI/hall/nameplate.png"), {.at = kAvatarAt + Vec2{20, 0}, .anchor = anchor::kLeft});
    m_xpBar = m_topBar->add(Sprite::create("UI/start/dt_hz_jindut2.png"),
                            {.at = kAvatarAt + Vec2{kAvatarSide / 2 + 10, 0}, .anchor = anchor::kLeft});
    auto* fill = m_xpBar->add(ProgressBar::create("UI/start/dt_hz_jindut1.png"), {.at = m_xpBar->centre(), .z = 2});
    // At least 1, so that the division below cannot be by zero. With 30 points of 120 needed, the
    // bar is filled to 25 percent.
    const int needed = std::max(1, QHUtilities::getUpgradeNeedEx(-1));
    fill->setPercentage(static_cast<float>(player().getExperUpdateNum() * 100.0 / needed));

    auto* level =
        Label::create(localized("start_lv") + std::to_string(player().getPlayerLevel()),
                      UIResMgr::languageStyle(24, kLettering, kLetteringEdge),
                      {.size = {170, 45}, .verticalAlign = VerticalAlign::Centre, .wrap = false, .shrink = true});
    m_topBar->add(level, {.at = m_xpBar->getPosition() - Vec2{0, m_xpBar->height() / 2 + 16},
                          .z = 1,
                          .anchor = anchor::kLeft,
                          .name = "level"});
}

// Can be called again whenever the avatar or name changes: the old nodes are removed and new ones
// built from the player's data.
void UI_HallScene::refreshHeadEventCall() {
    if (m_avatar) m_avatar->removeFromParent();
    const auto part = [](int index) { return player().getHeadSculptureData(index); };
    m_avatar = m_topBar->add(UIResMgr::createHeadSculpture(1, part(0), part(1), part(2), part(3)),
                             {.at = kAvatarAt, .z = 3, .scale = 0.8f, .name = "avatar"});
    m_avatarDot->setVisible(player().getHeadTipsData(0) || player().getHeadTipsData(1));

    if (m_nameLabel) m_nameLabel->removeFromParent();
    const std::string name = player().getPlayerName();
    // A player without a name is shown under a localized default.
    m_nameLabel = UIResMgr::creatSystemLabel(name.empty() ? localized("start_player") : name, 24, kLettering,
                                             kLetteringEdge, Shadow{shadow_color, {0, -1}});
    m_topBar->add(m_nameLabel, {.at = m_xpBar->getPosition() + Vec2{0, m_xpBar->height() / 2 + 16},
                                .anchor = anchor::kLeft,
                                .name = "playerName"});
    // Fits the name to the width of the experience bar, whatever its length.
    QHUtils::ScaleLabel(m_nameLabel, m_xpBar->width());
}

void UI_HallScene::addCoinCounter() {
    auto* panel =
        m_topBar->add(NineSlice::create(coin_counter::kGround), {.at = Vec2{m_topBar->width() * 0.62f, kCounterY}});
    panel->setInsets({.left = 40, .right = 40});
    panel->setContentSize({244, panel->height()});

    m_coinIcon = panel->add(Sprite::create(kCoinPicture), {.at = Vec2{25, panel->height() / 2}, .scale = 1.2f});
    coin_counter::addPlusSign(m_coinIcon, 25);
    m_coinsLabel = panel->add(UIResMgr::creatLabel("0", 36, {255, 244, 234}, 130, 55),
                              {.at = panel->point(0.65f, 0.5f), .z = 1, .name = "coins"});
    // Replaces the "0" at once, without counting up from it.
    updateCoins(false);

    // As wide as the panel, so that the plus sign on the coin answers too.
    auto* shop =
        panel->add(hall::makeHitArea(coin_counter::kGround, openCoinShop), {.at = panel->centre(), .name = "shop"});
    shop->setContentSize(panel->getContentSize());
}

// Counts from the number on display to the player's coins in six steps. From 100 to 150 each step
// adds 50 / 6 = 8, giving 108, 116, 124, 132 and 140; the last step sets 150 itself, so the
// rounding leaves no error.
void UI_HallScene::updateCoins(bool animated) {
    constexpr int kSteps = 6;
    const int coins = player().getCurrentCoins();
    // Stops a count still under way, which would otherwise go on writing its older numbers. The
    // new count starts from whatever number that one had reached.
    m_coinsLabel->stopAllActions();
    if (!animated) return m_coinsLabel->setText(std::to_string(coins));

    const int shown = std::atoi(m_coinsLabel->getText().c_str());
    std::vector<Action> count;
    for (int k = 0; k < kSteps; ++k) {
        const int value = k == kSteps - 1 ? coins : shown + (coins - shown) / kSteps * (k + 1);
        // The delays run one after another and grow from 0 to 0.1 seconds, so the count slows down
        // and takes 0.3 seconds in all.
        count.push_back(delay(0.02f * k));
        count.push_back(call([this, value] { m_coinsLabel->setText(std::to_string(value)); }));
    }
    m_coinsLabel->run(sequence(std::move(count)));
}

void UI_HallScene::setTopBarVisible(bool visible) {
    // Recorded here too, so that the next slideTopBar compares with the real state.
    m_topBarShown = visible;
    m_topBar->stopAllActions();
    m_topBar->setVisible(visible);
    m_topBar->setPosition(m_topBarPos);
}

void UI_HallScene::slideTopBar(bool in) {
    // Stores the new state and returns if it is the old one, so a repeated call neither blocks
    // touches nor restarts the slide.
    if (std::exchange(m_topBarShown, in) == in) return;
    hall::maskTabChange();
    const Vec2 away = m_topBarPos + Vec2{0, m_topBar->height()};
    m_topBar->stopAllActions();
    // Dips by 5 before leaving upwards. The bar then rests above the screen, still marked visible.
    if (!in) return m_topBar->run(sequence(moveTo(2 / 15.0f, m_topBarPos - Vec2{0, 5}), moveTo(1 / 6.0f, away)));

    m_topBar->setVisible(true);
    // Starts from just above the screen even if an outward slide was cut short, then overshoots by
    // 4 and settles.
    m_topBar->setPosition(away);
    m_topBar->run(easeInOut(sequence(moveTo(0.2f, m_topBarPos - Vec2{0, 4}), moveTo(2 / 15.0f, m_topBarPos)), 1.5f));
}
