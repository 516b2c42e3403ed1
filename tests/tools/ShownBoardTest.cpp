// A card whose face cannot be read is drawn by the engine's stand-in, which shows the face that the card was given.
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "support/BoardTest.h"
#include "tools/shown/ShownBoard.h"

namespace {

using ShownBoard = BoardTest;

TEST_F(ShownBoard, AFaceThatCannotBeReadIsShownByItsStandInAndByNothingElse) {
    // A damaged copy of the ones' face, found before the package's.
    const std::string face = NumberCube::getCubeNumPath(1, true);
    ASSERT_FALSE(face.empty());
    ASSERT_TRUE(Files::write(face, "not a picture"));
    const std::vector<std::string> package = Files::searchPaths();
    std::vector<std::string> folders{Files::writableFolder()};
    folders.insert(folders.end(), package.begin(), package.end());
    Files::setSearchPaths(folders);
    engine::TextureCache::clear();

    lay("1 2 3 / 3 2 1");
    EXPECT_EQ(differencesFromValue(*board), std::vector<std::string>{});
    const std::vector<std::string> missing = engine::missingThings();
    EXPECT_NE(std::ranges::find(missing, face), missing.end());

    // Drawn as nothing with nothing reported, the same cards no longer show their faces.
    engine::forgetMissingThings();
    const auto differences = differencesFromValue(*board);
    ASSERT_TRUE(differences);
    EXPECT_EQ(differences->size(), 2u) << fmt::format("{}", fmt::join(*differences, "\n"));

    Files::setSearchPaths(package);
    engine::TextureCache::clear();
}

// A card stands on its cell's centre, to within a pixel on screen; a revive's new deal waits for its cards to fly
// there, and only that wait leaves where they stand out.
TEST_F(ShownBoard, ACardAtRestStandsOnItsCellsCentre) {
    lay("1 2 3 / 3 2 1 / 4 5 6 / 6 5 4");
    const auto nudged = [&](float pixels) {
        NumberCube* cube = board->cubeAt({0, 0});
        const Vec2 centre = board->cellCentre({0, 0});
        cube->setPosition(centre + Vec2{pixels * board->counterScale(), 0});
        const auto differences = differencesFromValue(*board);
        cube->setPosition(centre);
        return differences ? differences->size() : 0;
    };
    EXPECT_EQ(nudged(0.5f), 0u);
    EXPECT_EQ(nudged(2), 1u);

    board->dealAnew();
    const Cubes cubes = board->getAllCubes();
    ASSERT_TRUE(std::ranges::any_of(cubes, [&](const NumberCube* cube) {
        return cube->getPosition().distanceTo(board->cellCentre(cube->getCell())) > 1;
    }));
    EXPECT_EQ(differencesFromValue(*board), std::vector<std::string>{});
    board->rebornGame({});
    settle();
    EXPECT_EQ(nudged(2), 1u);
}

}  // namespace
