/*
 * Starts postcard levels and ordinary games while events are open. Each postcard level is compared
 * with the board size, play model, goal and parameters that the activity manager gives for it, and
 * ordinary games must still set records.
 */
#include <set>

#include "game/events/EventFixture.h"
#include "game/model/ModelTest.h"

namespace {

using EventGamesTest = ModelTest<EventFixture>;

TEST_F(EventGamesTest, APostcardLevelTakesItsBoardAndGoalFromItsModule) {
    start(16);
    const int event = activities.getID();
    std::set<GameCollectType> goals;
    for (int level = 1; level <= activities.getActivityLevelCount(event); ++level) {
        SCOPED_TRACE(level);
        startPostCardLevel(level);
        ASSERT_TRUE(model.isPostCardActivity());
        goals.insert(model.getCollectType());
        EXPECT_EQ(model.getGamePlayModel(), activities.getActivityGamePlayModel(event, level));
        EXPECT_EQ(std::ssize(model.getInitTables()), model.getRowCfg() * model.getColCfg());

        std::vector<int> parameters;
        // Card goals flatten to type, then target, for each item. Other goals give their targets
        // alone.
        for (const CollectItemData& item : model.getCollectItemDatas()) {
            if (model.isCollectCards()) parameters.push_back(item.resType);
            parameters.push_back(item.targetNum);
        }
        EXPECT_EQ(parameters, activities.getActivityGameParam(event, level));

        EXPECT_FALSE(model.checkCollectGameWin(false));
        // A million points pass a score target but cannot finish another kind of goal, so a win is
        // expected just where the goal is a score.
        model.addScore(1e6f);
        EXPECT_EQ(model.checkCollectGameWin(false), model.isCollectTargetScore());
    }
    EXPECT_EQ(goals.size(), 3u);
    EXPECT_EQ(player.getBestScore(), 0) << "postcard levels set no records";
}

TEST_F(EventGamesTest, AnOrdinaryGameJoinsTheOpenMatchAndStillSetsRecords) {
    start(5);
    ASSERT_TRUE(matches.getIsOpen());
    startGame(kPlayModelEasy);
    EXPECT_TRUE(model.isMatchGameActivity());
    EXPECT_TRUE(model.isNormalGameMode());
    model.addScore(70);
    EXPECT_EQ(player.getBestScore(), 70);

    // The match does not reach a game started with a challenge date.
    startChallenge(12, 1);
    EXPECT_FALSE(model.getIsActivityMode());
}

}  // namespace
