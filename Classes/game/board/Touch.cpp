/*
 * Turns a touch into a selection, a merge, a choice among partners or a failed tap. began()
 * filters the touch; on an enabled card it either completes the pair of a selection that still
 * stands or selects the card and prepares its drag. ended() then settles the touch as a dropped
 * drag or as a tap. The pair is handed on through selectedCube and partnerCube, which are set
 * before checkSelectedMerge is called and which takePair() empties. isTouching tells a card under
 * the finger from a selection that merely lingers.
 */
#include "data/GameDataService.h"
#include "game/board/GameMapLayer.h"
#include "game/board/Touches.h"
#include "game/board/rules/MatchRule.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

using enum CubeSpecialType;

constexpr int kShakeTag = 20001;
constexpr size_t kFailedTapsKept = 4;

bool isAmong(const Cells& cells, IntVec2 cell) { return std::ranges::count(cells, cell) > 0; }

// Only on the first board of the player's life, and only twice.
bool mayExplainFailedTaps() {
    const auto* player = GameDataService::getGameInstance();
    return model().getStageLevel() == 1 && player->getPlayTimes() == 0 && player->getErrorAutoTipsTimes() <= 1;
}

// Two equal cards tapped in vain, A, B, A, B: the player is shown how to bring them together.
bool checkAllLastCubes(const CardGrid& cards, const Touches::Board& board, const Cells& lastErrorCells) {
    // The list holds the latest failed taps, oldest first, so the pattern is tested as a sliding
    // window: X, A, B, A fails, and one more tap on B drops X and passes.
    if (lastErrorCells.size() != 4) return false;
    const IntVec2 a = lastErrorCells[0], b = lastErrorCells[1];
    if (lastErrorCells[2] != a || lastErrorCells[3] != b) return false;
    // Cells are remembered, not cards, so either card may have gone since its tap and both are
    // looked up anew.
    if (!cards.at(a) || !cards.at(b) || cards.at(a)->getNumber() != cards.at(b)->getNumber()) return false;
    // The tip is tried with the cells in both orders. If neither shows one, nothing is counted and
    // the caller keeps the taps.
    if (!board.showMergeTips(a, b, false) && !board.showMergeTips(b, a, false)) return false;

    model().setIsTiping(true);
    auto* player = GameDataService::getGameInstance();
    player->setErrorAutoTipsTimes(player->getErrorAutoTipsTimes() + 1);
    return true;
}

}  // namespace

bool Touches::began(const Touch& touch) {
    // A second finger would leave the first one's cards between cells.
    if (!field.animations.acceptsTouches() || isTouching) return false;

    Notifications::post(kNoticeMapTouchBegan);
    // Reset before the touched cell is known, so that even a touch refused below leaves no linked
    // cards, axis or moved flag from the last drag.
    m_drag.linkCubes.clear();
    m_drag.moveAxis = MoveAxis::None;
    m_drag.isCubeMoved = false;
    // While a choice is open, the partners' hints are what the player picks from. With a card
    // selected, touchCube() clears the hints once it knows that the touch is no match.
    if (!isChoosing() && !selectedCube) board.clearHintAnimate();
    model().setIsOperateStart(true);
    board.resetBtnTipShake();

    const IntVec2 cell = field.geometry.cellAt(field.grid.toLocal(touch.start));
    if (isChoosing() && !isAmong(forcedMergeCells, cell)) return false;
    if (!field.board.containsWorldPoint(touch.start)) return false;
    model().recordOperatorTimeSpace();
    // This comes before the card is looked up, so a touch that a wall, a glue joint or the hammer
    // takes does not select the card on that cell.
    if (model().getIsNewSpecialGamePlay() && obstacleTakesTouch(touch, cell)) return false;

    if (model().getShouldGuide() && field.geometry.contains(cell)) {
        if (!isAmong(field.guideCubes, cell)) return false;
        board.showFingerClickAnim(false);
    }
    NumberCube* cube = field.cards.at(cell);
    if (cube && cube->isEnabled()) return touchCube(cube);
    m_drag.movedCells = 0;
    return false;
}

// The rules work on a snapshot of the board and answer cells, which are then mapped back to the
// cards on show.
Cubes Touches::partnersOf(const NumberCube* cube) const {
    return field.cards.onCells(board_rules::partnersInPlace(field.queries.snapshot(), cube->getCell()));
}

bool Touches::obstacleTakesTouch(const Touch& touch, IntVec2 cell) {
    if (board.checkTouchMapBoard(field.grid.toLocal(touch.start)) || board.checkTouchGlue(touch.start)) return true;
    // A cell is struck only while the hammer is being aimed. The touch then counts as taken,
    // whatever the blow does.
    if (!model().isNewGamePlayHammer() || !model().getIsHammerSelecting()) return false;
    board.strikeCell(cell);
    return true;
}

// Answers whether the finger now holds the card; it does not when the card was the selected one's partner.
bool Touches::touchCube(NumberCube* cube) {
    // A selection from an earlier touch still stands here. Touching one of its partners completes
    // the pair at once, without waiting for the finger to lift; otherwise the old selection is
    // dropped and a new one begins.
    if (selectedCube) {
        if (std::ranges::count(partnersOf(selectedCube), cube) > 0) {
            partnerCube = cube;
            board.checkSelectedMerge();
            return false;
        }
        board.clearHintAnimate();
        clearSelection();
    }
    selectedCube = cube;
    prepareMoveRange();
    isTouching = true;
    cube->showSelect(true);
    m_drag.movedCells = 0;
    return true;
}

void Touches::ended(const Touch& touch) {
    model().recordOperatorTimeSpace();
    // Lowered before the release is handled: clearSelection() abandons the drag while this is
    // true, and a merge started below must not see a held card.
    isTouching = false;
    // The selection may have been cleared or taken while the finger was down.
    if (!selectedCube) return;
    m_drag.isCubeMoved ? releaseDrag(field.grid.toLocal(touch.location)) : releaseTap(selectedCube);
}

void Touches::releaseTap(NumberCube* cube) {
    const bool special = model().getIsNewSpecialGamePlay();
    const CubeSpecialType type = kindAt(field.value, cube->getCell());
    Cells turned;
    // A match in place goes before the card's kind: a flip card that has a partner merges instead
    // of turning over.
    if (const Cubes partners = partnersOf(cube); !partners.empty()) {
        mergeOrOfferChoice(cube, partners);
    } else {
        // Without a partner, a flip card in special play turns over, which is no failure, and a
        // locked one does nothing. Any other card fails, as does every card outside special play.
        if (special && type == Flip) {
            turned = {cube->getCell()};
            cube->doFlipCardAni(!cube->isFaceUp(), false);
        } else if (!special || type != FlipLock) {
            failTap(cube);
        }
        cube->showSelect(false);
    }
    model().setRoundClickTimes(model().getRoundClickTimes() + 1);
    // The flip cards go back face down, except the one that this tap turned. After a merge or a
    // failed tap `turned` is empty, so none is spared.
    if (special) revertAllFlipCard(turned);
}

void Touches::failTap(NumberCube* cube) {
    QHUtilities::playEffect("sound/cubeShake.mp3");
    shakeAllSameCubes(cube->getNumber(), cube);
    if (QHUtilities::IsABTestV6_B()) QHUtilities::runVibrate(&field.board, 0, 3, 99, 10, 51);

    if (!mayExplainFailedTaps()) return;
    lastErrorCells.push_back(cube->getCell());
    if (lastErrorCells.size() > kFailedTapsKept) lastErrorCells.erase(lastErrorCells.begin());
    // Emptied once the tip is shown, so the next explanation takes four new failed taps.
    if (checkAllLastCubes(field.cards, board, lastErrorCells)) lastErrorCells.clear();
}

void Touches::mergeOrOfferChoice(NumberCube* cube, const Cubes& partners) {
    if (partners.size() == 1) {
        partnerCube = partners.front();
        return board.checkSelectedMerge();
    }

    cube->showSelect(true);
    forcedMergeCells.clear();
    for (NumberCube* partner : partners) {
        partner->showHintAni(false);
        // Filling this list is what opens the choice: isChoosing() is now true, and began()
        // refuses cells outside it.
        forcedMergeCells.push_back(partner->getCell());
    }
    Cells windows = forcedMergeCells;
    // The tapped card gets a window too but stays out of forcedMergeCells, so it is shown without
    // being an answer.
    windows.insert(windows.begin(), cube->getCell());
    const bool firstTime = !GameDataService::getGameInstance()->getGameGuideForceMerge();
    showGuideMultipleSelectLayer(windows, firstTime);
    if (firstTime) showForceMergeFinger(true);
}

void Touches::shakeAllSameCubes(int number, const NumberCube* tapped) {
    const bool special = model().getIsNewSpecialGamePlay();
    // In special play a tapped box stack calls off the whole shake, for other cards of its number
    // as well.
    if (special && tapped && kindAt(field.value, tapped->getCell()) == BoxStack) return;
    for (NumberCube* cube : field.cards.all()) {
        // Obstacles stand still, and so do cards that lie face down.
        const CubeSpecialType type = kindAt(field.value, cube->getCell());
        const bool still = isBreakable(type) || (turnsOver(type) && !cube->isFaceUp());
        if (cube->getNumber() != number || (special && still)) continue;
        // A shake may still be running. It is stopped and its tilt undone, or the new one would
        // start from a slanted card; the old one's restoreZ() is then left to the end of the new
        // one.
        cube->stopAction(kShakeTag);
        cube->setRotation(0);
        // Lifted above the resting cards so that neighbours do not cover the tilted corners; the
        // cell index keeps an order among the shaking cards.
        cube->setZ(BoardGeometry::kAboveCardsZ + field.geometry.cellIndex(cube->getCell()));
        // The five turns add up to 0.32 seconds and end upright, and only then does the card sink
        // back to its own depth.
        const Action shake =
            sequence(rotateTo(0.04f, -16), rotateTo(0.08f, 16), rotateTo(0.08f, -8), rotateTo(0.08f, 8),
                     rotateTo(0.04f, 0), call([this, cube] { restoreZ(field.geometry, cube); }));
        cube->run(easeOut(shake, 1.5f).tagged(kShakeTag));
    }
}

void Touches::revertAllFlipCard(const Cells& keep) {
    for (NumberCube* cube : field.cards.all()) {
        if (kindAt(field.value, cube->getCell()) == Flip && !isAmong(keep, cube->getCell()))
            cube->doFlipCardAni(false, false);
    }
}

// Both members are null once the caller has the pair, so a later clearSelection() leaves these
// cards to the merge.
std::pair<Ref<NumberCube>, Ref<NumberCube>> Touches::takePair() {
    return {std::exchange(selectedCube, nullptr), std::exchange(partnerCube, nullptr)};
}

void Touches::leaveStage() {
    // Must run while isTouching is still true, or clearSelection() would skip the drag. A
    // selection that no finger holds is kept.
    if (isTouching) clearSelection();
    isTouching = false;
}

void Touches::clearSelection() {
    // The drag is abandoned first, while selectedCube still names its card.
    if (isTouching) abandonDrag();
    if (selectedCube) selectedCube->showSelect(false);
    if (partnerCube) partnerCube->showSelect(false);
    selectedCube = partnerCube = nullptr;
    // Without its card a choice could never be made, and its veil would stay.
    if (isChoosing()) closeChoice();
}

bool GameMapLayer::onTouchBegan(const Touch& touch) { return m_touches->began(touch); }
void GameMapLayer::onTouchEnded(const Touch& touch) { m_touches->ended(touch); }

bool GameMapLayer::isHoldingCard() const { return m_touches->isHolding(); }
bool GameMapLayer::isForcingMerge() const { return m_touches->isChoosing(); }
void GameMapLayer::clearMapSelect() { m_touches->clearSelection(); }
void GameMapLayer::setTouingDelayTime(int64_t milliseconds) { m_touches->setTouchDelayTime(milliseconds); }

void GameMapLayer::clearHintAnimate() {
    model().setRemindTimer(0);
    for (NumberCube* cube : getAllCubes()) cube->cleanHintAni();
    clearMoveMergeTips();
}
