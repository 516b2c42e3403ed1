#include "game/UI/profile/UI_LevelUpDialog.h"

using namespace profile_ui;

bool UI_LevelUpDialog::init(UI_LevelUpDelegate* delegate) {
    m_delegate = delegate;
    QHUtilities::aotuoLevelUp();
    const int level = player().getPlayerLevel();
    addFrame({.size = {0, 800}, .title = levelName(level)});
    addBadges(level);
    m_frame->add(makeExperienceBar(), {.at = Vec2{m_frame->width() / 2 + 15, 235}, .scale = 1.3f});
    m_frame->add(captionedButton("button_done", UI_BUTTON_GREEN, 44, [this] { toDoneMenuItem(); }),
                 {.at = Vec2{m_frame->width() / 2, 110}});
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_LevelUpDialog::addBadges(int level) {
    auto* well = m_frame->add(NineSlice::create(UI_RES_DIALOG_INNER_FRAME, {620, 390}),
                              {.at = m_frame->point(0.5f, 1) - Vec2{0, 115}, .anchor = anchor::kTop});
    well->add(UIResMgr::createBadge(std::max(1, level - 1), 0.8f), {.at = well->point(0.16f, 0.5f)});
    well->add(Sprite::create("UI/badge/arrow.png"), {.at = well->point(0.36f, 0.47f)});
    const Vec2 stand = well->point(0.69f, 0.5f);
    well->add(UIResMgr::createFXLight(), {.at = stand, .scale = 0.6f});
    well->add(UIResMgr::createBadge(level, 0), {.at = stand})->run(sequence(delay(0.3f), backOut(scaleTo(0.4f, 1.4f))));
}

void UI_LevelUpDialog::toDoneMenuItem() {
    playButtonSound();
    fadeAway();
}

void UI_LevelUpDialog::ExitFinishCall() {
    if (m_delegate) m_delegate->LevelUpSuccess();
}
