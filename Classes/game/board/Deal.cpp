/*
 * Fills the board for a new game and brings the cards in. initMap deals either the fixed tutorial
 * table or the model's table, then adds what depends on the dealt cards: glue, collectable cards
 * and auto-merge pairs. The tutorial starts its own entrance, while cards from a table stay hidden
 * until showInitAni runs for them. The last card to settle calls finishInitAni, which offers the
 * rate dialog and shows the special cards; closing that dialog leads back through
 * UI_RateCloseCall.
 */
#include "game/board/rules/Deal.h"
#include "common/DialogParts.h"
#include "common/UI_Creator.h"
#include "data/GameDataService.h"
#include "game/board/GameMapLayer.h"
#include "game/model/CurrentGame.h"
#include "game/model/NewGamePlayManager.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kRateDialogZ = 99;

// Read row by row as five columns, with 0 for an empty cell. It is copied as a flat list, so on a
// board of another width the rows would shift.
constexpr std::array kTutorialTable{
    1, 2, 0, 0, 0,  //
    2, 3, 4, 0, 0,  //
    5, 6, 6, 7, 5,  //
    0, 0, 0, 7, 1,  //
    0, 3, 0, 0, 4,
};

// What stands on each cell of the special-card table that the model has chosen.
std::vector<int> cellKindsOfTable() {
    const auto* tables = NewGamePlayManager::getInstance();
    const int id = model().getInitTableId();
    // An activity is asked first, and takes its kinds from its own tables by difficulty. One that
    // is neither a challenge nor a postcard activity has no kinds.
    if (model().getIsChallengeActivityNewGamePlay()) {
        const bool easy = model().getIsChallengeActivityEasy();
        if (model().getIsChallenge()) return tables->getChallengeTypes(id, easy);
        return model().isPostCardActivity() ? tables->getActivityTypes(id, easy) : std::vector<int>{};
    }
    const NewGameTableType type = model().getNewGamePlayType();
    return tables->isCurrentLearnGamePlay() ? tables->getLearnTableTypesById(type, id)
                                            : tables->getTableTypesById(type, id);
}

const char* appearanceSound(CubeSpecialType kind) {
    switch (kind) {
        case CubeSpecialType::Ice: return "sound/v14/ice_show.mp3";
        case CubeSpecialType::Vine: return "sound/v14/vine_move.mp3";
        case CubeSpecialType::BoxStack: return "sound/v14/box_show.mp3";
        default: return isGlueType(kind) ? "sound/v14/glue_show.mp3" : nullptr;
    }
}

// The rule of the test group that is asked once, after a few stages.
bool isFirstRateOfferDue() {
    const auto* player = GameDataService::getGameInstance();
    // More than 3 means that the offer comes after the fourth ended stage at the earliest. The
    // in-game trigger is set by offerRateDialog, so this rule does not pass again while it stands.
    return !player->getRateUsTipDone() && !player->getRateUsIsTriggerInGame() && !model().getIsChallenge() &&
           !model().isPostCardActivity() && player->getEndStageLevelTimes() > 3;
}

// A stack comes in as its lower box; the upper one drops on it once the deal is over.
void showAllBoxStackCubeInitAni(const BoardGrid& grid, const Cubes& cubes) {
    for (NumberCube* cube : cubes) {
        // Read without a check: a card on show must have a filled cell in the value.
        const GridCard& card = *grid.at(cube->getCell());
        if (card.type != CubeSpecialType::BoxStack) continue;
        const int layers = card.layers;
        // The count is 1 only while the Appear animation is being started, and the real one is put
        // back straight after.
        cube->setBoxStackNum(1, false);
        cube->showCardSpecialAni(true, CubeSpecialAniType::Appear);
        cube->setBoxStackNum(layers, false);
    }
}

// The rule of the other test groups: from a stage that depends on the play model.
bool checkCanShowRateUsDialog() {
    if (!QHUtilities::canShowRateDialog()) return false;
    // These two have no stage limit. For the others the limit falls with the play model: stage 3
    // is too early in the easy one but enough in the hard one.
    if (model().getIsChallenge() || model().isPostCardActivity()) return true;
    const int stage = model().getStageLevel();
    switch (model().getGamePlayModel()) {
        case kPlayModelEasy: return stage >= 4;
        case kPlayModelHard: return stage >= 3;
        case kPlayModelExpert: return stage >= 2;
        case kPlayModelSpecial: return stage >= 2 && model().getIsNewSpecialGamePlay();
        default: return false;
    }
}

bool offerRateDialog(GameMapLayer& board) {
    if (!QHUtilities::IsABTestV1_B()) return false;
    if (!(QHUtilities::IsABTestV6_D() ? isFirstRateOfferDue() : checkCanShowRateUsDialog())) return false;
    GameDataService::getGameInstance()->setRateUsIsTriggerInGame(true);
    // True only if a dialog was really added, because finishInitAni then leaves the explanation to
    // the dialog's closing.
    return runningScene()->add(UI_Creator::createRateDialog(&board, false), {.z = kRateDialogZ}) != nullptr;
}

void showCellKind(NumberCube* cube, const GridCard& card) {
    if (card.type == CubeSpecialType::Normal) return;
    cube->addCubeGlueByType(card.type);
    cube->setCardSpecialType(card.type);
    if (card.type == CubeSpecialType::BoxStack) cube->setBoxStackNum(card.layers, true);
}

void dealTutorial(GameMapLayer& board, BoardGrid& value) {
    // The rows below the table stay empty.
    std::vector<int> numbers(size_t(value.rows() * value.cols()));
    // The smaller of the two sizes guards a board with fewer than 25 cells.
    std::copy_n(kTutorialTable.begin(), std::min(kTutorialTable.size(), numbers.size()), numbers.begin());
    // A table that fills every cell leaves nothing to chance, so the deal draws from a copy: the game's own chance
    // stands where it did, and the tutorial goes on as it always has.
    engine::Random unused = model().chance();
    board_rules::deal(value, {numbers}, unused);
    for (IntVec2 cell : value.filledCells()) board.showCard(cell, true);
    board.showInitAni(board.getAllCubes(), 0.3f, false);

    // Taken now and captured, so that a change of the guide during the delay does not alter it.
    const bool fromStart = model().getGuideIndex() == 0 && model().getGuideStep() == 0;
    // Held for one second, over the entrance and the change of the guide cards, so that no touch
    // comes before the tutorial is ready.
    model().addBreakTouchCount();
    board.run(
        sequence(delay(0.8f), call([&board] { board.updateGuideCubes(); }), delay(0.2f), call([&board, fromStart] {
                     if (fromStart) {
                         board.showFingerClickAnim(true);
                         model().TaEventGuide(2);
                     }
                     model().subBreakTouchCount();
                 })));
}

void dealTable(GameMapLayer& board, BoardGrid& value) {
    const std::vector<int> numbers = model().getInitTables();
    const std::vector<int> kinds = model().getIsNewSpecialGamePlay() ? cellKindsOfTable() : std::vector<int>{};
    board_rules::deal(value, {numbers, kinds}, model().chance());
    for (int i = 0; i < board.rows() * board.cols(); ++i) {
        // Row by row: with 5 columns, index 7 is row 1, column 2.
        const IntVec2 cell{i / board.cols(), i % board.cols()};
        const GridCard* card = value.at(cell);
        if (!card) continue;
        NumberCube* cube = board.showCard(cell, true);
        showCellKind(cube, *card);
        cube->setVisible(false);
    }
}

void finishInitAni(GameMapLayer& board, bool checkRate) {
    // The offer is made only on request, since asking already marks it as triggered. The tutorial
    // passes false and so gets neither the offer nor the flower or season guide.
    const bool rating = checkRate && offerRateDialog(board);
    if (checkRate && (model().getNeedGuideFlower() || model().getNeedGuideSeason())) board.showGuideFlowerOrSeason();
    if (!model().getIsNewSpecialGamePlay()) return;
    board.showAllSpecialTypeAni();
    // Otherwise the explanation follows the rate dialog, instead of opening under it.
    if (!rating) board.checkShowNewGamePlayDisDialog(1);
}

// Schedules the auto-merge cards of the game, and places those that are due on this board.
void dealAutoMergeCards(GameMapLayer& board) {
    const int playModel = model().getGamePlayModel(), stage = model().getStageLevel();
    // 0 stands for a stage not yet drawn. Once drawn it is kept, so later deals compare with the
    // same stage.
    if ((playModel == kPlayModelEasy || playModel == kPlayModelHard) && model().getNextAutoSpecialCardStage() == 0) {
        // In the easy play model at stage 3, the soonest stage is 5, and a draw of 1 to 50 makes
        // it 6. The hard one gives 4 or 5. The stage is always ahead, so the deal that draws it
        // places no pair.
        const int soonest = stage + (playModel == kPlayModelEasy ? 2 : 1);
        model().setNextAutoSpecialCardStage(model().chance().between(1, 100) <= 50 ? soonest + 1 : soonest);
    }
    const int pairs = playModel == kPlayModelExpert ? 2 : model().getNextAutoSpecialCardStage() == stage ? 1 : 0;
    for (int i = 0; i < pairs; ++i) board.initAutoMergeCards();
}

}  // namespace

void GameMapLayer::initMap(int mode) {
    clearAllCubes();
    if (mode == kDealTutorial) {
        dealTutorial(*this, value());
    } else {
        dealTable(*this, value());
        if (model().getIsNewSpecialGamePlay()) updateAllMapGlues();
    }

    // Needs the dealt cards, as do the auto-merge pairs below, so both come after either kind of
    // deal.
    if (model().isCollectCards()) {
        initMapCollectCardTypes();
        updateMapCollectCardColor();
    }
    if (model().getIsGameAutoMerge()) dealAutoMergeCards(*this);
    if (mode == kDealTutorial || model().getStageLevel() < 2) Notifications::post(kNoticeMapDealt);
    model().TaRoundGameStart();
}

void GameMapLayer::showInitAni(const Cubes& cubes, float wait, bool checkRate) {
    constexpr float kSpread = 0.5f, kSettle = 0.15f;
    if (cubes.empty()) return;
    // The last card that is not null ends the whole entrance. Taking the last entry instead would
    // lose finishInitAni when the list ends in empty cells.
    const auto last = std::find_if(cubes.rbegin(), cubes.rend(), std::identity());

    for (size_t i = 0; i < cubes.size(); ++i) {
        NumberCube* cube = cubes[i];
        if (!cube) continue;
        cube->setVisible(false);
        cube->setCascadeOpacity(true);
        cube->setOpacity(0);
        cube->setSkew({45, -45});
        // Starts half a cell up and to the left, slanted and clear, and slides home while it
        // straightens.
        cube->setPosition(homeOf(cube) + Vec2{-m_geometry.cellSize.width / 2, m_geometry.cellSize.height / 2});
        addMapAnimate(
            cube, sequence(delay(wait + i * kSpread / cubes.size()), show(),
                           i == 0 ? playSound("sound/number_copy.mp3") : Action(),
                           spawn(skewTo(kSettle, 0, 0), moveTo(kSettle, homeOf(cube)), fadeIn(kSettle)),
                           call([cube] { cube->setCascadeOpacity(false); }),
                           cube == *last ? call([this, checkRate] { finishInitAni(*this, checkRate); }) : Action()));
    }
    if (model().getIsNewSpecialGamePlay()) showAllBoxStackCubeInitAni(m_board, getAllCubes());
}

void GameMapLayer::showAllSpecialTypeAni() {
    const char* sound = nullptr;
    for (NumberCube* cube : getAllCubes()) {
        cube->showCardSpecialAni(true, CubeSpecialAniType::Appear);
        // One sound serves the whole board: that of the first card, row by row, whose kind has
        // one. Walls are heard only if no card gave a sound.
        if (!sound) sound = appearanceSound(kindAt(cube->getCell()));
    }
    if (!m_board.walls().empty()) {
        if (!sound) sound = "sound/v14/board_show.mp3";
        initGameMapBoard();
    }
    if (sound) QHUtilities::playEffect(sound);
}

void GameMapLayer::UI_RateCloseCall() {
    // Opens the explanation that finishInitAni held back while the rate dialog was up.
    if (model().getIsNewSpecialGamePlay()) checkShowNewGamePlayDisDialog(0);
}
