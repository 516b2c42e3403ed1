/*
 * Checks by pixels that the list does not show through the pinned copy of the player's row. The
 * constructor opens a match with the player on place 24, low enough to be pinned while the top of
 * the list is in view. The test scrolls the list, then compares a shot with the list against one
 * without it, in the area of the pinned row and in the area above it.
 */
#include "common/GameLanguages.h"
#include "common/Kit.h"
#include "game/UI/events/UI_MatchDialog.h"
#include "game/events/MatchGameManager.h"
#include "game/events/MatchManager.h"
#include "rules/Player.h"
#include "support/PixelTest.h"

namespace {

constexpr auto kByTotal = MatchSortType::TotalScore;
constexpr int kPlayersPlace = 24;

class PinnedRowTest : public PixelTest {
protected:
    PinnedRowTest() {
        // Surface and design size are equal, so one world unit is one pixel and world rectangles
        // can be used to read the shot.
        Renderer::shared().setSurface(750, 1334, {750, 1334});
        setUpLanguages();
        QHUtilities::SetResourcePath();
        rules::player().SetDiffVersion(5);
        rules::player().setActiveGameOpen(true);
        rules::player().setFirstShowActionGuide(0, true);
        // The match has to be updated before its id is read, since joining is recorded under that
        // id.
        MatchManager::instance()->update();
        rules::player().setJoinMatchGame(MatchManager::instance()->getID(), true);

        MatchGameManager& matchBoard = *MatchGameManager::getInstance();
        // Place 24 needs 7650 points: the 23 robots from 7700 to 9900 stand above.
        Leaderboard board{{0, {.totle_score = 10050.0f - 100.0f * kPlayersPlace, .is_me = true}}};
        for (int id = 1; id < 100; ++id) board[id] = {.id = id, .totle_score = 100.0f * static_cast<float>(id)};
        leaderboard::save(board, leaderboard::Kind::Match, matchBoard.getLocalDataPath());
        matchBoard.loadData();
        // The remembered place equals the present one, so there is no rank change to play before
        // the list comes to rest.
        matchBoard.setSelfMatchGameOrder(kPlayersPlace, kByTotal);
        stage()->add(UI_MatchDialog::create(E_MatchOpenType::FromHall));
        wait(0.5f);
    }

    template <class T = Node>
    static T* find(std::string_view name = {}) {
        // Hidden nodes are found as well, because the pinned row is looked up once and its
        // visibility is checked after each scroll.
        for (const auto& node : QHUtils::GetAllChildren(stage(), false)) {
            auto* match = dynamic_cast<T*>(node.get());
            if (match && (name.empty() || match->getName() == name)) return match;
        }
        return nullptr;
    }

    // The shot's pixels in a world rectangle.
    std::vector<Color> pixelsIn(const Rect& area) const {
        std::vector<Color> pixels;
        // Edges are cut to whole pixels, with the right and top ones left out. Both shots are cut
        // alike, so their pixels can be compared one by one.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.top()); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x)
                pixels.push_back(pixel(x, y));
        }
        return pixels;
    }

    // What the list adds to each area: whether the area looks otherwise without it.
    std::vector<bool> listShowsIn(TableView& list, const std::vector<Rect>& areas) {
        std::vector<std::vector<Color>> with, without;
        shoot();
        for (const Rect& area : areas) with.push_back(pixelsIn(area));
        // Only the list's visibility changes between the two shots, so a single differing pixel
        // proves that the list draws there. It is made visible again for the next call.
        list.setVisible(false);
        shoot();
        for (const Rect& area : areas) without.push_back(pixelsIn(area));
        list.setVisible(true);
        std::vector<bool> shows;
        for (size_t i = 0; i < areas.size(); ++i) shows.push_back(with[i] != without[i]);
        return shows;
    }
};

TEST_F(PinnedRowTest, NoRowShowsThroughOrAboveThePinnedRow) {
    auto* list = find<TableView>();
    const Node* pinned = find("selfRowBar");
    ASSERT_TRUE(list && pinned);
    const Rect pin = pinned->worldBox();
    const Rect view = list->worldBox();
    // Leaves out 2 units at either end, so that pixels on the borders of the pinned row and of the
    // view do not decide the result.
    const Rect aboveThePin(view.x, pin.top() + 2, view.width, view.top() - pin.top() - 4);

    // Place 18 at the top of the view, then a little past it, and halfway into the next row.
    const Vec2 onPlace18 = list->minOffset() + Vec2{0, 17 * LeaderboardDialog::kRowSize.height};
    for (const float past : {0.0f, 20.0f, 72.0f}) {
        SCOPED_TRACE(past);
        list->setOffset(onPlace18 + Vec2{0, past});
        ASSERT_TRUE(pinned->isShown());
        const std::vector<bool> shows = listShowsIn(*list, {pin, aboveThePin});
        // The first flag belongs to the pinned row and the second to the area above it, in the
        // order they were passed.
        EXPECT_FALSE(shows[0]) << "the list shows within the pinned row's picture";
        EXPECT_TRUE(shows[1]) << "the list is hidden above the pinned row";
    }
    // With the player's own row in sight nothing is pinned, and the list fills its whole view.
    list->setOffset(list->minOffset() + Vec2{0, 20 * LeaderboardDialog::kRowSize.height});
    ASSERT_FALSE(pinned->isShown());
    // The same area now does show the list, which proves that the earlier comparison could have
    // detected it.
    EXPECT_TRUE(listShowsIn(*list, {pin})[0]);
}

}  // namespace
