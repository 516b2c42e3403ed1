// The application object, which the engine drives through its start, background and foreground callbacks.
#pragma once

#include "Prelude.h"

class GameApplication : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static void onKeyReleased(int keyCode);
};
