// The strip above the board: titles, combo words and collect cards.
#include "common/Kit.h"
#include "data/GameDataService.h"
#include "game/board/DressedBoardTest.h"
#include "support/NoticeCounter.h"

namespace {

// Checks what stands above the board by setting the model's stage, combo count, score or targets
// and then reading labels, skeletons and slots from the board's nodes. The tests make their board
// with addBoard or lay, and put the targets into the model first. Combo words are read with
// takeWord, which also removes them, so one word cannot be taken for the next. For targets on a
// dealt table, dealTargets fills the model and deals, after which the tests read back which number
// each target was given and compare it with the faces and distances of the cards.
class TopBarTest : public DressedBoardTest {
protected:
    Label* label(const char* name) const { return board->getChildByName<Label>(name); }

    // The combo word now playing, which is then put away; empty for none.
    std::string takeWord(Vec2* world = nullptr) const {
        for (Node* node : QHUtilities::GetAllChildren(board, false)) {
            auto* skeleton = dynamic_cast<Skeleton*>(node);
            // A combo word's skeleton is known by having an animation called "Good", whichever
            // word it is playing at the time.
            if (!skeleton || !skeleton->hasAnimation("Good")) continue;
            // The place is read before the node is taken out of the tree, since its world position
            // depends on its parents.
            if (world) *world = skeleton->worldPosition();
            const std::string word = skeleton->getCurrentAnimation();
            skeleton->removeFromParent();
            return word;
        }
        return "";
    }

    std::string wordAt(int count) {
        model.setComboValue(count);
        // A true answer from showComboAni means that the combo master plays. It is reported as
        // "master" and left on the stage, not put away like a word.
        return board->showComboAni(winCentre()) ? "master" : takeWord();
    }

    // Deals the numbers as the table of a game with these faces to collect.
    void dealTargets(const std::vector<int>& faces, int stage) {
        std::vector<CollectItemData> targets;
        // A target names a face and a count of 2. The number that wears the face is read from
        // cubeNumber after the deal.
        for (int face : faces) targets.push_back({.resType = face, .targetNum = 2});
        model.setCollectType(GameCollectType::Cards);
        model.updateCollectDatas(targets);
        model.setStageLevel(stage);
        addBoard();
        board->initMap(GameMapLayer::kDealNormal);
    }

    // The least and the greatest distance between two cards of a number.
    std::pair<int, int> spread(int number) const {
        std::pair<int, int> range{INT_MAX, 0};
        for (const NumberCube* one : board->getAllCubesByNumber(number)) {
            for (const NumberCube* other : board->getAllCubesByNumber(number)) {
                const int distance = distanceBetween(one->getCell(), other->getCell());
                // A card measured against itself gives 0 and is skipped. A number without two
                // cards yields INT_MAX and 0, which change nothing when the caller takes the least
                // and the greatest over all numbers.
                if (distance > 0) range = {std::min(range.first, distance), std::max(range.second, distance)};
            }
        }
        return range;
    }
};

TEST_F(TopBarTest, TitlesKeepTheirSizeAndMakeRoomForTheComboCounter) {
    model.setStageLevel(7);
    addBoard();
    board->refreshLanguage();
    const Rect edge = board->worldBox(), stage = label("stageLevelLabel")->worldBox();
    EXPECT_EQ(label("stageLevelLabel")->getText(), localized("round_title") + " 7");
    EXPECT_EQ(label("levelTypeLabel")->getText(), localized("LevelType2"));
    // The title's height in the world equals its own height, so the board's scale does not shrink
    // or stretch it. The right margin does follow that scale, while the top margin is a plain 10.
    EXPECT_NEAR(stage.height, label("stageLevelLabel")->height(), 0.01);
    EXPECT_NEAR(stage.y, edge.top() + 10, 0.01);
    EXPECT_NEAR(stage.right(), edge.right() - 10 * board->getScale(), 0.01);

    // The prize wheel's panel over the corner pushes the title aside, through a new stage too, and gives way again.
    const float panelLeft = edge.right() - 120;
    board->topBar().keepStageLevelLeftOf(panelLeft);
    model.setStageLevel(8);
    board->updateTopStageLevel();
    EXPECT_NEAR(label("stageLevelLabel")->worldBox().right(), panelLeft - 10, 0.01);
    // An empty value takes the limit away, and the title returns to its usual margin.
    board->topBar().keepStageLevelLeftOf({});
    EXPECT_NEAR(label("stageLevelLabel")->worldBox().right(), edge.right() - 10 * board->getScale(), 0.01);

    player.SetDiffVersion(8);
    addBoard();
    board->refreshLanguage();
    // Under this version, showing the combo counter moves the stage title to the middle of the
    // window.
    board->updateComboValue(true);
    EXPECT_NEAR(board->getTopStageLevelPos().x, winCentre().x, 0.01);
}

TEST_F(TopBarTest, AChallengeShowsItsDateAndFillsItsIcon) {
    startChallenge(12, 5);
    model.setCollectType(GameCollectType::TargetScore);
    model.updateCollectDatas({{.collectType = 1, .targetNum = 400}});
    addBoard();
    EXPECT_EQ(label("targetStageLabel")->getText(), "December 5");
    EXPECT_FALSE(label("stageLevelLabel")->isVisible());
    EXPECT_FALSE(label("targetScoreLabel")->isVisible());

    ProgressBar* icon = nullptr;
    // Keeps the first progress bar found and passes over the rest.
    for (Node* node : QHUtilities::GetAllChildren(board, false)) icon = icon ? icon : dynamic_cast<ProgressBar*>(node);
    ASSERT_TRUE(icon);
    // A score of 100 out of 400 fills a quarter. 800 would be 200 percent, so the bar has to stop
    // at 100.
    for (const auto& [score, percent] : {std::pair{100, 25}, {800, 100}}) {
        model.setScore(score);
        board->updateTargetProgress();
        wait(0.4f);
        EXPECT_FLOAT_EQ(icon->getPercentage(), percent);
    }
}

TEST_F(TopBarTest, WordsFollowTheComboCount) {
    addBoard();
    NoticeCounter ends(kNoticeComboEnd);
    // A map, so the counts are tried in rising order and 60 comes before 65. From 50 on a word is
    // due every 15, and Excellent, Amazing and Unbelievable take turns.
    const std::map<int, std::string> words{
        {4, ""},         {5, "Good"}, {10, "Awesome"},      {12, ""},         {20, "Excellent"},
        {30, "Amazing"}, {35, ""},    {40, "Unbelievable"}, {45, ""},         {50, "Excellent"},
        {65, "Amazing"}, {60, ""},    {80, "Unbelievable"}, {95, "Excellent"}};
    for (const auto& [count, word] : words) EXPECT_EQ(wordAt(count), word) << count;
    // The end is announced for every count, also for those that bring no word.
    EXPECT_EQ(ends.count, std::ssize(words));
    EXPECT_EQ(wordAt(200), "master");
    model.setIsNewSpecialGamePlay(true);
    // Special play shows no combo master, so 200 gets the word that is due: it is ten steps of 15
    // after 50, and the tenth step falls on Amazing.
    EXPECT_EQ(wordAt(200), "Amazing");

    player.SetDiffVersion(9);
    EXPECT_EQ(wordAt(10), "");
    EXPECT_EQ(wordAt(12), "Awesome");

    Vec2 where;
    model.setComboValue(40);
    board->showComboAni({700, 500});
    takeWord(&where);
    // The word does not stay at the x it was asked for; its place is measured from the right edge
    // of the window.
    EXPECT_NEAR(where.x, winSize().width - 370, 0.01);
}

TEST_F(TopBarTest, OnlyTheFirstComboMasterPays) {
    lay("1 1");
    NoticeCounter ends(kNoticeComboEnd);
    const int hints = player.getGamePropTipsNum();
    wordAt(100);
    // The pair would match at a tap, but touches do nothing while the combo master plays.
    tapCell({0, 0});
    EXPECT_TRUE(merges.empty());
    wait(3);
    // The first combo master announces no end of the combo, even after it has had time to finish.
    // The second one does.
    EXPECT_EQ(ends.count, 0);

    wordAt(200);
    wait(3);
    EXPECT_EQ(ends.count, 1);
    // Hints were counted before the first combo master, so a gain of 3 after two of them means
    // that only one paid.
    EXPECT_EQ(player.getGamePropTipsNum(), hints + 3);
    EXPECT_EQ(model.getCombo_master_times(), 2);
    EXPECT_FALSE(stage()->getChildByName("comboMaster"));
}

TEST_F(TopBarTest, PacedWordsWaitForDraggedPairsAndKeepTheirGaps) {
    joinTestGroup(7);
    startGame(kPlayModelHard);
    lay("1 1 . / 2 . . / . 2 .");
    tapCell({0, 0});
    // However many operations are counted, a pair that was only tapped brings no word. The words
    // start after the drag below.
    model.setOperateTimes(99);
    board->showComboAni_V14(winCentre(), 1);
    EXPECT_EQ(takeWord(), "");

    dragCell({1, 0}, {1, 1});
    std::string shown;
    // Asks after each operation from 1 to 100 and keeps only those that bring a word. The gaps are
    // 5 at first, then 10 up to 40, and 15 from there on.
    for (int operations = 1; operations <= 100; ++operations) {
        model.setOperateTimes(operations);
        board->showComboAni_V14(winCentre(), 1);
        if (const std::string word = takeWord(); !word.empty()) shown += fmt::format("{} {} ", operations, word);
    }
    EXPECT_EQ(shown,
              "5 Good 10 Awesome 20 Excellent 30 Amazing 40 Unbelievable 55 Excellent 70 Amazing 85 Unbelievable 100 "
              "Excellent ");
    // These agree with the list above: Excellent came three times, at 20, 55 and 100, and
    // Unbelievable twice, at 40 and 85.
    EXPECT_EQ(model.getInspiretips3_num(), 3);
    EXPECT_EQ(model.getInspiretips5_cnt(), 2);
}

TEST_F(TopBarTest, AComboCountsFromThree) {
    addBoard();
    // The 2 is too low to show or to be recorded. That leaves 7 and 3, which make two combos with
    // a best of 7 and a total of 10. The 7 comes first, so the best cannot simply be the latest.
    for (int count : {2, 7, 3}) {
        model.setComboValue(count);
        board->updateComboValue(true);
        board->recordComboTaData();
        EXPECT_EQ(board->getChildByName("comboValueLabel")->isVisible(), count > 2);
    }
    EXPECT_EQ(std::tuple(model.getCombo_num(), model.getCombo_max(), model.getCombo_total()), std::tuple(2, 7, 10));
}

TEST_F(TopBarTest, TargetsGoToNearAndFarTwinsAndNoFaceIsShared) {
    for (int stage : {1, 2}) {
        dealTargets({45, 21, 33}, stage);
        int nearest = INT_MAX, farthest = 0;
        std::map<int, int> numberOfFace;
        for (const NumberCube* cube : board->getAllCubes()) {
            const int number = cube->getNumber();
            nearest = std::min(nearest, spread(number).first);
            farthest = std::max(farthest, spread(number).second);
            // The insertion keeps the number first seen with a face and returns it, so a second
            // number wearing the same face would fail here.
            EXPECT_EQ(numberOfFace.emplace(model.getMahjongResType(number), number).first->second, number);
            EXPECT_EQ(cube->isShowingCollectCardMask(),
                      std::set({45, 21, 33}).contains(model.getMahjongResType(number)));
        }
        const auto targets = model.getCollectItemDatas();
        for (const CollectItemData& target : targets) EXPECT_EQ(numberOfFace[target.resType], target.cubeNumber);
        // In stage 1 the first target goes to a number with the closest pair on the board, in
        // stage 2 to one with the widest.
        if (stage == 1) {
            EXPECT_EQ(spread(targets[0].cubeNumber).first, nearest);
        } else {
            EXPECT_EQ(spread(targets[0].cubeNumber).second, farthest);
        }
    }
}

// On one board, the game's own chance alone picks the targets: the same game chance picks the same numbers whatever
// the shared stream draws, and other game chances pick others.
TEST_F(TopBarTest, TargetsAreTheGamesOwnDraw) {
    std::string firstBoard;
    const auto targetsOf = [&](uint64_t gameSeed, uint64_t sharedSeed) {
        seedRandom(sharedSeed);
        model.chance() = engine::Random(gameSeed);
        // The first game of a play model deals its first table, whatever the chance.
        GameDataService::getGameInstance()->setFirstGameTableIndex(kPlayModelHard, 0);
        dealTargets({45, 21, 33}, 1);
        if (firstBoard.empty()) firstBoard = picture();
        // Every deal must repeat the first board, so that targets can differ through the choice
        // alone and not because the cards lie elsewhere.
        EXPECT_EQ(picture(), firstBoard);
        std::vector<int> numbers;
        for (const CollectItemData& target : model.getCollectItemDatas()) numbers.push_back(target.cubeNumber);
        return numbers;
    };
    std::set<std::vector<int>> picked;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        const std::vector<int> numbers = targetsOf(seed, 1);
        EXPECT_EQ(targetsOf(seed, 2), numbers) << seed;
        picked.insert(numbers);
    }
    // With five seeds, at least three different choices are asked for. A pick that ignored the
    // game's chance would give the same one each time.
    EXPECT_GT(picked.size(), 2u);
}

TEST_F(TopBarTest, SurplusTargetsTakeNoCardsFace) {
    std::vector<int> faces;
    // Leaves out 20, 30 and 40, which makes 34 faces, more than the deal has numbers for. A target
    // left over keeps the number 0, and no card may carry that.
    for (int face = 11; face <= 47; ++face) {
        if (face % 10 != 0) faces.push_back(face);
    }
    dealTargets(faces, 1);
    EXPECT_EQ(model.getCollectItemDatas().back().cubeNumber, 0);
    EXPECT_TRUE(board->getAllCubesByType(0).empty());
}

// Four targets need 440 of the bar: it widens to 550 and the slots stand 120 apart, each with its count at its corner.
TEST_F(TopBarTest, FourTargetsWidenTheBarAndStandEvenlyInIt) {
    model.setCollectType(GameCollectType::Cards);
    model.updateCollectDatas({{.cubeNumber = 1, .targetNum = 2},
                              {.cubeNumber = 2, .targetNum = 4},
                              {.cubeNumber = 3, .targetNum = 6},
                              {.cubeNumber = 4, .targetNum = 8}});
    lay("1 1 2 2 3 3 4 4");
    Node* bar = board->getChildByName("collectBarBg");
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->width(), 550, 0.01);

    std::vector<Node*> slots;
    for (Node* child : bar->getChildren()) {
        // A slot is told from the bar's other children by the count it holds.
        if (child->getChildByName("LabelNum")) slots.push_back(child);
    }
    ASSERT_EQ(slots.size(), 4u);
    for (size_t i = 0; i < slots.size(); ++i) {
        // The slots stand at 95, 215, 335 and 455, which is even about 275, the middle of the
        // widened bar.
        EXPECT_NEAR(slots[i]->getPositionX(), 95 + 120 * i, 0.01) << i;
        EXPECT_NEAR(slots[i]->getPositionY(), bar->height() / 2, 0.01) << i;
        auto* count = slots[i]->getChildByName<Label>("LabelNum");
        EXPECT_EQ(count->getText(), std::to_string(2 * (i + 1)));
        EXPECT_EQ(count->getFontSize(), 40);
        EXPECT_EQ(count->getStyle().outline.width, 3);
        EXPECT_NEAR(count->getPositionX(), slots[i]->width(), 0.01);
        EXPECT_NEAR(count->getPositionY(), 20, 0.01);
    }
}

TEST_F(TopBarTest, ACollectedTargetIsTickedAndTheBarMayLeave) {
    model.setCollectType(GameCollectType::Cards);
    model.updateCollectDatas({{.cubeNumber = 1, .resType = 45, .targetNum = 2}});
    lay("1 1 2 2");
    const auto& inBar = board->getChildByName("collectBarBg")->getChildren();
    // The slot is found by its tick, which is there from the start but hidden.
    Node* slot = *std::ranges::find_if(inBar, [](Node* child) { return child->getChildByName("SpriteMark"); });
    tapCell({0, 0});
    // The tick does not come with the tap. A second later it is shown and has taken the place of
    // the count.
    EXPECT_FALSE(slot->getChildByName("SpriteMark")->isVisible());
    wait(1);
    EXPECT_TRUE(slot->getChildByName("SpriteMark")->isVisible());
    EXPECT_FALSE(slot->getChildByName("LabelNum")->isVisible());

    int done = 0;
    board->showCollectCardsAllDone([&] { ++done; });
    wait(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(board->acceptsTouches());
    board->updateTopCollectBgScale();
    // The first call reports back during the wait above. After the bar's scale has been updated,
    // the second must do so before it returns, as nothing is waited for here.
    board->showCollectCardsAllDone([&] { ++done; });
    EXPECT_EQ(done, 2);
}

}  // namespace
