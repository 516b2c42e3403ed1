/*
 * Reacts while a dragged card presses against something that holds it. Each call looks for
 * touching ice and vines, then for a wall, then for glue in the chain, and plays the reactions as
 * it finds them. One tip is carried through these checks, so a later finding replaces an earlier
 * one, and it is shown at the end. The tip's box is made on first use and then reused, so each new
 * line must first clear what the last one left running.
 */
#include "game/board/special/BlockedPush.h"
#include "common/RichLabel.h"
#include "data/GameConstants.h"
#include "game/board/special/WallPicture.h"
#include "game/model/CurrentGame.h"
#include "game/model/NewGamePlayManager.h"
#include "rules/QHUtilities.h"

namespace {

using enum CubeMoveDirection;
using Kind = NewGameTableType;

// Things this close touch, and limits that differ by no more than the second are the same.
constexpr float kTouching = 3, kSameLimit = 5;
constexpr int kTipsZ = 700;
constexpr int kMeetingsExplained = 5;

bool isUpright(CubeMoveDirection direction) { return direction == Up || direction == Down; }
float cellLength(Size cell, CubeMoveDirection direction) { return isUpright(direction) ? cell.height : cell.width; }

// How much of an offset lies in the direction; negative when it lies behind.
float ahead(Vec2 offset, CubeMoveDirection direction) {
    return direction == Up ? offset.y : direction == Down ? -offset.y : direction == Right ? offset.x : -offset.x;
}

bool borders(const BoardInfo& wall, IntVec2 cell) {
    return cell == IntVec2{wall.row1, wall.col1} || cell == IntVec2{wall.row2, wall.col2};
}

// Answers whether the obstacle was at rest, and so is worth a tip.
bool disturb(NumberCube* cube) {
    // Read before the trigger starts, so that the answer tells of the state before this push.
    const bool atRest = !cube->isSpecialAniBusy();
    cube->showCardSpecialAni(true, CubeSpecialAniType::Trigger);
    return atRest;
}

// Under the test switch a kind is explained while its count of meetings is 0 to 4; otherwise the
// current lesson decides.
bool isStillTaught(Kind kind) {
    const auto* lessons = NewGamePlayManager::getInstance();
    return QHUtilities::IsTestCANewGamePlay() ? lessons->getNewGamePlayMeetTimes(kind) < kMeetingsExplained
                                              : lessons->isCurrentLearnGamePlay();
}

const char* tipKey(Kind kind) {
    switch (kind) {
        case Kind::Ice: return "gameplayInstructions_sTips1";
        case Kind::Vine: return "gameplayInstructions_sTips2";
        case Kind::Wall: return "gameplayInstructions_sTips4";
        case Kind::Glue: return "gameplayInstructions_sTips5";
        default: return "";
    }
}

Cubes unbrokenRun(const CardGrid& cards, IntVec2 first, CubeMoveDirection direction) {
    Cubes run;
    for (IntVec2 cell = first; cards.at(cell); cell = stepped(cell, direction)) run.push_back(cards.at(cell));
    return run;
}

}  // namespace

void BlockedPush::checkShowShakeAni(NumberCube* cube, Vec2 position, CubeMoveDirection direction, const Cubes& chain,
                                    const CubeMovePosRect& range) {
    if (!cube || direction == None) return;
    // A dragged card that is an obstacle itself sets off no reactions.
    if (isObstacle(kindAt(field.value, cube->getCell()))) return;
    // This is the cell under the card's present position, which may differ from its own cell once
    // it has been dragged more than half a cell.
    const IntVec2 cell = field.geometry.cellAt(position), next = stepped(cell, direction);
    if (!field.geometry.contains(cell) || !field.geometry.contains(next)) return;
    Kind tip = Kind::Plain;

    const Cubes run = unbrokenRun(field.cards, field.cards.at(next) ? next : stepped(next, direction), direction);
    // Touching means that the centres are at most a cell's length and 3 more apart: with cells 80
    // wide, up to 83.
    if (cell == cube->getCell() && !run.empty() &&
        run.front()->getPosition().distanceTo(position) - cellLength(field.geometry.cellSize, direction) <= kTouching) {
        for (NumberCube* other : run) {
            const CubeSpecialType kind = kindAt(field.value, other->getCell());
            // Every ice and vine card in the run plays its trigger, but the farthest one decides
            // the tip, and clears it when it was already busy.
            if (kind == CubeSpecialType::Ice) tip = disturb(other) ? Kind::Ice : Kind::Plain;
            if (kind == CubeSpecialType::Vine) tip = disturb(other) ? Kind::Vine : Kind::Plain;
        }
    }

    const float limit = range.bound(direction);
    const auto fallsShortOf = [&](const CubeMovePosRect& reach) {
        // The difference counts either way: against a limit of 100, a bound of 104 is the same and
        // one of 106 is not.
        return std::abs(reach.bound(direction) - limit) > kSameLimit;
    };
    WallPicture* wall = wallPushedAgainst(cube->getCell(), position, direction);
    // The shake comes last in the condition because it acts: it must not start unless a wall was
    // found and the limits differ.
    if (wall && fallsShortOf(field.queries.getCubeMoveRect(cube, true, {})) && wall->shakeUnlessPushed()) {
        QHUtilities::playEffect("sound/v14/board_click.mp3");
        tip = Kind::Wall;
    }

    // The limit is a single coordinate, so it fills both axes and ahead() picks the one that
    // matters. Moving right with a limit of 200, a card at x 198 has 2 left and counts as arrived.
    if (ahead(Vec2{limit, limit} - position, direction) < kTouching &&
        fallsShortOf(field.queries.getCubeMoveRect(cube, false, chain))) {
        for (NumberCube* other : chain) {
            if (isGlueType(kindAt(field.value, other->getCell()))) tip = disturb(other) ? Kind::Glue : Kind::Plain;
        }
    }
    showDebuffTips(tip);
}

// The farthest wall within the pushed run or, failing that, the one that its leading card has come up against.
WallPicture* BlockedPush::wallPushedAgainst(IntVec2 home, Vec2 position, CubeMoveDirection direction) const {
    const Cubes run = unbrokenRun(field.cards, stepped(home, direction), direction);
    const float half = cellLength(field.geometry.cellSize, direction) / 2;
    // Where the last card of the run stands now, taking the run to have moved as far as the
    // dragged card. With cells 80 wide and two cards pushed, it is 160 ahead of `position`.
    const Vec2 leader =
        position + (run.empty() ? Vec2{} : homeOf(field.geometry, run.back()) - field.geometry.cellCentre(home));
    WallPicture *within = nullptr, *reached = nullptr;

    for (const BoardInfo& wall : field.value.walls()) {
        WallPicture* picture = field.walls.on(wall);
        const bool inLine = isUpright(direction) ? wall.isHorizontal() && wall.col1 == home.col
                                                 : !wall.isHorizontal() && wall.row1 == home.row;
        if (!picture || !inLine) continue;
        // The run's outer edges count as well, so a wall between the dragged card and the first
        // pushed one is found here.
        if (std::ranges::any_of(run, [&](const NumberCube* cube) { return borders(wall, cube->getCell()); })) {
            if (!within || ahead(picture->getPosition() - within->getPosition(), direction) > 0) within = picture;
        }
        const float gap = ahead(picture->getPosition() - leader, direction);
        // A wall's picture on the cell's edge is half a cell from the leader's centre when the two
        // meet: with cells 80 long, a gap above 0 and up to 43 counts.
        if (gap > 0 && gap <= half + kTouching) reached = picture;
    }
    return within ? within : reached;
}

void BlockedPush::showDebuffTips(NewGameTableType kind) {
    if (kind == Kind::Plain || kind == Kind::LearnEnd) return;
    // Counted before the lesson check, so the round's number grows even when no line is shown.
    model().setRoundDebuffTipsTimes(model().getRoundDebuffTipsTimes() + 1);
    if (!isStillTaught(kind)) return;

    if (!debuffTipsBox) {
        debuffTipsBox = field.grid.add(NineSlice::create(kAssetRoot + "v14/debuffTipsBg.png"),
                                       {.at = field.grid.point(0.5f, 1) + Vec2{0, 18},
                                        .z = kTipsZ,
                                        .anchor = anchor::kTop,
                                        .name = "debuffTipsBox"});
        // Lets the fade below take the text along with the background.
        debuffTipsBox->setCascadeOpacity(true);
    }
    // The last line's fade and hide may still be running and would take the new text away early.
    debuffTipsBox->stopAllActions();
    debuffTipsBox->removeAllChildren();

    const float counterScale = counterScaleOf(field.board);
    auto* text = RichLabel::createFontLabel(tipKey(kind), std::floor(42 * counterScale),
                                            std::floor(field.grid.width() * 0.95f), kWhite, {kBlack, 2});
    debuffTipsBox->setContentSize({field.grid.width(), text->height() + 30 * counterScale});
    debuffTipsBox->add(text, {.at = debuffTipsBox->centre()});
    // The previous run ended hidden and transparent, so both are reset before the next fade.
    debuffTipsBox->setVisible(true);
    debuffTipsBox->setOpacity(255);
    debuffTipsBox->run(sequence(delay(1), fadeOut(0.3f), hide()));
}
