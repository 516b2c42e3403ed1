// The real host around a stand-in for the game, which does what the bridge relies on: a return to the foreground
// lowers the paused-by-app flag.
#pragma once

#include "platform/ZPAD.h"
#include "platform/jni/CallOut.h"
#include "support/HostTest.h"

class BridgeTest : public HostTest, private Application {
protected:
    static constexpr const char* kMessenger = "com/orvan/UnityMessenger";

    BridgeTest() {
        ZPAD::setIsPausedByApp(false);
        host().startGame();
        calls();
    }
    ~BridgeTest() override { createGameApplication(env()); }

    void set(const std::string& name, const std::string& value) { host().changeSetting({name, value}); }

    // The calls since the last time, as: method["text",1] method[]
    std::string callsAsText() {
        std::string text;
        const auto log = calls();
        for (const auto& call : json::items(log)) {
            text +=
                (text.empty() ? "" : " ") + json::getString(call, "method") + json::write(json::member(call, "args"));
        }
        return text;
    }

    void pressOnSheet(std::string_view button) {
        ASSERT_TRUE(services().sheet());
        const Node* node = services().sheet()->getChildren().back()->getChildByName(button);
        ASSERT_TRUE(node) << button;
        host().tap(node->toWorld(node->centre()));
    }

    int returns = 0;

private:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {
        ++returns;
        ZPAD::setIsPausedByApp(false);
    }
};
