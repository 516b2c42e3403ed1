/*
 * Plays whole rounds in a running scene: boards are written as saved games, entered, matched and
 * left to run, and then the player, the model and the save are read back. The revive rules are
 * tested alone, as a plain function of an ended game, and the touch mask needs only a stage. Much
 * of the scene works over time, so results are often read after a wait.
 */
#include "game/UI/finish/UI_GameFinishLayer.h"
#include "game/scene/MaskMultipleLayer.h"
#include "game/scene/RoundRules.h"
#include "game/scene/RoundTest.h"

namespace {

using GameSceneTest = RoundTest;

TEST(RoundRules, WhoIsOfferedARevive) {
    // Fields not named keep their defaults. Many cases sit on both sides of a limit: two finished
    // games are enough where one is not, the hard model needs stage 2 and the easy one stage 4,
    // and 48 cards left are allowed on the easy board but not 49. A postcard level with a goal
    // needs no finished games.
    const struct {
        const char* name;
        EndedGame game;
        bool offered;
    } cases[] = {
        {"second game", {.gamesFinished = 1, .playModel = 2}, false},
        {"third game", {.gamesFinished = 2, .playModel = 2, .cardsLeft = 120}, true},
        {"already revived", {.revivesUsed = 1, .gamesFinished = 9, .playModel = 2}, false},
        {"won", {.won = true, .gamesFinished = 9, .hasCollectGoal = true}, false},
        {"hard, first stage", {.gamesFinished = 9, .playModel = 1}, false},
        {"hard, second stage", {.gamesFinished = 9, .playModel = 1, .stage = 2, .cardsLeft = 80}, true},
        {"easy, third stage", {.gamesFinished = 9, .stage = 3}, false},
        {"easy, fourth stage", {.gamesFinished = 9, .stage = 4, .cardsLeft = 48}, true},
        {"easy, too many cards", {.gamesFinished = 9, .stage = 4, .cardsLeft = 49}, false},
        {"first postcard level", {.isPostcardLevel = true, .hasCollectGoal = true}, true},
        {"lenient, first game", {.isCommonGame = true, .lenient = true}, false},
        {"lenient, second game", {.gamesFinished = 1, .isCommonGame = true, .lenient = true}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(mayRevive(c.game), c.offered) << c.name;
}

TEST_F(GameSceneTest, AClearedBoardPaysByModelAndStage) {
    for (const int dataVersion : {0, 16}) {
        for (const auto& [playModel, bonus] : {std::pair{0, 150}, {1, 300}, {2, 900}}) {
            player.SetDiffVersion(dataVersion);
            // The two ones match across the empty cell and leave the board clear.
            saveGame("1 . 1", fmt::format(R"("gamePlayModel":{},"stageLevel":3)", playModel));
            enterGame();
            match(0, 0);
            // The match itself pays 2, and clearing stage 3 pays the bonus of the play model. The
            // data version must make no difference.
            EXPECT_EQ(json::getFloat(saved_game::load(), "score"), bonus + 2);
            EXPECT_EQ(json::getInt(saved_game::load(), "stageLevel"), 4);
            EXPECT_EQ(player.getMaxStageLevel(playModel), 4);
            // No time has passed since the match, so input is still locked while the next stage is
            // being brought in.
            EXPECT_FALSE(model.canOperator());
        }
    }
}

TEST_F(GameSceneTest, AGameIsBookedOnceAndRaisesOneLevelAtMost) {
    player.setPlayTimes(0);
    // The pair in the last row is the only move. Taking it leaves the four stuck numbers and ends
    // the game.
    saveGame(kStuck + std::string(" / . / 1 1"));
    enterGame();
    player.setExperUpdateNum(40);
    match(2, 0);
    wait(6);
    EXPECT_TRUE(find<UI_GameFinishLayer>());
    // The save is gone, so a finished game cannot be continued and booked a second time.
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(player.getPlayTimes(), 1);
    EXPECT_EQ(model.getLeftNumberNum(), 4);
    EXPECT_EQ(model.getBreakTouchCount(), 0);
    EXPECT_EQ(player.getPlayerLevel(), 2);
    // What the new level did not use up is kept.
    EXPECT_EQ(player.getExperUpdateNum(), 45);
}

TEST_F(GameSceneTest, ExperienceStopsAtTheTopLevel) {
    player.setPlayerLevel(800);
    player.setExperUpdateNum(95);
    enterGame();
    scene()->DoGameOver();
    wait(1);
    EXPECT_EQ(player.getPlayerLevel(), 800);
    // At level 800 the bar fills to 100 and stays there, as there is no level to turn it into.
    EXPECT_EQ(player.getExperUpdateNum(), 100);
}

TEST_F(GameSceneTest, ALostChallengeIsReplayed) {
    GameDelegate::challengeYear = 2026;
    GameDelegate::challengeMonth = 12;
    GameDelegate::challengeDay = 3;
    enterGame();
    // A weak reference does not keep the scene alive, so it turns empty once the replay has
    // replaced the scene.
    const WeakRef<GameScene> first = scene();
    Notifications::post("NOTIFICATION_ALLTASKEND_CHANGE");
    wait(0.5f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(model.getIsChallenge());
    // The date served the first game only, so the replay has to pass it on again.
    EXPECT_EQ(model.getChallengeDay(), 3);
}

TEST_F(GameSceneTest, APostcardLevelLeadsToTheNextOnlyWithinItsOwnEvent) {
    player.setActiveGameOpen(true);
    ActivityManager::instance()->initData();
    // Ends the level with the given outcome and returns the level being played afterwards.
    const auto finishLevel = [&](bool won) {
        model.setIsGameWin(won);
        Notifications::post("NOTIFICATION_ALLTASKEND_CHANGE");
        wait(1);
        return model.getActivityLevelId();
    };
    ActivityManager::instance()->enterActivityGame(1);
    wait(1);
    ASSERT_TRUE(model.isPostCardActivity());
    // A lost level is played again, and a won one leads to the next.
    EXPECT_EQ(finishLevel(false), 1);
    EXPECT_EQ(finishLevel(true), 2);

    // The level now belongs to another event than the open one, so even a win must not move on to
    // level 3.
    model.setActivityId(model.getActivityId() - 1);
    EXPECT_EQ(finishLevel(true), 2);
}

TEST_F(GameSceneTest, ThePlayClockStopsUnderADialogAndAStaleLockIsReleased) {
    enterGame();
    model.setIsOperateStart(true);
    wait(1);
    Notifications::post(EVENT_DIALOG_POP);
    wait(1);
    Notifications::post(EVENT_DIALOG_CLOSE);
    wait(1);
    // Three seconds pass, and the one under the dialog does not count.
    EXPECT_NEAR(model.getPlayTime(), 2, 0.05);

    // Nobody releases this lock, and without a time limit it would block the board for good. It
    // outlasts the first three second jump and gives way after two more.
    model.addBreakTouchCount();
    plinvo::Clock::advance(3);
    wait(1);
    EXPECT_FALSE(model.canOperator());
    plinvo::Clock::advance(2);
    wait(1);
    EXPECT_TRUE(model.canOperator());
}

TEST_F(GameSceneTest, AFirstGameGetsTwoFreeHintsAfterTenIdleSeconds) {
    player.setPlayTimes(0);
    saveGame("1 1 / 2 2");
    enterGame();
    wait(7);
    EXPECT_FALSE(model.getIsTiping());
    wait(1);
    EXPECT_TRUE(model.getIsTiping());
    // Long enough for more hints than allowed, so the count of 2 shows that they stop. The 5 hints
    // the player owns are not spent on them.
    wait(30);
    EXPECT_EQ(player.getAutoTipsTimes(), 2);
    EXPECT_EQ(player.getGamePropTipsNum(), 5);
}

TEST_F(GameSceneTest, AClaimedPrizeIsSavedAsTakenAndARefusedOneStays) {
    saveGame("1 1", R"("boxStatus":2)");
    enterGame();
    // A refusal leaves both the countdown and the box as they were, so the prize can still be
    // claimed.
    scene()->prizeCloseCall(false, 0);
    EXPECT_EQ(player.getShowPrizeCd(), 2);
    EXPECT_EQ(model.getBoxStatus(), 2);
    scene()->prizeCloseCall(true, 2);
    wait(3);
    EXPECT_EQ(player.getShowPrizeCd(), 1);
    // The default of -1 tells a missing status from a stored 0.
    EXPECT_EQ(json::getInt(saved_game::load(), "boxStatus", -1), 0);
}

TEST_F(KitTest, AMaskLetsTouchesThroughItsHolesOnly) {
    int touches = 0;
    // The node under the mask claims and counts each touch that reaches it. The mask is added
    // later and so lies on top.
    stage()->add(Node::create())->listen({.began = [&](const Touch&) { return ++touches > 0; }});
    auto* mask = stage()->add(MaskMultipleLayer::create());
    const auto passes = [&](Vec2 point) {
        touches = 0;
        tap(point);
        return touches == 1;
    };
    // The point is the top left corner and y grows upwards, so this hole covers y from 100 to 300:
    // 250 passes and 350 does not.
    mask->drawRects({{100, 300}}, {{200, 200}});
    EXPECT_TRUE(passes({150, 250}));
    EXPECT_FALSE(passes({150, 350}));
    // A corner without a size adds no hole and leaves the earlier one in place.
    mask->drawRects({{0, 1000}}, {});
    EXPECT_TRUE(passes({150, 250}));
    EXPECT_FALSE(passes({150, 350}));
    // With no holes drawn the mask holds nothing back.
    mask->clearRects();
    EXPECT_TRUE(passes({150, 350}));
}

}  // namespace
