// The settings, the profile, the statistics and the guides.
#include "common/Overlays.h"
#include "common/UI_Creator.h"
#include "game/UI/profile/UI_HeadSculptureDialog.h"
#include "game/UI/profile/UI_ResetData.h"
#include "game/UI/profile/UI_SettingDialog.h"
#include "game/UI/profile/UI_StatisticsNewDialog.h"
#include "game/UI/profile/UI_TestButtonDialog.h"
#include "game/UI/profile/UI_TipsDialog.h"
#include "tools/drive/Screens.h"

namespace {

// These open further dialogs, so they stand at the height at which the game puts them.
const drive::Screens kScreens = {
    {"UI_SettingDialog", [] { showOverScene(UI_Creator::createSettingDialog(false, 0)); }},
    {"pause_menu", [] { showOverScene(UI_Creator::createSettingDialog(true, 0)); }},
    {"UI_SettingLanguageDialog", [] { showOverScene(UI_Creator::createLanguageDialog()); }},
    {"UI_HeadSculptureDialog", [] { showOverScene(UI_HeadSculptureDialog::create()); }},
    {"UI_TestButtonDialog", [] { showOverScene(UI_TestButtonDialog::create()); }},
    {"UI_StatisticsNewDialog", [] { drive::show(UI_StatisticsNewDialog::create(0, 0), 100); }},
    {"UI_LevelUpDialog", [] { showOverScene(UI_Creator::createLevelUpDialog(nullptr)); }},
    {"UI_RateDialog", [] { showOverScene(UI_Creator::createRateDialog(nullptr, false)); }},
    {"UI_ResetData", [] { showOverScene(UI_ResetData::create(0)); }},
    {"UI_StatisticsDialog", [] { showOverScene(UI_Creator::createStatisticsDialog()); }},
    {"UI_ShareDialog", [] { showOverScene(UI_Creator::createShareDialog({}, nullptr)); }},
    {"UI_badgeTableViewScene", [] { showOverScene(UI_Creator::createBadgeTableViewScene()); }},
    {"UI_TipsDialog",
     [](drive::Arguments& arguments) {
         // The number is cut to an int and then held between 0 and 2 before it becomes a TipsType,
         // so the dialog is never asked for a type outside that range: 7 gives 2, -1 gives 0, and
         // a missing argument gives 0 as well. If TipsType gains a value above 2, the upper limit
         // has to rise with it, or the new type can't be reached from here.
         showOverScene(UI_TipsDialog::create(static_cast<TipsType>(std::clamp(int(arguments.number(0)), 0, 2))));
     }},
};

}  // namespace
