/*
 * Writes the board and the model's round state into a JSON document and reads them back. Saving
 * goes from the value straight to tables, row by row. Restoring first collects raw numbers into a
 * SavedBoard, lets board_rules::restore fill the value from it, and only then makes and dresses
 * the cards, from the value and not from the document. The special-play parts are written and
 * their cards dressed only while the model has that play switched on, so that switch must be set
 * before a restore.
 */
#include "game/board/GameMapLayer.h"
#include "game/board/rules/Restore.h"
#include "game/model/CurrentGame.h"
#include "game/model/TileFace.h"
#include "rules/QHUtilities.h"

namespace {

using json::Value;

// An entry's place in showAutoMergeTimes is its kind, 0 to 2.
constexpr int kAutoMergeKinds = 3;

// Saving and restoring both walk this table, so a member added here goes both ways. A save that
// lacks the new key would then lose its walls, since an incomplete wall is dropped.
constexpr std::pair<const char*, int BoardInfo::*> kWallMembers[] = {{"BoardInfoRow1", &BoardInfo::row1},
                                                                     {"BoardInfoCol1", &BoardInfo::col1},
                                                                     {"BoardInfoRow2", &BoardInfo::row2},
                                                                     {"BoardInfoCol2", &BoardInfo::col2}};
// Each prize is saved under its key as a pair of row and column, so a star in row 3, column 1
// becomes [3, 1].
constexpr std::pair<const char*, CubeType> kPrizeCells[] = {{"starRowCol", CubeType::Star},
                                                            {"boxRowCol", CubeType::Box}};

// Calls `element` with 0 to count - 1 and appends each result. The allocator has to be that of the
// document the array will join, because the array's memory belongs to it.
template <class Element>
Value arrayOf(int count, json::Allocator& allocator, Element element) {
    Value array(rapidjson::kArrayType);
    for (int i = 0; i < count; ++i) array.PushBack(element(i), allocator);
    return array;
}

// One array for each row, holding what `describe` writes of each cell's card, which may be null.
template <class Describe>
Value tableOf(const BoardGrid& board, json::Allocator& allocator, Describe describe) {
    return arrayOf(board.rows(), allocator, [&](int row) {
        return arrayOf(board.cols(), allocator, [&](int col) {
            Value cell(rapidjson::kObjectType);
            describe(cell, IntVec2{row, col}, board.at({row, col}));
            return cell;
        });
    });
}

const Value& savedCell(const Value& document, const char* table, IntVec2 cell) {
    return json::at(json::at(json::member(document, table), cell.row), cell.col);
}

// True if at least one saved cell bears the number; restoreFaces uses it to tell a harmless face
// of 0 from a missing one.
bool usesNumber(const Value& document, int number) {
    const auto bears = [number](const Value& cell) { return json::getInt(cell, "cubeNum") == number; };
    return std::ranges::any_of(json::items(document, "cubeMap"),
                               [&](const Value& row) { return std::ranges::any_of(json::items(row), bears); });
}

// All or none, since half a table could give two numbers the same face.
void restoreFaces(const Value& document) {
    // A table of any other length is ignored whole, and the model keeps the faces it has.
    const auto faces = json::items(document, "mahjongTypes");
    if (faces.size() != kMaxCardNumber) return;
    for (int number = 1; number <= kMaxCardNumber; ++number) {
        // 0 is the face of a number that the board does not use.
        const int face = json::asInt(faces[number - 1], -1);
        // A face of 0 passes only for an unused number: if number 5 has face 0 and a saved cell
        // bears 5, the function leaves with nothing restored.
        if (!isTileFace(face) && (face != 0 || usesNumber(document, number))) return;
    }
    // A second pass, so that the model is touched only after every entry has passed. Entry i
    // belongs to number i + 1.
    for (int i = 0; i < kMaxCardNumber; ++i) model().setMahjongResType(i + 1, json::asInt(faces[i]));
}

void restoreAutoMerge(const Value& document) {
    // A missing key leaves the model as it is; the reads below get the same effect by offering the
    // present value as the default.
    if (json::has(document, "isGameAutoMerge")) model().setIsGameAutoMerge(document["isGameAutoMerge"].IsTrue());
    model().setNextAutoMergeIndex(json::getInt(document, "nextAutoMergeIndex", model().getNextAutoMergeIndex()));
    model().setNextAutoSpecialCardStage(
        json::getInt(document, "nextAutoSpecialCardStage", model().getNextAutoSpecialCardStage()));
    int kind = 0;
    for (const Value& times : json::items(document, "showAutoMergeTimes"))
        model().setAutoMergeTimes(kind++, json::asInt(times));
}

// What the save holds of the board, as it stands: the rules decide what of it comes back.
board_rules::SavedBoard savedBoard(const Value& document, int rows, int cols) {
    board_rules::SavedBoard saved{.autoMergeCards = QHUtilities::IsTestAutoMerge()};
    for (int i = 0; i < rows * cols; ++i) {
        // The saved cells carry no coordinates, so their order, row by row, is their position:
        // with 6 columns, i = 8 is row 1, column 2.
        const IntVec2 cell{i / cols, i % cols};
        const Value& kind = savedCell(document, "AllCubeSpecialType", cell);
        saved.cells.push_back({.number = json::getInt(savedCell(document, "cubeMap", cell), "cubeNum"),
                               .kind = json::getInt(kind, "specialTypeNum"),
                               .layers = json::getInt(kind, "specialTypeBoxNum")});
    }
    for (const auto& [key, prize] : kPrizeCells) {
        const auto place = json::items(document, key);
        // A prize that is not exactly a pair is passed over.
        if (place.size() == 2) saved.prizes.push_back({{json::asInt(place[0], -1), json::asInt(place[1], -1)}, prize});
    }
    // Keeps two cases apart: without an array the walls stay unset, while an empty array gives an
    // empty list of walls.
    if (!json::member(document, "MapBoardInfo").IsArray()) return saved;
    saved.walls.emplace();
    for (const Value& each : json::items(document, "MapBoardInfo")) {
        constexpr int kAbsent = -2;  // -1 is the first cell of a wall on the board's rim
        BoardInfo wall;
        for (const auto& [key, field] : kWallMembers) wall.*field = json::getInt(each, key, kAbsent);
        // A wall that lacks a member is dropped alone, and the others stay. With Row1 2, Col1 0,
        // Row2 2 and no Col2, the last member is -2 and the wall goes; a member of -1 is kept.
        const bool whole =
            std::ranges::none_of(kWallMembers, [&](const auto& member) { return wall.*member.second == kAbsent; });
        if (whole) saved.walls->push_back(wall);
    }
    return saved;
}

void restoreRoundCounters(const Value& document) {
    const auto playType = NewGameTableType(json::getInt(document, "NewGamePlayType"));
    // The number comes from the save and was cast unchecked, so one outside the enum's range must
    // not reach the model.
    if (playType >= NewGameTableType::Plain && playType <= NewGameTableType::LearnEnd)
        model().setNewGamePlayType(playType);
    model().setRoundMergeDebuffTimes(
        json::getInt(document, "roundMergeDebuffTimes", model().getRoundMergeDebuffTimes()));
    model().setRoundDebuffTipsTimes(json::getInt(document, "roundDebuffTipsTimes", model().getRoundDebuffTipsTimes()));
}

void showPrize(NumberCube* cube, const GridCard& card) {
    if (card.prize != CubeType::None) cube->setCubeType(card.prize);
}

void showKind(NumberCube* cube, const GridCard& card) {
    // The kind goes first, because setBoxStackNum may start a break, and that chooses its look by
    // the kind.
    cube->setCardSpecialType(card.type);
    cube->addCubeGlueByType(card.type);
    cube->setBoxStackNum(card.layers, true);
}

}  // namespace

void GameMapLayer::saveMapData(Value& document, json::Allocator& allocator) const {
    // Wraps numbers, flags and finished arrays alike; the move is needed because a rapidjson value
    // cannot be copied implicitly.
    const auto put = [&](const char* key, auto value) { json::put(document, key, Value(std::move(value)), allocator); };

    put("gamePlayModel", model().getGamePlayModel());
    put("mapRowCfg", model().getRowCfg());
    put("mapColCfg", model().getColCfg());
    put("mahjongTypes", arrayOf(kMaxCardNumber, allocator, [&](int i) { return model().getMahjongResType(i + 1); }));
    // Empty cells are written too, as number 0, so that a cell's place in the table remains its
    // place on the board.
    put("cubeMap", tableOf(m_board, allocator, [&](Value& cell, IntVec2, const GridCard* card) {
            cell.AddMember("cubeNum", card ? card->number : 0, allocator);
            // The board grays no card, and a restore enables them all.
            cell.AddMember("cubeEnabled", true, allocator);
        }));

    // Without this play the document has no MapBoardInfo, and savedBoard then leaves the walls
    // unset.
    if (model().getIsNewSpecialGamePlay()) {
        put("NewGamePlayType", int(model().getNewGamePlayType()));
        put("roundMergeDebuffTimes", model().getRoundMergeDebuffTimes());
        put("roundDebuffTipsTimes", model().getRoundDebuffTipsTimes());
        put("AllCubeSpecialType", tableOf(m_board, allocator, [&](Value& cell, IntVec2, const GridCard* card) {
                cell.AddMember("specialTypeNum", int(card ? card->type : CubeSpecialType::Normal), allocator);
                cell.AddMember("specialTypeBoxNum", card ? card->layers : 0, allocator);
            }));
        const std::vector<BoardInfo>& walls = m_board.walls();
        put("MapBoardInfo", arrayOf(std::ssize(walls), allocator, [&](int i) {
                Value wall;
                for (const auto& [key, field] : kWallMembers) json::put(wall, key, Value(walls[i].*field), allocator);
                return wall;
            }));
    }

    // A prize that no card holds leaves no key behind.
    for (const auto& [key, prize] : kPrizeCells) {
        for (int i = 0; i < rows() * cols(); ++i) {
            const IntVec2 cell{i / cols(), i % cols()};
            if (const GridCard* card = m_board.at(cell); !card || card->prize != prize) continue;
            put(key, arrayOf(2, allocator, [cell](int j) { return j == 0 ? cell.row : cell.col; }));
        }
    }

    if (QHUtilities::IsTestAutoMerge()) {
        put("isGameAutoMerge", model().getIsGameAutoMerge());
        put("nextAutoMergeIndex", model().getNextAutoMergeIndex());
        put("nextAutoSpecialCardStage", model().getNextAutoSpecialCardStage());
        put("showAutoMergeTimes",
            arrayOf(kAutoMergeKinds, allocator, [&](int i) { return model().getAutoMergeTimes(i); }));
    }
}

void GameMapLayer::restoreGame(const Value& document) {
    restoreFaces(document);
    // The tables are read at the board's present size, not at the mapRowCfg and mapColCfg of the
    // save, so the board must have its final size by now.
    board_rules::restore(value(), savedBoard(document, rows(), cols()));
    // Cards are made only for cells that the value holds after the rules have judged the save, so
    // each look-up here finds a card.
    for (IntVec2 cell : m_board.filledCells()) showPrize(showCard(cell, false), *m_board.at(cell));
    if (model().getIsNewSpecialGamePlay()) {
        restoreRoundCounters(document);
        // All cards get their kinds before the two calls below, which work on the whole board.
        for (NumberCube* cube : getAllCubes()) showKind(cube, *m_board.at(cube->getCell()));
        updateAllMapGlues();
        showAllSpecialTypeAni();
    }
    updateTopStageLevel();
    if (model().getNeedGuideFlower() || model().getNeedGuideSeason()) {
        // The node exists only to carry the delay, and removes itself after the call.
        addMapAnimate(add(Node::create()),
                      sequence(delay(0.5f), call([this] { showGuideFlowerOrSeason(); }), removeSelf()));
    }
    if (QHUtilities::IsTestAutoMerge()) restoreAutoMerge(document);
}
