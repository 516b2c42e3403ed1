/*
 * Checks the player's profile dialogs and the small rules behind them. The first three tests call
 * plain functions that turn data into rows or links; the others put a dialog on the stage, act on
 * it and let time pass. Weak references show whether a dialog is really gone, and counters how
 * often it reported.
 */
#include "game/UI/profile/OutwardLinks.h"
#include "game/UI/profile/UI_HeadSculptureDialog.h"
#include "game/UI/profile/UI_LevelUpDialog.h"
#include "game/UI/profile/UI_SettingLanguageCell.h"
#include "game/UI/profile/UI_TipsDialog.h"
#include "support/KitTest.h"

using ProfileTest = KitTest;

TEST_F(ProfileTest, LanguagesAreListedUnderTheHeadingsThatHaveAny) {
    // The current language comes first, then the recommended one if it is another, then the rest
    // in the order of the list. A group without languages gets no heading, except the first, which
    // stays even when the list is empty.
    const struct {
        const char *list, *current, *recommended, *rows;
    } cases[] = {
        {R"({"ja":"J","en":"E","de":"D"})", "en", "", "# [E] # J D "},
        {R"({"ja":"J","en":"E","de":"D"})", "de", "de", "# [D] # J E "},
        {R"({"ja":"J","en":"E","de":"D"})", "en", "de", "# [E] # D # J "},
        {R"({"en":"E","de":"D"})", "en", "de", "# [E] # D "},
        {"[]", "en", "", "# [] "},
    };
    for (const auto& one : cases) {
        std::string rows;
        for (const auto& row : languageRows(json::parse(one.list), one.current, one.recommended)) {
            rows += row.isTitle ? "# " : row.isSelected ? "[" + row.name + "] " : row.name + " ";
        }
        EXPECT_EQ(rows, one.rows);
    }
}

// A value that itself reads %s is not filled again, and %n is left alone. The text is then
// percent-encoded, so its & becomes %26 and cannot start a new field of the link.
TEST_F(ProfileTest, OnlyTwoPlaceholdersOfAMailSubjectAreFilled) {
    EXPECT_EQ(outward_links::feedbackMail("%s %n %s %s", "a&b?", {"1.0", "%s", "PC", "6"}),
              "mailto:support@example.org?subject=%25s%20%25n%201.0%20%25s&body=a%26b%3F%0A%0APC%206");
}

TEST_F(ProfileTest, ALanguageSharesItsOwnLinkOrElseTheDefault) {
    EXPECT_NE(outward_links::shareLink("pt"), outward_links::shareLink("pt-BR"));
    EXPECT_EQ(outward_links::shareLink("xx"), "https://example.org/varnisk");
}

TEST_F(ProfileTest, AGuideIsSeenAtOnceAndClosesOnceAfterItsLastPiece) {
    NoticeCounter closes("EVENT_MATCH_TIPS_CLOSE");
    int tapsBeneath = 0;
    // Lies under the guide to count any tap that the guide lets through.
    stage()->add(Button::create(UI_BUTTON_GREEN, [&] { ++tapsBeneath; }), {.at = winCentre()});
    const WeakRef<Node> guide = stage()->add(UI_TipsDialog::create(TipsType::Challenge));
    EXPECT_TRUE(profile_ui::player().getFirstShowActionGuide(2));
    wait(2);
    // Comes too early to close the guide; 0.3 seconds later a tap does.
    tap(winCentre());
    EXPECT_EQ(closes.count, 0);
    wait(0.3f);
    tap(winCentre());
    tap(winCentre());
    wait(0.5f);
    EXPECT_EQ(closes.count, 1);
    EXPECT_EQ(tapsBeneath, 0);
    EXPECT_FALSE(guide);
}

TEST_F(ProfileTest, TheProfileIsRebuiltUnannouncedUnderThePauseScreenAndForgottenWhenGone) {
    NoticeCounter closes("EVENT_HEADSCULPTURECLOSE");
    const WeakRef<Node> first = stage()->add(UI_HeadSculptureDialog::create());
    Notifications::post("EVENT_SHOW_PAUSEDIALOG");
    frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(closes.count, 0);
    ASSERT_TRUE(UI_HeadSculptureDialog::instance);
    // The static pointer must be cleared with the dialog, or it would be left pointing at a
    // destroyed node.
    UI_HeadSculptureDialog::instance->removeFromParent();
    frame();
    EXPECT_FALSE(UI_HeadSculptureDialog::instance);
}

TEST_F(ProfileTest, TheLevelUpDialogTellsItsDelegateOnceItHasGoneHoweverOftenOkIsTapped) {
    struct Listener : UI_LevelUpDelegate {
        int closes = 0;
        void LevelUpCloseCall() override { ++closes; }
    } listener;
    const WeakRef<Node> dialog = stage()->add(UI_LevelUpDialog::create(&listener));
    wait(0.5f);
    Node* ok = nullptr;
    for (const auto& node : QHUtils::GetAllChildren(dialog.get(), true))
        if (node->getName() == "ok") ok = node.get();
    ASSERT_TRUE(ok);
    tap(ok);
    tap(ok);
    // The dialog is still on its way out; its delegate hears of it only afterwards.
    EXPECT_EQ(listener.closes, 0);
    wait(1);
    EXPECT_EQ(listener.closes, 1);
    EXPECT_FALSE(dialog);
}
