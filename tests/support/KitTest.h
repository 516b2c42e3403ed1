// A stage with the game's pictures and languages in reach.
#pragma once

#include "common/GameLanguages.h"
#include "common/Kit.h"
#include "support/NoticeCounter.h"
#include "support/StageTest.h"

class KitTest : public StageTest {
protected:
    KitTest() {
        setUpLanguages();
        QHUtilities::SetResourcePath();
    }
};
