/*
 * Keeps the readouts around the board in step with the model and the player: scores, coins,
 * titles, red dots and pending level-ups. updateScore writes the score, then the best score, then
 * the titles, while refreshLanguage rewrites the same labels in a new font. Some labels exist only
 * in some kinds of game, so both methods test the pointers before use. rewardExp stores a callback
 * that onExpFlyEnd calls with the number of levels gained.
 */
#include "common/CoinCounter.h"
#include "common/LocalizedDate.h"
#include "game/events/ActivityManager.h"
#include "game/events/MatchManager.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/RoundRules.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

constexpr int kRollUpTag = 1;
constexpr int kMostRollUpSteps = 6;
// From here on scores are abbreviated, and a roll-up would not show.
constexpr float kFirstShortScore = 10000;

void showFitted(Label* label, std::string text, float width) {
    label->setText(std::move(text));
    QHUtils::ScaleLabel(label, width);
}

std::string stageTitle() {
    if (model().getIsChallenge()) return localizedMonthAndDay(model().getChallengeMonth(), model().getChallengeDay());
    if (model().isPostCardActivity()) return fmt::format("{} {}", localized("level_0"), model().getActivityShowLevel());
    return {};
}

bool hasUnseenEvent() {
    constexpr int kPostcardFlag = 0, kMatchFlag = 1;
    const auto& postcards = *ActivityManager::instance();
    // An unopened postcard event is enough to light the dot. A match must also be neither joined
    // already nor held back by the static flag.
    if (postcards.getStartTips() && !player().getActivityOpenFlag(kPostcardFlag, postcards.getID())) return true;
    const auto& matches = *MatchManager::instance();
    return matches.getStartTips() && !player().getActivityOpenFlag(kMatchFlag, matches.getID()) &&
           !MatchManager::sForbidPopMatchOpenFlag && !player().getIsJoinMatchGame(matches.getID());
}

int pendingLevelUps() {
    const int level = player().getPlayerLevel();
    if (level >= kTopPlayerLevel) return 0;
    // Spends a copy of the experience, so the player's own figures stay as they are. With 250
    // points and needs of 100, 120 and 150 it counts two levels and stops with 30 left. A need
    // below 1 also ends the loop, since a free level would never use the points up.
    int experience = player().getExperUpdateNum(), gained = 0;
    while (true) {
        const int need = QHUtilities::getUpgradeNeedEx(level + 1 + gained);
        if (need < 1 || experience < need) return gained;
        experience -= need;
        ++gained;
    }
}

}  // namespace

void GameUILayer::updateScore(float added) {
    if (scoreLabel) {
        const float score = model().getScore();
        // The later steps of an unfinished roll-up would write old figures over the new score.
        scoreLabel->stopAction(kRollUpTag);
        if (added >= 1 && score < kFirstShortScore) {
            const int count = static_cast<int>(std::min<float>(added, kMostRollUpSteps));
            std::vector<Action> steps;
            for (int i = 0; i < count; ++i) {
                // An addition of 12 that reaches 100 takes six steps: 90, 92 and so on up to 100.
                // The last step shows the score itself, so rounding in the division cannot leave a
                // wrong final figure.
                const float shown = i + 1 == count ? score : score - added + added / count * (i + 1);
                steps.push_back(sequence(delay(i * 0.02f), call([this, shown] { showScore(shown); })));
            }
            scoreLabel->run(sequence(std::move(steps)).tagged(kRollUpTag));
        } else {
            showScore(score);
        }
    }
    if (bestScoreLabel) showBestScore();
    refreshTopScoreTitle(false);
}

void GameUILayer::showScore(float score) { showFitted(scoreLabel, QHUtilities::getScoreString(score, false), 150); }

void GameUILayer::showBestScore() {
    const float best = player().getGameBestScoreByType(model().getGamePlayModel(), model().getNowBestScoreType());
    showFitted(bestScoreLabel, QHUtilities::getScoreString(best, false), 110);
}

std::string GameUILayer::getBestScoreTitleString() {
    // The score type's numeric value is the index here, so the order must match it. A value
    // outside the array gives an empty title.
    static constexpr std::array kKeys{"score_besttoday", "score_bestweek", "score_bestmonth", "score_bestyear",
                                      "score_bestall"};
    const int period = static_cast<int>(model().getNowBestScoreType());
    return period >= 0 && period < std::ssize(kKeys) ? localized(kKeys[period]) : std::string();
}

void GameUILayer::showBestScoreTitle() { showFitted(bestScoreTitleLabel, getBestScoreTitleString(), 105); }
void GameUILayer::showStageTitle() { showFitted(stageTitleLabel, stageTitle(), topBar->width() / 2); }
void GameUILayer::updateCoins() { coin_counter::showBalance(coinLabel); }

void GameUILayer::refreshTopScoreTitle(bool withoutFlip) {
    const std::string font = LocalizedMgr::getFont();
    if (auto* title = bestScoreTitleLabel) {
        // Different text counts as a new period only while the font is unchanged; after a change
        // of font the title is simply rewritten.
        const bool newPeriod = title->getStyle().font == font && title->getText() != getBestScoreTitleString();
        title->setFont(font);
        if (newPeriod && entered && !withoutFlip) {
            // The label may have been shrunk to fit, so its present scale is kept for the way
            // back. The text is swapped at zero width, where the change cannot be seen.
            const float scale = title->getScaleY();
            title->run(sequence(scaleTo(0.2f, 0, scale), call([this] { showBestScoreTitle(); }), scaleTo(0.2f, scale)));
        } else {
            showBestScoreTitle();
        }
    }
    if (scoreTitleLabel) {
        scoreTitleLabel->setBox(
            {.size = {136, 50}, .align = Align::Centre, .verticalAlign = VerticalAlign::Centre, .shrink = true});
        scoreTitleLabel->setFont(font);
        scoreTitleLabel->setText(localized("game_score"));
    }
}

void GameUILayer::refreshLanguage() {
    // True suppresses the flip, so the title changes language at once.
    refreshTopScoreTitle(true);
    for (Label* label : {scoreLabel, bestScoreLabel, coinLabel, stageTitleLabel}) {
        // Fonts are set before the texts are shown again below, because fitting a label has to
        // measure it in its new font.
        if (label) label->setFont(LocalizedMgr::getFont());
    }
    if (scoreLabel) showScore(model().getScore());
    if (bestScoreLabel) showBestScore();
    if (stageTitleLabel) showStageTitle();
    updateCoins();
}

void GameUILayer::refreshBackDot() {
    if (QHUtilities::IsABTestV3_B()) {
        backDot->setVisible(QHUtilities::canShowDailySpinRedDot() || hasUnseenEvent());
    } else if (QHUtilities::IsABTestV3_E()) {
        backDot->setVisible(QHUtilities::canShowDailySpinRedDot());
    }
}

void GameUILayer::refreshBagTip() { bagDot->setVisible(QHUtilities::isShowShopSign()); }

void GameUILayer::rewardExp(int, Callback done, std::function<void(int)> levelUp) {
    // Stored before the sequence starts, since onExpFlyEnd reads it. A second call made before
    // then replaces the first callback.
    levelUpCallback = std::move(levelUp);
    run(sequence(delay(0), call(std::move(done)), call([this] { onExpFlyEnd(); })));
}

void GameUILayer::onExpFlyEnd() {
    // Calls a copy, so a callback that itself calls rewardExp does not destroy the function that
    // is running.
    if (const auto report = levelUpCallback) report(pendingLevelUps());
}
