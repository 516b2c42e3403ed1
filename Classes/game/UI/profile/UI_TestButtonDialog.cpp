/*
 * Puts a panel of buttons on screen, each tied to a small handler that changes the player's state
 * or opens a dialog directly. Handlers that need nothing from the panel are free functions; the
 * two that rewrite a caption are methods, because they need the labels kept in m_starBoxLabel and
 * m_versionLabels. addButton places every button on m_frame, so the frame has to exist before the
 * columns are filled. The changes go to the real player data and coins, not to a copy.
 */
#include "game/UI/profile/UI_TestButtonDialog.h"

#include "analytics/SaPush.h"
#include "app/GameToolsMgr.h"
#include "data/Coins.h"
#include "game/UI/daily/UI_DailySpinDialog.h"
#include "game/UI/events/UI_ActivityEndDialog.h"
#include "game/UI/events/UI_ActivityOpenDialog.h"
#include "game/UI/finish/UI_EndShowReward.h"
#include "game/events/ActivityManager.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/MatchManager.h"
#include "platform/ZPAD.h"

using namespace profile_ui;

namespace {

constexpr float kLeftColumn = 174, kRightColumn = 522;

// The text stays on one line and shrinks to fit the width, so a long caption does not spill over
// its button.
Label* plainLabel(const std::string& text, float width, float size = 30) {
    return Label::create(text, {.font = "Arial", .size = size, .color = black_color},
                         {.size = {width, 0}, .align = Align::Centre, .wrap = false, .shrink = true});
}

// Used for the first caption and again after the boxes are opened, so that both have the same
// form.
std::string starBoxText() { return fmt::format("{}-openbox10Times", player().getOpenStarBoxTimes()); }

// Also takes stars away when given a negative number, but stops at zero: 5 stars and a change of
// -9 leave 0, not -4.
void addStars(int stars) { player().setStarPreNum(std::max(0, player().getStarPreNum() + stars)); }

void onExitCallBack() {
    // Does nothing while the app has marked itself as paused, as the share dialog does before it
    // opens the share sheet.
    if (ZPAD::getIsPausedByApp()) return;
    playButtonSound();
    showOverScene(UI_Creator::createFinishGetStarDialog(nullptr), kCoverZ);
}

void toAddExpMenuItem() { player().setExperUpdateNum(player().getExperUpdateNum() + 1000); }
void toAddStarCallBack() { addStars(9); }
// Stays on afterwards; no button of this panel turns it off.
void toSaPushCallBack() { SaPush::isTestOn = true; }
void onAddCollectActScore() { CollectActConfigManager::instance()->addSelfScore(10); }
void toAddCoin500CallBack() { payCoins(500, coins_for::kOther); }
void toUpdateCallBack() { showOverScene(UI_Creator::createUpdateTipDialog(false, {}, nullptr)); }
void toUpdateRewardCallBack() { showOverScene(UI_Creator::createUpdateReward({}, nullptr)); }
void toShowChannelPlayTimes() { player().setShowChannelPlayTimesFlag(); }

// The same number serves as the dialog's type and as the key of the open flag, so the event kinds
// must agree with EActivityOpenType. The calendar is read without a check and must not be null.
void showEventStart(int kind, const EventCalendar* calendar) {
    showOverScene(UI_ActivityOpenDialog::create(static_cast<EActivityOpenType>(kind)));
    // Records the event's id for this kind, so the player's state changes as well as the screen.
    player().setActivityOpenFlag(kind, calendar->getID());
}

void showEventEnd(const EventCalendar* calendar) {
    // The last argument is false for the postcard event and true for every other type.
    showOverScene(UI_ActivityEndDialog::create(calendar->getID(), calendar->getType() != kPostCardEvent));
}

void onActOpen() { showEventStart(kPostCardEvent, ActivityManager::instance()); }
void onMatchOpen() { showEventStart(kMatchEvent, MatchManager::instance()); }
void onActEnd() { showEventEnd(ActivityManager::instance()); }
void onMatchEnd() { showEventEnd(MatchManager::instance()); }
void onBlackBox() { showOverScene(UI_Creator::createEndShowReward()); }

void onStarBox() {
    // The stars are added before the dialog is created, so a total read by the dialog includes
    // them.
    addStars(3);
    showOverScene(UI_Creator::createStarBoxDialog(nullptr, true));
}

void onSpin() { showOverScene(UI_DailySpinDialog::create(false)); }
void onSpinClearData() { player().clearDailySpinInfo(); }

}  // namespace

bool UI_TestButtonDialog::init() {
    addFrame({.size = {696, 975}});
    addLeftColumn();
    addRightColumn();
    addSmallButtons();
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

// The caption is a child named "caption", which lets a caller find it later and change its text.
// The scale applies to the button together with its caption.
Button* UI_TestButtonDialog::addButton(const std::string& text, Vec2 at, Callback tapped, float scale) {
    auto* button = Button::create("UI/common/anniuGreen.png", std::move(tapped));
    button->add(plainLabel(text, button->width() * 0.9f),
                {.at = button->point(0.5f, textInbuttonPty_A), .name = "caption"});
    return m_frame->add(button, {.at = at, .z = 2, .scale = scale});
}

void UI_TestButtonDialog::addLeftColumn() {
    addButton("Exit ", {kLeftColumn, 780}, onExitCallBack);
    addButton("Add1000EXP ", {kLeftColumn, 660}, toAddExpMenuItem);
    addButton("Add9Star ", {kLeftColumn, 540}, toAddStarCallBack);
    addButton("SaPush ", {kLeftColumn, 420}, toSaPushCallBack);
    m_starBoxLabel = addButton(starBoxText(), {kLeftColumn, 300}, [this] {
                         toOpenStarBox10TimesCallBack();
                     })->getChildByName<Label>("caption");
    addButton("AddRobotScore", {kLeftColumn, 180}, onAddCollectActScore);
}

void UI_TestButtonDialog::addRightColumn() {
    addButton("Add500Coins ", {kRightColumn, 660}, toAddCoin500CallBack);
    addButton("update ", {kRightColumn, 540}, toUpdateCallBack);
    addButton("updateReward ", {kRightColumn, 420}, toUpdateRewardCallBack);
    addButton("adgroup ", {kRightColumn, 300}, toShowChannelPlayTimes);
    // The caption is empty because three separate lines are laid over the button instead.
    auto* version = addButton("", {kRightColumn, 180}, [this] { toShowVerInfo(); });
    const auto addLine = [version](const char* text, float height) {
        return version->add(plainLabel(text, version->width(), 24), {.at = version->point(0.5f, height)});
    };
    // toShowVerInfo fills these by index, so the order here and the order there must stay the
    // same.
    m_versionLabels = {addLine("DiffVer: ", 0.8f), addLine("TAVer: ", 0.56f), addLine("FirebaseIdx: ", 0.32f)};
}

void UI_TestButtonDialog::addSmallButtons() {
    const std::pair<const char*, Callback> buttons[] = {
        {"ActOpen: ", onActOpen},   {"MatchOpen: ", onMatchOpen},         {"ActEnd: ", onActEnd},
        {"MatchEnd: ", onMatchEnd}, {"BlackBox: ", onBlackBox},           {"StarBox: ", onStarBox},
        {"Spin: ", onSpin},         {"SpinClearData: ", onSpinClearData},
    };
    for (int i = 0; const auto& [text, handler] : buttons) {
        // The first four go in the right column and the rest at x 652, in steps of 60 downwards
        // from y 60. StarBox has i = 5, so it is at (652, 0); the later rows of each column lie
        // below the frame's bottom edge.
        addButton(text, {i < 4 ? kRightColumn : 652, 60.0f - 60 * (i % 4)}, handler, 0.5f);
        ++i;
    }
}

void UI_TestButtonDialog::toOpenStarBox10TimesCallBack() {
    constexpr int kCoinsInBox = 100;
    for (int opening = 0; opening < 10; ++opening) {
        const int first = randomInt(30, 49), second = randomInt(30, 49);
        // The third part is what remains of 100, so a box always pays 100 in all: 35 and 42 leave
        // 23. Even 49 and 49 leave 2, so no part is zero or negative. Ten boxes pay 1000 coins.
        for (const int coins : {first, second, kCoinsInBox - first - second}) {
            GameToolsMgr::getGameInstance()->SaveLocalRewardProp({kPropCoins, coins}, false, true);
        }
        // Takes the price of one box. As addStars stops at zero, all ten boxes open even when the
        // player has too few stars.
        addStars(-QHUtilities::getOpenBoxFullStar());
        player().setOpenStarBoxTimes(player().getOpenStarBoxTimes() + 1);
    }
    m_starBoxLabel->setText(starBoxText());
}

void UI_TestButtonDialog::toShowVerInfo() {
    // The values are read on each tap and replace the line's whole text, its name included.
    m_versionLabels[0]->setText(std::to_string(player().GetDiffVersion()));
    m_versionLabels[1]->setText(player().getTA_AB_Ver());
    m_versionLabels[2]->setText(std::to_string(QHUtilities::getFirebaseABIndex()));
}
