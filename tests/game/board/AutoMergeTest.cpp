// Pairs that the board takes by itself.
#include "game/board/DressedBoardTest.h"

namespace {

class AutoMergeTest : public DressedBoardTest {
protected:
    void layAuto(const std::string& picture) {
        lay(picture);
        model.setIsGameAutoMerge(true);
        board->setGameSceneAniLayer(stage());
    }

    // Reports a merge on the first two cells, as the game scene would.
    void merged(int number, bool masterShown = false) {
        // The cells say where the merge happened, and the nearest pair is sought from there; they
        // may be empty.
        board->checkAndAutoMerge({0, 0}, {0, 1}, number, masterShown);
        settle();
    }

    size_t autoCards() const { return board->getAllCubesByNumber(kAutoMergeNumber).size(); }
};

TEST_F(AutoMergeTest, ExpertBoardsGetTwoPairsAndOthersOneEveryFewStages) {
    // Each call adds a new board within the same game, so the stage drawn for the next auto-merge
    // cards can be read from the model after one deal and used for another.
    const auto deal = [this](int stage) {
        model.setIsGameAutoMerge(true);
        model.setStageLevel(stage);
        addBoard();
        board->initMap(GameMapLayer::kDealNormal);
        return autoCards();
    };
    startGame(kPlayModelExpert);
    EXPECT_EQ(deal(1), 4u);

    for (const auto& [playModel, soonest] : {std::pair{kPlayModelEasy, 3}, {kPlayModelHard, 2}}) {
        std::set<int> stages;
        // Each game has its own draw between two stages. With even odds, twelve games miss one of
        // them about once in 2000 runs.
        for (int game = 0; game < 12; ++game) {
            startGame(playModel);
            EXPECT_EQ(deal(1), 0u);
            stages.insert(model.getNextAutoSpecialCardStage());
        }
        EXPECT_EQ(stages, (std::set{soonest, soonest + 1}));
        EXPECT_EQ(deal(model.getNextAutoSpecialCardStage()), 2u);
    }
}

TEST_F(AutoMergeTest, StuckTwinsAreChosenFirstAndNeverBesideAnotherAutoCard) {
    layAuto("1 1 2 3 / 4 4 5 2");
    board->initAutoMergeCards();
    EXPECT_EQ(picture(), "1 1 130 3 / 4 4 5 130");
    board->initAutoMergeCards();
    // The 1 at (0, 1) now lies beside an auto-merge card, so the 4s are next. After that no twins
    // are left to choose and the count stays at four.
    EXPECT_EQ(picture(), "1 1 130 3 / 130 130 5 130");
    board->initAutoMergeCards();
    EXPECT_EQ(autoCards(), 4u);
}

TEST_F(AutoMergeTest, TheCardsTakeTheNearestPairOnceAGame) {
    layAuto(". . 1 . / . . . 1 / 2 2 3 3");
    // With masterShown set the merge takes nothing, and it does not use up the game's one turn.
    merged(kAutoMergeNumber, true);
    EXPECT_TRUE(merges.empty());

    merged(kAutoMergeNumber);
    EXPECT_EQ(picture(), ". . . . / . . . . / 2 2 3 3");
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_FALSE(merges[0].allowAutoMerge);
    EXPECT_EQ(merges[0].mergeValue, 3);
    EXPECT_EQ(merges[0].cardNumber, 1);

    merged(kAutoMergeNumber);
    EXPECT_EQ(merges.size(), 1u);
}

TEST_F(AutoMergeTest, ALastPairIsAnnouncedThenTakenUnlessThatEndsTheGame) {
    // Differs from the last board of this test only in its empty cell, and here no pair becomes
    // pending.
    layAuto("2 1 1 2 3 4 / 5 6 7 8 9 .");
    merged(7);
    EXPECT_EQ(model.getNextAutoMergeIndex(), -1);

    const std::string hopeless = "1 1 2 3 4 5 / 6 7 8 9 10 11";
    layAuto(hopeless);
    // The first merge announces the pair and the second would take it. As its loss would end the
    // game, the notice is dropped and the board stays.
    for (int pending : {2, -1}) {
        merged(7);
        EXPECT_EQ(model.getNextAutoMergeIndex(), pending);
        EXPECT_EQ(picture(), hopeless);
    }

    layAuto("2 1 1 2 3 4 / 5 6 7 8 9 10");
    merged(7);
    merged(7);
    // With the 1s gone the 2s can meet across the gap, so the game goes on.
    EXPECT_EQ(picture(), "2 . . 2 3 4 / 5 6 7 8 9 10");
    EXPECT_EQ(model.getAutoMergeTimes(2), 1);
}

}  // namespace
