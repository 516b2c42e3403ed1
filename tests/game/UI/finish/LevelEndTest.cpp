/*
 * Plays out the result layer at the end of a game, from its title and score to stars, boxes and
 * postcard rewards. The fixture starts a hard game and is the layer's own delegate, so a close
 * shows up in closeCalls. Tests that open the layer set up the player and the model first and then
 * let time pass, since score, star and button appear one after another.
 */
#include "game/UI/finish/FinishTest.h"
#include "game/UI/finish/UI_GameFinishLayer.h"
#include "game/UI/finish/UI_StarBoxDialog.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/board/NumberCube.h"

namespace {

struct LevelEnd : FinishTest, UI_GameFinishLayerDelegate {
    LevelEnd() { startGame(kPlayModelHard); }

    void GameFinishLayerCloseCall(bool, bool) override { ++closeCalls; }

    UI_GameFinishLayer* openResult(const std::vector<NumberCube*>& cubes = {}) {
        auto* result = open(UI_GameFinishLayer::create(1234, false, cubes, {700, 1100}, 0.6f));
        result->setDelegate(this);
        return result;
    }

    // For level 8, levels 1 to 7 are ended first. The win is set before the layer opens, because
    // the seventh level's hints are paid as it opens.
    void endPostcardLevel(int level, bool won) {
        player.setActiveGameOpen(true);
        ActivityManager::instance()->update();
        for (int earlier = 1; earlier < level; ++earlier) ActivityManager::instance()->endLevel(earlier);
        startPostCardLevel(level);
        model.setIsGameWin(won);
        openResult();
    }

    // The title is drawn at random, so a hundred draws are gathered to see the whole set. Only
    // keys with a number after their last underscore can be read here.
    static std::set<int> titlesDrawn() {
        std::set<int> titles;
        for (int i = 0; i < 100; ++i) {
            const std::string key = UI_GameFinishLayer::getTitleString();
            titles.insert(std::stoi(key.substr(key.rfind('_') + 1)));
        }
        return titles;
    }

    int closeCalls = 0;
};

TEST_F(LevelEnd, TheTitleFitsHowTheGameWent) {
    const std::set comfort{0, 2, 9, 10}, praise{1, 3, 4, 5}, awe{6, 7, 8};
    // The stages sit on both sides of each change of tone: 2 against 3, and 6 against 7.
    for (const auto& [stage, titles] : {std::pair{2, comfort}, {3, praise}, {6, praise}, {7, awe}}) {
        model.setStageLevel(stage);
        EXPECT_EQ(titlesDrawn(), titles) << "stage " << stage;
    }
    // In a challenge the stage no longer counts: 7 brought awe above, yet here a loss gives
    // comfort and a win praise.
    startChallenge(12, 16);
    model.setStageLevel(7);
    EXPECT_EQ(titlesDrawn(), comfort);
    model.setIsGameWin(true);
    EXPECT_EQ(titlesDrawn(), praise);
    model.setBreakBestScoreType(GameBestScoreType::AllTime);
    EXPECT_EQ(UI_GameFinishLayer::getTitleString(), "new_bestall");
}

TEST_F(LevelEnd, TheSmallBoardCopiesTheCardsThatAreLeftEvenFromAShortList) {
    // All entries but the last are null. The last index is columns + 2, which is row 1, column 2
    // when counted row by row.
    std::vector<NumberCube*> cubes(model.getColCfg() + 3);
    cubes.back() = NumberCube::create(7);
    openResult(cubes);
    const auto* copy = find<NumberCube>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getNumber(), 7);
    EXPECT_EQ(copy->getPosition(), UI_GameFinishLayer::getGridPos(1, 2));
}

TEST_F(LevelEnd, TheScoreShowsWholeAsItAppearsAndThenRollsUpToIt) {
    openResult();
    // Stops at the frame in which the score appears, before it rolls; the limit of 300 makes a
    // score that never comes fail instead of hang.
    for (int frames = 0; frames < 300 && !shown("finalScore"); ++frames) frame();
    EXPECT_EQ(textOf("finalScore"), QHUtilities::getScoreString(1234, false));
    wait(0.2f);
    const int rolling = std::stoi(textOf("finalScore"));
    EXPECT_GT(rolling, 0);
    EXPECT_LT(rolling, 1234);
    wait(1);
    EXPECT_EQ(textOf("finalScore"), QHUtilities::getScoreString(1234, false));
}

TEST_F(LevelEnd, ALostGameEarnsAStarAndOnlyThenShowsItsButton) {
    openResult();
    wait(2.5f);
    EXPECT_EQ(textOf("finalScore"), QHUtilities::getScoreString(1234, false));
    EXPECT_EQ(textOf("starCount"), "1/2");
    EXPECT_FALSE(shown("newGame"));
    wait(0.5f);
    EXPECT_TRUE(shown("newGame"));
    EXPECT_FALSE(shown("bonusVideo")) << "no video is ready";
    EXPECT_EQ(player.getStarPreNum(), 1);

    GameDelegate::gamePlayModel = kPlayModelExpert;
    // No frame passes between the two notices, so the second must not report the same closing
    // again.
    for (int i = 0; i < 2; ++i) Notifications::post("NOTICE_DIFFCULTY_CHOOSE_LAYER_CLOSED");
    EXPECT_EQ(closeCalls, 1);
    EXPECT_EQ(model.getGamePlayModel(), kPlayModelExpert);
    EXPECT_FALSE(find<UI_GameFinishLayer>());
}

TEST_F(LevelEnd, TheFirstStarBoxTakesTwoStarsAndPaysAsItOpens) {
    // This game's star makes three. The box takes two, and the one left counts towards the next
    // box, which needs four: hence 1/4 below.
    player.setStarPreNum(2);
    openResult();
    wait(2.7f);
    ASSERT_TRUE(find<UI_StarBoxDialog>());
    const int paid = coinsGained();
    EXPECT_GE(paid, 45);
    EXPECT_LE(paid, 75);
    EXPECT_EQ(player.getOpenStarBoxTimes(), 1);

    wait(1.5f);
    EXPECT_FALSE(shown("newGame"));
    hammer("button_claim");
    wait(3);
    EXPECT_EQ(coinsGained(), paid);
    EXPECT_EQ(textOf("starCount"), "1/4");
    EXPECT_TRUE(shown("newGame"));
}

TEST_F(LevelEnd, TheRatingQuestionIsNotSpentOnASceneThatIsLeaving) {
    player.setRateUsTipDone(false);
    for (int games = 0; games < 20 && !QHUtilities::canPopRateInFinish_V6D(); ++games) player.setPlayTimes(games);
    ASSERT_TRUE(QHUtilities::IsABTestV6_D() && QHUtilities::canPopRateInFinish_V6D());
    // With the star that this game earns, these are the two that a box needs, so a box is open
    // when the scene is replaced.
    player.setStarPreNum(1);
    openResult();
    wait(3);
    ASSERT_TRUE(find<UI_StarBoxDialog>());
    Director::shared().replaceScene(Scene::create());
    frame();
    EXPECT_FALSE(player.getRateUsIsTriggerInGame());

    openResult();
    wait(3);
    EXPECT_TRUE(player.getRateUsIsTriggerInGame());
}

TEST_F(LevelEnd, PostcardLevelsCountFromTheFirstAndEarnNoStar) {
    endPostcardLevel(8, false);
    wait(3);
    EXPECT_EQ(textOf("levelCount"), "Levels: 7/14");
    EXPECT_TRUE(shown("newGame"));
    // Takes the lost result away, so that the names looked up next belong to the won one.
    stage()->removeAllChildren();

    model.setIsGameWin(true);
    openResult();
    wait(4);
    EXPECT_EQ(textOf("levelCount"), "Levels: 8/14");
    EXPECT_EQ(player.getStarPreNum(), 0);
    hammer("newGame");
    EXPECT_EQ(closeCalls, 1);
}

TEST_F(LevelEnd, TheSeventhPostcardLevelPaysThreeHintsAndLeavesForTheHall) {
    const int hints = player.getGamePropTipsNum();
    endPostcardLevel(7, true);
    EXPECT_EQ(player.getGamePropTipsNum(), hints + 3);
    EXPECT_TRUE(model.getIsGetActReward());
    wait(4);
    EXPECT_TRUE(find<UI_HallScene>());
    EXPECT_EQ(closeCalls, 0);
}

}  // namespace
