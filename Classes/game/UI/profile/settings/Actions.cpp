/*
 * Carries out what the settings dialog's buttons ask for: closing, language, tutorial, face shop,
 * rating, replay and statistics. Those that end the dialog with its animation go through close,
 * whose m_closing flag lets it start just once. Replay and tutorial queue the move to the game on
 * the running scene, not on the dialog, so it does not depend on the dialog staying alive.
 * Meanwhile update measures how long the close button is held.
 */
#include "analytics/TAData.h"
#include "game/UI/profile/ProfileParts.h"
#include "game/UI/profile/UI_SettingDialog.h"
#include "game/UI/profile/UI_SettingLanguageDialog.h"
#include "game/model/GameModel.h"
#include "game/model/NewGamePlayManager.h"
#include "game/scene/GameInterface.h"
#include "platform/ZPPlugin.h"

using namespace profile_ui;

namespace {

// Holding the close button this long shows the player's test group, for support to ask about.
constexpr float kRevealingHold = 5;
constexpr int kHowToPlayTip = 1;

// Copies the running game's kind into GameDelegate's static fields, so the next game can be of the
// same kind. The activity test comes first, so it wins if a model also reports a challenge.
void askForSameKindOfGame(const GameModel& model) {
    if (model.isPostCardActivity()) {
        GameDelegate::isActivityGameMode = true;
        GameDelegate::activityLevelId = model.getActivityLevelId();
    } else if (model.getIsChallenge()) {
        GameDelegate::challengeYear = model.getChallengeYear();
        GameDelegate::challengeMonth = model.getChallengeMonth();
        GameDelegate::challengeDay = model.getChallengeDay();
    } else {
        GameDelegate::gamePlayModel = model.getGamePlayModel();
    }
    // Stands apart from the choice above, as a special way of playing can go with each of those
    // kinds.
    if (model.getIsNewSpecialGamePlay()) {
        TAData::SendEventExpertDebuff(static_cast<int>(model.getNewGamePlayType()));
        NewGamePlayManager::getInstance()->precessNewGamePlayOver();
    }
}

void restartGame() {
    if (GameInterface::GetInstance()->IsInGame()) askForSameKindOfGame(*GameModel::getInstance());
    GameDelegate::gameStartType = "Restart";
    QHUtilities::GoToGame();
}

}  // namespace

void UI_SettingDialog::close() {
    // The exchange sets the flag and returns its former value, so a second call finds true and
    // starts no second animation.
    if (!std::exchange(m_closing, true)) QHUtilities::DoCloseDialogAnim(this);
}

void UI_SettingDialog::toCloseMenuItem() {
    // Ends the measuring, so a tap shorter than the hold shows no test group.
    m_closeHoldTime.reset();
    m_closeButton->setEnabled(false);
    playCloseSound();
    close();
}

void UI_SettingDialog::update(float dt) {
    // The time is added inside the condition. With steps of 0.5 seconds, the tenth reaches 5 and
    // goes on; the reset below then limits the message to one per hold.
    if (!m_closeHoldTime || (*m_closeHoldTime += dt) < kRevealingHold) return;
    m_closeHoldTime.reset();
    ZPPlugin::toast(fmt::format("ABIndex = {}", QHUtilities::getFirebaseABIndex()));
}

void UI_SettingDialog::toSetLanguageMenuItem() {
    auto* chooser = static_cast<UI_SettingLanguageDialog*>(UI_Creator::createLanguageDialog());
    chooser->delegate = this;
    showOverScene(chooser);
}

void UI_SettingDialog::toGuideMenuItem() {
    if (!m_inGame) {
        playButtonSound();
        // During a game the player first gets a tip dialog with this one as its delegate, instead
        // of being taken straight out of the game. If the creator returns another type, nothing is
        // shown.
        StartToGuide();
    } else if (auto* tip = dynamic_cast<UI_CommonTipDialog*>(UI_Creator::createCommonTipDialog(kHowToPlayTip))) {
        tip->setDelegate(this);
        showOverScene(tip);
    }
}

void UI_SettingDialog::StartToGuide() {
    player().SetGuided(false);
    // A delay of zero leaves the scene change to the running scene's actions instead of making it
    // inside the current call.
    runningScene()->run(sequence(delay(0), call([] {
                                     TAData::SendEventButton(TaEventBtnType::GuideReplay);
                                     QHUtilities::GoToGame();
                                     // Leaving the tutorial half-way must not bring it back at the next start.
                                     player().SetGuided(true);
                                 })));
}

void UI_SettingDialog::toBagMenuItem() {
    QHUtilities::showTransparentMask(kDoubleTapGuard);
    close();
    showOverScene(UI_Creator::createFaceShopScene());
}

void UI_SettingDialog::toRateMenuItem() {
    TAData::SendEventButton(TaEventBtnType::SetRate);
    const bool followUp = QHUtilities::IsABTestV1_B();
    // The rating dialog gets this one as delegate in the test group alone, the same group
    // UI_RateCloseCall checks for.
    showOverScene(UI_Creator::createRateDialog(followUp ? this : nullptr, followUp));
}

void UI_SettingDialog::UI_RateCloseCall() {
    if (!QHUtilities::IsABTestV1_B()) return;
    QHUtilities::showTransparentMask(kDoubleTapGuard);
    // Asked again because rating may have changed the answer, and the buttons below must then
    // move.
    m_rateShown = QHUtilities::bDisplayRate();
    RefreshButtonPos();
}

void UI_SettingDialog::toReplayMenuItem() {
    m_replayButton->setEnabled(false);
    playButtonSound();
    GameInterface::ClearGameData(false);
    plinvo::ZembraSta::getInstance()->onLevelEnd(player().getPlayTimes() + 2, false, 0);
    // The finish is reported while the old game's model is still in place, ahead of the restart
    // 0.1 seconds later.
    GameModel::getInstance()->TAEventGameFinish(GameEndType::Replay);
    runningScene()->run(sequence(delay(0.1f), call(restartGame)));
    SetSendEvent(false);
    close();
}

void UI_SettingDialog::toCalendarMenuItem() { showOverScene(UI_Creator::createStatisticsDialog()); }
