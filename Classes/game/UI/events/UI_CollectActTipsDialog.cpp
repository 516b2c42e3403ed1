/*
 * Fills the shared picture guide with the texts and pictures of one contest theme, after recording
 * that the guide was shown.
 */
#include "game/UI/events/UI_CollectActTipsDialog.h"

#include "game/events/CollectActConfigManager.h"

UI_CollectActTipsDialog::~UI_CollectActTipsDialog() {
    if (instance == this) instance = nullptr;
}

bool UI_CollectActTipsDialog::init(ThemeType theme) {
    CollectActConfigManager::instance()->setFirstShowCollectActGuide();
    // Themes count from 0 but their pictures from 1, so theme 0 loads files that start with
    // theme1_.
    initLayer({.title = "collect_rank_tips_title",
               .folder = "UI/activity/collectAct/tips/",
               .picturePrefix = fmt::format("theme{}_", theme + 1),
               .captionPrefix = "collect_rank_tips_tips",
               .tweaks = {{{}, {}, {-20}}},
               .arrows = {"jiantou1.png", "jiantou2.png"},
               .titleLook = {60, {255, 248, 53}, {{135, 52, 24}, 3}}});
    return true;
}
