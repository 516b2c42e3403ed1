#include "tools/shown/ShownBoard.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "data/GameDataService.h"
#include "engine/core/Log.h"
#include "game/board/GameMapLayer.h"
#include "game/board/special/WallPicture.h"
#include "game/model/CurrentGame.h"

namespace {

using enum CubeSpecialType;

constexpr float kNear = 0.5f;
// On screen.
constexpr float kPixel = 1;

// What a card of a kind wears over its face: a skeleton, by the name of its file, or a mark.
struct Wear {
    const char* skeleton = nullptr;
    const char* mark = nullptr;
};

Wear wearOf(CubeSpecialType type) {
    switch (type) {
        case Ice: return {"daoju_ice"};
        case Vine: return {"daoju_tm"};
        case BoxStack: return {"daoju_muxiang"};
        case GlueLeft:
        case GlueRight:
        case GlueUp:
        case GlueDown: return {"daoju_js"};
        case Flip: return {nullptr, "cards/marks/flip.png"};
        case FlipLock: return {nullptr, "cards/marks/flip_lock.png"};
        case Box: return {nullptr, "cards/marks/box.png"};
        case BoxLock: return {nullptr, "cards/marks/box_lock.png"};
        default: return {};
    }
}

// A box stack shows its two boxes until the upper one breaks.
bool showsLayers(const std::string& animation, int layers) {
    static const std::set<std::string> kTwo{"appear", "idle_1", "chufa_1"}, kOne{"sui_1", "idle_2", "chufa_2"};
    return (layers == kBoxStackLayers ? kTwo : kOne).contains(animation);
}

// How a card of the value is drawn: a picture of its own, or one of the player's material, by its name there. The
// board takes a new material only when the shop where it was chosen closes, so a face is held to the material that
// the board's other faces are drawn in, not to the player's.
struct Face {
    std::string picture;
    bool inMaterial = false;
};

// Null for a number whose card keeps whatever face it had.
std::optional<Face> faceOf(const GridCard& card, bool enabled) {
    const bool special = model().getIsNewSpecialGamePlay();
    if (special && card.type == Stone) return Face{"cards/stone.png"};
    if (special && card.number == kFireworkNumber) return Face{"firework", true};
    if (card.number == kAutoMergeNumber || (!enabled && card.number >= 1 && card.number <= kMaxCardNumber)) {
        return Face{NumberCube::getCubeNumPath(card.number, enabled)};
    }
    if (card.number >= 1 && card.number <= kMaxCardNumber) {
        return Face{std::to_string(model().getMahjongResType(card.number)), true};
    }
    return std::nullopt;
}

// The material of a picture "cards/MATERIAL/NAME.png", if it is one by that name.
std::optional<int> materialOf(std::string_view path, const std::string& name) {
    const std::string file = "/" + name + ".png";
    if (!path.ends_with(file)) return std::nullopt;
    path.remove_suffix(file.size());
    const std::string_view material = path.substr(path.rfind('/') + 1);
    path.remove_suffix(material.size());
    const bool inCards = path == "cards/" || path.ends_with("/cards/");
    if (!inCards || material.empty() || !std::ranges::all_of(material, ::isdigit)) return std::nullopt;
    return std::stoi(std::string(material));
}

// A picture's path is where it was found.
bool isPicture(const std::string& path, const std::string& name) { return path == name || path.ends_with("/" + name); }

// A picture that cannot be read is reported missing and leaves its sprite with nothing to draw: that stand-in shows
// the picture that it was given.
bool reportedMissing(const std::function<bool(const std::string&)>& isIt) {
    return std::ranges::any_of(engine::missingThings(), isIt);
}

std::string named(IntVec2 cell) { return fmt::format("({}, {})", cell.row, cell.col); }
std::string named(const BoardInfo& wall) {
    return fmt::format("the wall between {} and {}", named(IntVec2{wall.row1, wall.col1}),
                       named(IntVec2{wall.row2, wall.col2}));
}

uint8_t glueOf(const NumberCube& cube) {
    GridCard sides;
    for (CubeGlueDirection side : kSearchOrder) {
        if (cube.hasGlue(side)) sides.addGlue(side);
    }
    return sides.glueSides;
}

bool isMoving(const Node* node) { return node->actionCount() > 0; }

bool isBreaking(const WallPicture* wall) { return wall->getCurrentAnimation().starts_with("die"); }

class Comparison {
public:
    Comparison(const GameMapLayer& board, const Node& grid) : m_board(board), m_grid(grid), m_value(board.snapshot()) {
        const Vec2 origin = board.cellCentre({0, 0});
        m_pitch = board.cellCentre({1, 1}) - origin;
    }

    // Nodes in motion are left out one by one.
    bool isSettled() const {
        // A new game may have begun in the model while the scene that ends the old one still shows it.
        if (Director::shared().isChangingScene()) return false;
        if (!m_board.acceptsTouches() || m_board.isHoldingCard()) return false;
        // A deal's cards wait hidden for their entrance.
        const Cubes cards = m_board.getAllCubes();
        return cards.empty() || std::ranges::any_of(cards, &Node::isVisible);
    }

    std::vector<std::string> differences() {
        for (int row = 0; row < m_board.rows(); ++row) {
            for (int col = 0; col < m_board.cols(); ++col) compareCell({row, col});
        }
        if (m_materials.size() > 1)
            m_found.push_back(fmt::format("the faces are drawn in the materials {}", fmt::join(m_materials, ", ")));
        findStrayCards();
        compareWalls();
        return std::move(m_found);
    }

private:
    template <class... Args>
    void note(IntVec2 cell, fmt::format_string<Args...> format, Args&&... args) {
        m_found.push_back(named(cell) + ": " + fmt::format(format, std::forward<Args>(args)...));
    }

    void compareCell(IntVec2 cell) {
        const GridCard* card = m_value.at(cell);
        const NumberCube* cube = m_board.cubeAt(cell);
        if (!card && !cube) return;
        if (cube && isMoving(cube)) return;
        if (!card) return note(cell, "holds no card, and shows a {}", cube->getNumber());
        if (!cube) return note(cell, "holds a {}, and shows no card", card->number);

        if (cube->getCell() != cell) note(cell, "its card thinks it lies on {}", named(cube->getCell()));
        if (cube->getNumber() != card->number)
            note(cell, "holds a {}, and its card is a {}", card->number, cube->getNumber());
        if (cube->getSpecialType() != card->type) {
            note(cell, "holds a card of kind {}, and shows kind {}", int(card->type), int(cube->getSpecialType()));
        }
        if (cube->getBoxStackNum() != card->layers) {
            note(cell, "holds {} layers, and its card {}", card->layers, cube->getBoxStackNum());
        }
        if (glueOf(*cube) != card->glueSides) {
            note(cell, "holds the glue sides {:#b}, and its card {:#b}", card->glueSides, glueOf(*cube));
        }
        if (cube->getCubeType() != card->prize) {
            note(cell, "holds the prize {}, and its card {}", int(card->prize), int(cube->getCubeType()));
        }
        comparePlace(cell, *cube);
        compareFace(cell, *card, *cube);
        compareWear(cell, *card, *cube);
    }

    // A revive deals the cards anew at once, and they stand where they were until it sends them to their cells.
    void comparePlace(IntVec2 cell, const NumberCube& cube) {
        if (cube.getParent() != &m_grid) return note(cell, "its card lies off the board");
        if (!cube.isVisible()) note(cell, "its card is hidden");
        const float off = m_grid.toWorld(cube.getPosition()).distanceTo(m_grid.toWorld(m_board.cellCentre(cell)));
        if (!m_board.awaitsFlight() && off > kPixel) note(cell, "its card stands {:.1f} pixels off its centre", off);
        if (cube.getScaleX() != 1 || cube.getScaleY() != 1 || cube.getRotation() != 0 || cube.getOpacity() != 255) {
            note(cell, "its card is drawn scaled, turned or faded");
        }
    }

    void compareFace(IntVec2 cell, const GridCard& card, const NumberCube& cube) {
        const bool hidden = model().getIsNewSpecialGamePlay() && card.type == BoxStack;
        if (cube.face().isVisible() == hidden)
            note(cell, "{}", hidden ? "shows the face of a box stack" : "shows no face");
        const std::optional<Face> face = faceOf(card, cube.isEnabled());
        if (!face) return;
        const std::string shown = cube.face().getPicturePath();
        if (!cube.face().getTexture() && reportedMissing([&](const std::string& missing) {
                return face->inMaterial ? materialOf(missing, face->picture).has_value()
                                        : isPicture(missing, face->picture);
            })) {
            return;
        }
        if (!face->inMaterial) {
            if (!isPicture(shown, face->picture))
                note(cell, "holds a {} drawn as {}, and shows {}", card.number, face->picture, shown);
        } else if (const std::optional<int> material = materialOf(shown, face->picture)) {
            m_materials.insert(*material);
        } else {
            note(cell, "holds a {} drawn as {}.png, and shows {}", card.number, face->picture, shown);
        }
    }

    void compareWear(IntVec2 cell, const GridCard& card, const NumberCube& cube) {
        const Wear wear = wearOf(card.type);
        const Skeleton* animation = cube.obstacleAnimation();
        // A vine that has moved on plays its leaving on the card it left.
        const bool worn = animation && animation->isVisible() && animation->getCurrentAnimation() != "appear_2";
        if (!wear.skeleton && worn)
            note(cell, "holds a card of kind {}, which wears {}", int(card.type), animation->getName());
        if (wear.skeleton && !worn) note(cell, "holds a card of kind {}, which wears nothing", int(card.type));
        if (wear.skeleton && worn) {
            if (animation->getName() != wear.skeleton) {
                note(cell, "holds a card of kind {}, which wears {}", int(card.type), animation->getName());
            } else if (card.type == BoxStack && !showsLayers(animation->getCurrentAnimation(), card.layers)) {
                note(cell, "holds {} layers, and shows {}", card.layers, animation->getCurrentAnimation());
            }
            const IntVec2 side = stepped(IntVec2::ZERO, glueSideOf(card.type));
            const Vec2 edge = cube.centre() + Vec2{side.col * cube.width() / 2, -side.row * cube.height() / 2};
            if (isGlueType(card.type) && animation->getPosition().distanceTo(edge) > kNear) {
                note(cell, "holds glue on one side, and shows it elsewhere");
            }
        }

        const Sprite* mark = cube.obstacleMark();
        const std::string shown = mark && mark->isVisible() ? mark->getPicturePath() : "";
        const bool standsIn =
            wear.mark && mark && mark->isVisible() && !mark->getTexture() &&
            reportedMissing([&](const std::string& missing) { return isPicture(missing, wear.mark); });
        if (wear.mark ? !isPicture(shown, wear.mark) && !standsIn : !shown.empty()) {
            note(cell, "holds a card of kind {}, which is marked {}", int(card.type),
                 shown.empty() ? "with nothing" : shown);
        }
    }

    // Cards that the grid no longer has and that still stand on the board.
    void findStrayCards() {
        for (const Ref<Node>& child : m_grid.getChildren()) {
            auto* cube = dynamic_cast<const NumberCube*>(child.get());
            if (!cube || !cube->isVisible() || isMoving(cube) || m_board.cubeAt(cube->getCell()) == cube) continue;
            note(cellNearest(cube->getPosition()), "a {} that the board no longer has is left on it",
                 cube->getNumber());
        }
    }

    IntVec2 cellNearest(Vec2 point) const {
        const Vec2 offset = point - m_board.cellCentre({0, 0});
        return {int(std::lround(offset.y / m_pitch.y)), int(std::lround(offset.x / m_pitch.x))};
    }

    // A wall's picture stands on the edge below or right of its first cell.
    void compareWalls() {
        std::vector<BoardInfo> held = m_value.walls(), shown;
        for (const Ref<Node>& child : m_grid.getChildren()) {
            auto* wall = dynamic_cast<const WallPicture*>(child.get());
            if (!wall || !wall->isVisible() || isMoving(wall) || isBreaking(wall)) continue;
            const bool horizontal = wall->isHorizontal();
            const Vec2 towardsFirst = horizontal ? Vec2{0, -m_pitch.y / 2} : Vec2{-m_pitch.x / 2, 0};
            const IntVec2 first = cellNearest(wall->getPosition() + towardsFirst);
            const IntVec2 second = stepped(first, horizontal ? CubeMoveDirection::Down : CubeMoveDirection::Right);
            shown.push_back({first.row, first.col, second.row, second.col});
        }
        for (const BoardInfo& wall : held) {
            if (auto found = std::ranges::find(shown, wall); found != shown.end()) {
                shown.erase(found);
            } else {
                m_found.push_back(named(wall) + " stands, and is not shown");
            }
        }
        for (const BoardInfo& wall : shown) m_found.push_back(named(wall) + " is shown, and does not stand");
    }

    const GameMapLayer& m_board;
    const Node& m_grid;
    const BoardGrid m_value;
    Vec2 m_pitch;
    std::vector<std::string> m_found;
    std::set<int> m_materials;
};

}  // namespace

std::optional<std::vector<std::string>> differencesFromValue(const GameMapLayer& board) {
    const Node* grid = board.getChildByName("gridNode");
    if (!grid) return std::nullopt;
    Comparison comparison(board, *grid);
    if (!comparison.isSettled()) return std::nullopt;
    return comparison.differences();
}
