// A board with its texts, which must find every picture, animation and key that it asks the package for.
#pragma once

#include "common/GameLanguages.h"
#include "support/BoardTest.h"

class DressedBoardTest : public BoardTest {
protected:
    DressedBoardTest() {
        setUpLanguages();
        forgetMissingThings();
    }
    void TearDown() override { EXPECT_EQ(missingThings(), std::vector<std::string>{}); }
};
