/*
 * Puts the question on a panel with two buttons and lets the player answer once. Either answer is
 * first reported to analytics and then goes through close, which locks both buttons and plays the
 * closing animation. Only a skip hands close a callback, and that callback posts the notice.
 */
#include "game/scene/GameGuideSkipTipsDialog.h"

#include "analytics/TAData.h"
#include "common/Kit.h"
#include "game/model/GameModel.h"

bool GameGuideSkipTipsDialog::init() {
    addModalBackdrop(this);
    m_panel = add(Sprite::create(kAssetRoot + "guide/di.png"), {.at = winCentre()});
    m_panel->add(Sprite::create(kAssetRoot + "guide/fangkuang_di.png"),
                 {.at = m_panel->point(0.5f, 0.95f) + Vec2{0, 10}, .anchor = anchor::kTop});

    const float textWidth = m_panel->width() * 0.88f;
    // The divider and the question are placed relative to the title, 56 and 180 below it, so
    // moving the title moves all three.
    const Vec2 title = m_panel->point(0.5f, 1) - Vec2{0, 110};
    m_panel->add(makeTitle("guide_skip", textWidth), {.at = title});
    m_panel->add(Sprite::create("UI/common/Game_icon_fengexian.png"), {.at = title - Vec2{0, 56}, .z = 5});
    auto* question = m_panel->add(UIResMgr::creatFontLabel("guide_skip_tips", 44, textWidth, title_color_1),
                                  {.at = title - Vec2{0, 180}});
    QHUtilities::ScaleNodeHV(question, textWidth, 150);

    m_skipButton = addChoice(UI_SETTING_BUTTON_HUANG, "button_skip", 250, [this] { onBtnSkip(); });
    m_continueButton = addChoice(UI_SETTING_BUTTON_GREEN, "button_continue", 116, [this] { onBtnContinue(); });
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

// Needs m_panel, so init must create the panel before it adds the choices.
Button* GameGuideSkipTipsDialog::addChoice(const std::string& picture, const std::string& key, float y,
                                           Callback tapped) {
    return m_panel->add(makeButton(key, std::move(tapped), {.picture = picture}),
                        {.at = Vec2{m_panel->width() / 2, y}});
}

void GameGuideSkipTipsDialog::onBtnSkip() {
    constexpr int kSkipped = 3;
    TAData::SendEventButton(TaEventBtnType::GuideSkip);
    TAData::SendEventGuide(GameModel::getInstance()->getGuideStep() + 2, kSkipped);
    // Posted from the closing callback and not at the tap, so listeners act once the dialog has
    // finished closing.
    close([] { Notifications::post("NOTICE_GAME_GUIDE_SKIP"); });
}

void GameGuideSkipTipsDialog::onBtnContinue() {
    TAData::SendEventButton(TaEventBtnType::GuideContinue);
    close({});
}

void GameGuideSkipTipsDialog::close(Callback closed) {
    // Both buttons are locked, not just the one tapped; otherwise the other answer could still be
    // given during the animation.
    m_skipButton->setEnabled(false);
    m_continueButton->setEnabled(false);
    QHUtilities::DoCloseDialogAnim(this, std::move(closed));
}
