// The new-game chooser of a player who has not yet reached stage 2 on hard, in the group with the special-card row.
#include "common/LocalizedJsonChecker.h"
#include "game/UI/hall/DifficultyChoosePop.h"
#include "rules/Player.h"
#include "support/KitTest.h"

namespace {

// Where a label's letters stand, which may be far less than its box.
Rect textOf(Label* label) {
    // Starts inside out, so the first visible letter sets all four edges. Letters from x 10 to 20
    // and from 25 to 40 give left 10 and width 30. The label needs at least one visible letter.
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (int index = 0; index < label->getLetterCount(); ++index) {
        const Rect letter = label->getLetter(index)->worldBox();
        // Letters without width draw nothing and must not stretch the box.
        if (letter.width <= 0) continue;
        left = std::min(left, letter.x), right = std::max(right, letter.right());
        bottom = std::min(bottom, letter.y), top = std::max(top, letter.top());
    }
    return {left, bottom, right - left, top - bottom};
}

// Puts the player in the tested group before the chooser is built. Afterwards it sets English
// again and drops the language checker, since both would outlive the test.
class DifficultyChooser : public KitTest {
protected:
    DifficultyChooser() {
        rules::player().SetDiffVersion(14);
        Store::shared().setInt("FIREBASE_AB_INDEX", 4);
    }
    ~DifficultyChooser() override {
        LocalizedMgr::setPreferredLanguage("en");
        LocalizedJsonChecker::destroyInstance();
    }

    // Rows are told apart by their tag, which is the play model. Only buttons count, as another
    // node might carry the same tag.
    static Node* row(int model) {
        for (const auto& node : QHUtils::GetAllChildren(stage(), true))
            if (dynamic_cast<Button*>(node.get()) && node->getTag() == model) return node.get();
        return nullptr;
    }
};

TEST_F(DifficultyChooser, ALockedRowKeepsItsFaceClearOfItsTextsAndPadlockInEveryLanguage) {
    for (const auto& [code, name] : LocalizedJsonChecker::languages()) {
        // The language is set before the chooser is built, and the old chooser is removed so that
        // row() cannot return a button in the last language.
        LocalizedMgr::setPreferredLanguage(code);
        stage()->removeAllChildren();
        stage()->add(DifficultyChoosePop::create());
        wait(1);
        Node* locked = row(kPlayModelExpert);
        ASSERT_NE(locked, nullptr) << code;
        std::optional<Rect> face;
        std::vector<std::pair<std::string, Rect>> others;
        for (const auto& child : locked->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child.get())) others.emplace_back(label->getText(), textOf(label));
            const auto* sprite = dynamic_cast<Sprite*>(child.get());
            const std::string picture = sprite ? sprite->getPicturePath() : "";
            if (picture.find("_emoji") != std::string::npos) face = sprite->worldBox();
            if (picture.find("/suo.png") != std::string::npos) others.emplace_back("the padlock", sprite->worldBox());
        }
        ASSERT_TRUE(face) << code;
        // Without this count, a label or padlock that was not found would go uncompared and the
        // check would still pass.
        ASSERT_EQ(others.size(), 3u) << code << ": the caption, the unlock hint and the padlock";
        for (const auto& [what, box] : others) EXPECT_FALSE(face->intersects(box)) << code << ": " << what;
    }
}

}  // namespace
