#include "app/SaAppMgr.h"
#include "app/SaUIMgr.h"
#include "game/UI/hall/UI_ExitLayer.h"
#include "game/scene/UI_PauseLayer.h"
#include "support/StageTest.h"

namespace {

using CoverLayers = StageTest;

template <class T>
long shown() {
    return std::ranges::count_if(runningScene()->getChildren(),
                                 [](const auto& child) { return dynamic_cast<T*>(&*child); });
}

// A closed layer is kept to the end of the frame; presses that come faster than frames must not take it for open.
TEST_F(CoverLayers, EveryBackPressWithinAFrameOpensOrClosesTheExitQuestion) {
    for (int presses = 1; presses <= 5; ++presses) {
        SaAppMgr::OnKeyBack();
        EXPECT_EQ(shown<UI_ExitLayer>(), presses % 2) << presses << " presses";
    }
    frame();
    EXPECT_EQ(shown<UI_ExitLayer>(), 1);
}

TEST_F(CoverLayers, APauseAskedForAsTheLastOneClosesStillComes) {
    auto* pause = stage()->add(UI_PauseLayer::create(false));
    frame();
    pause->removeSp();
    SaUIMgr::getGameInstance()->shouPauseLayer(false);
    wait(0.2f);
    EXPECT_EQ(shown<UI_PauseLayer>(), 1);
}

}  // namespace
