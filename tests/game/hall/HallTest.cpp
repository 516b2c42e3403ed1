/*
 * Runs the hall, its loading scene and a dialog on a test stage, with frames, clock, time server
 * and consent under the test's control. Tests put up a scene, let time pass, then look at the
 * nodes, the player's data or the scene instance. Some need no scene and check only how a place or
 * a postcard number is worked out.
 */
#include "commerce/AdMgr.h"
#include "common/GameLanguages.h"
#include "common/Kit.h"
#include "game/UI/hall/UI_CommonTipDialog.h"
#include "game/UI/hall/UI_HallPageStart.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/UI/hall/UI_LoadingScene.h"
#include "rules/Player.h"
#include "support/HostTest.h"

using rules::player;

namespace {

class Hall : public HostTest {
protected:
    Hall() {
        setUpLanguages();
        QHUtilities::SetResourcePath();
        player().SetGuided(true);
        player().SetDiffVersion(16);
    }
    // The time server is shared and outlives the test, so one that cut it off would otherwise
    // leave it unreachable for the next.
    ~Hall() override { plinvo::TimeServer::getInstance()->setReachable(true); }

    // Matches a node's name or the key of its text and returns the first hit, or null if there is
    // none, so callers must be sure that the node is on the stage.
    static Node* find(std::string_view name) {
        for (const auto& node : QHUtils::GetAllChildren(stage(), false)) {
            if (node->getName() == name || node->describe().key == name) return node;
        }
        return nullptr;
    }
};

TEST_F(Hall, WritesThePlaceAsAnOrdinalAndNoPlaceAsNothing) {
    EXPECT_EQ(UI_HallPageStart::getRankStr(0), "");
    EXPECT_EQ(UI_HallPageStart::getRankStr(21), "21st");
}

TEST(StartPage, ShowsThePostcardOfTheLevelsWonInARow) {
    // The flag at index `won` is the first one cleared, so exactly that many wins precede it; the
    // set flags behind the gap must not count. The number rises at 7 and then after every 14 more:
    // 20 wins still give 2, and 21 give 3.
    for (const auto& [won, number] : {std::pair{0, 1}, {6, 1}, {7, 2}, {20, 2}, {21, 3}, {35, 4}, {49, 5}}) {
        std::vector<int> flags(60, 1);
        flags[won] = 0;
        EXPECT_EQ(UI_HallPageStart::postcardNumber(flags), number) << won;
    }
}

TEST_F(Hall, CountsCoinsTowardsTheBalance) {
    player().setCurrentCoins(1000, false, 99, 99);
    UI_Creator::createHallScene({.crossFade = false});
    frame();
    player().setCurrentCoins(990, true, 99, 99);
    std::vector<std::string> shown;
    for (int i = 0; i < 40; ++i) {
        frame(0.01f);
        // Keeps a text only when it differs from the last, so the list shows the steps and not the
        // frames. The count takes five single steps and then jumps from 995 to the balance.
        if (const auto text = find("coins")->describe().text; shown.empty() || shown.back() != text)
            shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"999", "998", "997", "996", "995", "990"}));
}

TEST_F(Hall, OpensTheSpinsWindowEvenWithoutServerTime) {
    QHUtilities::setFirebaseABIndex(2, true);
    player().setPlayTimes(3);
    plinvo::TimeServer::getInstance()->onPause();
    plinvo::TimeServer::getInstance()->setReachable(false);
    UI_Creator::createHallScene({.crossFade = false});
    wait(0.5f);
    plinvo::TimeServer::getInstance()->setReachable(true);
    // The scene was created while the server was out of reach, yet the window must be running:
    // more than six days are left now, and eight days later it is closed.
    EXPECT_GT(QHUtilities::getDailySpinLeftTime(), 6 * 86400);

    player().setIsOpenedDailySpin(false);
    EXPECT_TRUE(UI_HallScene::checkCanPopDailySpin());
    plinvo::Clock::advance(8 * 86400);
    EXPECT_FALSE(UI_HallScene::checkCanPopDailySpin());
}

TEST_F(Hall, IsReachedASecondLaterWithoutServerTime) {
    plinvo::TimeServer::getInstance()->setReachable(false);
    Director::shared().replaceScene(UI_LoadingScene::createScene());
    // At 2.5 seconds the loading scene is still waiting; by 4.5 it must have given up on the
    // server and gone on.
    wait(2.5f);
    EXPECT_FALSE(UI_HallScene::instance);
    wait(2);
    EXPECT_TRUE(UI_HallScene::instance);
}

TEST_F(Hall, IsNotSoughtByALoadingSceneThatWentBeforeConsentCame) {
    host().changeSetting({"consent", "ask"});
    Director::shared().replaceScene(UI_LoadingScene::createScene());
    wait(0.5f);
    Director::shared().replaceScene(Scene::create());
    wait(0.1f);
    // The answer arrives after the loading scene has been replaced. The daily level staying at -1
    // shows that the departed scene did not carry on with its work.
    AdMgr::onConsentDismissWithResult(true);
    EXPECT_EQ(player().getDailyLevelOpen(), -1);
}

TEST_F(Hall, TipTellsItsDelegateOnceAndOnlyOfThePlayButton) {
    struct Listener : UI_CommonTipDelegate {
        void OKCall() override { ++calls; }
        int calls = 0;
    } listener;
    // The listener is shared by both rounds and its count is not reset, so the round that expects
    // 0 has to come first.
    for (const auto& [button, calls] : {std::pair{"close", 0}, {"button_play", 1}}) {
        const WeakRef tip = stage()->add(UI_CommonTipDialog::create(UI_CommonTipDialog::kHowToPlay));
        tip->setDelegate(&listener);
        wait(0.5f);
        tap(find(button));
        // Follows without a frame in between, while the dialog is still closing. After "close"
        // this tap must not reach the delegate, and after "button_play" it must not do so a second
        // time.
        tap(find("button_play"));
        wait(0.5f);
        EXPECT_FALSE(tip);
        EXPECT_EQ(listener.calls, calls);
    }
}

}  // namespace
