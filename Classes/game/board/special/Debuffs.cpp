/*
 * Handles obstacles across the board: finding and counting them, praising the merges that remove
 * them, clearing them all at once, and explaining a new kind. Queries for a kind read the board's
 * value, while the total count reads what the cards show, since the two can differ during a merge.
 * Clearing changes the value first and then brings cards, glue links and wall pictures into line
 * with it. Praise and its count for the round go through the shared game model.
 */
#include "game/board/Effects.h"
#include "game/board/GameMapLayer.h"
#include "game/board/rules/Edits.h"
#include "game/board/special/SpecialMerge.h"
#include "game/board/special/WallPicture.h"
#include "game/model/CurrentGame.h"
#include "game/model/NewGamePlayManager.h"
#include "game/scene/NewGamePlayDisDialog.h"
#include "rules/QHUtilities.h"

namespace {

using enum CubeSpecialType;

constexpr int kExplanationZ = 99;

struct Praise {
    const char *skeleton, *animation, *sound;
};
constexpr Praise kFirstPraise{"spines/v14/spine_dianzan1.json", "animation", nullptr};
constexpr Praise kLaterPraise{"spines/v14/spine_dianzan2.json", "animation", "sound/v14/debuff_2.mp3"};
constexpr Praise kApplause{"spines/v14/spine_guzhang.json", "animation_2", "sound/v14/debuff_3.mp3"};

}  // namespace

Cells GameMapLayer::getAllCubesBySpecialType(CubeSpecialType type) const {
    Cells cells;
    for (int i = 0; i < rows() * cols(); ++i) {
        const IntVec2 cell{i / cols(), i % cols()};
        if (const GridCard* card = m_board.at(cell); card && card->type == type) cells.push_back(cell);
    }
    return cells;
}

Cells GameMapLayer::getRoundCubes(int row, int col) const {
    Cells cells{{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}};
    // Neighbours off the board drop out here together with empty cells.
    std::erase_if(cells, [this](IntVec2 cell) { return !cubeAt(cell); });
    return cells;
}

// Glued cards count through their links. What the cards show is counted: while a merge is shown, a card that its
// rocket will free still counts.
int GameMapLayer::getMapAllDebuffCount() const {
    const auto showsObstacle = [](const NumberCube* cube) { return isObstacle(cube->getSpecialType()); };
    return std::ranges::count_if(getAllCubes(), showsObstacle) + std::ssize(m_board.walls()) + std::ssize(m_glueLinks);
}

void SpecialMerge::showMergeDebuffAni(int remaining) const {
    // Counts down as if the obstacles were removed one by one. With two positions and none
    // remaining it goes from 2 to 1 and then 0, and 0 calls for the applause.
    int standing = std::ssize(praisePositions) + remaining;
    for (Vec2 position : praisePositions) {
        --standing;
        const int praised = model().getRoundMergeDebuffTimes();
        if (praised > 0 && standing < 0) continue;
        // The round's first praise takes precedence, even when that merge also removes the last
        // obstacle. The count is read afresh for each position because this loop raises it.
        const Praise& praise = praised == 0 ? kFirstPraise : standing == 0 ? kApplause : kLaterPraise;
        playOnceOn(&field.grid, praise.skeleton, praise.animation, position)->setScale(counterScaleOf(field.board));
        model().setRoundMergeDebuffTimes(praised + 1);
        if (praise.sound) QHUtilities::playEffect(praise.sound);
        Notifications::post(kNoticeSaveWanted);
    }
}

void GameMapLayer::removeMapAllDebuff() {
    clearMapSelect();
    bool heard = false;
    for (const auto& [cell, type, left] : board_rules::clearObstacles(value())) {
        // A card that leaves is lifted out of the card grid at once, and the Ref keeps it alive
        // while its animations are started; one that stays is only looked up.
        const Ref<NumberCube> cube = left ? m_cards.lift(cell) : Ref<NumberCube>(cubeAt(cell));
        if (!cube) continue;
        if (type == BoxStack) {
            cube->setBoxStackNum(0, true);
            cube->scaleAndRemoveSpecialAni();
        } else {
            cube->showCardSpecialAni(true, CubeSpecialAniType::Break);
        }
        // One break sound for the whole sweep, that of the first card found.
        if (!std::exchange(heard, true))
            NewGamePlayManager::getInstance()->playTypeAniSound(type, CubeSpecialAniType::Break, 1);
        // The value has already been cleared, so this gives the card its new kind, not the one it
        // just lost.
        cube->setCardSpecialType(kindAt(cell));
        cube->deleteAllGlue();
        if (left) cube->showMergeAni(true);
    }

    m_glueLinks.clear();
    // The pictures are taken out of the collection first, then shrink for 0.3 seconds and remove
    // themselves.
    for (WallPicture* picture : m_wallPictures.takeAll()) picture->run(sequence(scaleTo(0.3f, 0), removeSelf()));
}

bool GameMapLayer::checkShowNewGamePlayDisDialog(float wait) {
    const NewGameTableType type = model().getNewGamePlayType();
    if (NewGamePlayManager::getInstance()->getNewGamePlayDisShowed(type)) return false;

    // Raised for the length of the wait and lowered in the callback, so the two must stay paired.
    model().addBreakTouchCount();
    // The type is captured by value because the callback runs after this method has returned. The
    // kind is marked as shown only then, just before its dialog opens.
    run(sequence(delay(wait), call([type] {
                     model().subBreakTouchCount();
                     NewGamePlayManager::getInstance()->setNewGamePlayDisShowed(type, true);
                     runningScene()->add(NewGamePlayDisDialog::create(type), {.z = kExplanationZ});
                 })));
    return true;
}
