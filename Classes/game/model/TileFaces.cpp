// Which mahjong face each card number shows on the coming board.
#include <array>

#include "game/model/GameModel.h"
#include "game/model/WeightedDraw.h"

namespace {

using Faces = std::vector<int>;

// Card numbers start at 1, so card 1 shows face 15 and card 7 shows face 46.
constexpr std::array kGuideFaces{15, 31, 11, 21, 47, 45, 46};

// One row for each table of the first easy game.
constexpr std::array<std::array<int, 12>, 3> kFirstGameFaces{{
    {25, 19, 35, 46, 21, 11, 31, 41, 47, 45, 28, 44},
    {44, 11, 28, 25, 46, 35, 31, 41, 47, 19, 21, 45},
    {35, 46, 47, 25, 45, 11, 28, 19, 44, 41, 31, 21},
}};

// Takes faces from the groups in turn, each face weighted by its own id.
void drawInTurn(Faces& drawn, int count, std::vector<Faces> groups, engine::Random& chance) {
    // The groups are a copy because drawing uses them up, which keeps a face from coming twice.
    // The count must not exceed the faces given, or groups[turn] would reach into an empty list.
    for (size_t turn = 0; count > 0; --count) {
        Faces& group = groups[turn];
        const auto face = group.begin() + (group.size() < 2 ? 0 : weightedDraw(group, chance));
        drawn.push_back(*face);
        group.erase(face);
        if (group.empty()) {
            // The next group slides into this place, so turn must stay, or that group would miss
            // its go.
            groups.erase(groups.begin() + turn);
        } else {
            ++turn;
        }
        if (turn >= groups.size()) turn = 0;
    }
}

// Gives 30 different faces, as no face stands in two lists. Of the 23, the four faces from 41 to
// 44 run out in the fourth round; the other groups go on in turn and end with 7, 6 and 6.
Faces drawFaces(engine::Random& chance) {
    Faces faces;
    drawInTurn(faces, 3, {{45, 46, 47, 21, 31}}, chance);
    drawInTurn(faces, 23,
               {{41, 42, 43, 44},
                {22, 23, 24, 25, 26, 27, 28, 29},
                {32, 33, 34, 35, 36, 37, 38, 39},
                {11, 12, 13, 14, 15, 16, 17, 18, 19}},
               chance);
    drawInTurn(faces, 4, {{61, 62, 63, 64}, {51, 52, 53, 54}}, chance);
    return faces;
}

}  // namespace

void GameModel::initMahjongResTypes() {
    const auto assign = [this](std::span<const int> faces) {
        // Clearing first matters when a shorter list follows a longer one: the old cards 8 to 30
        // would otherwise remain after the guide's seven.
        mahjongResTypes.clear();
        int number = 0;
        for (int face : faces) mahjongResTypes[++number] = face;
    };
    if (m_ShouldGuide) {
        assign(kGuideFaces);
    } else if (isNormalGameMode() && m_GamePlayModel == kPlayModelEasy && isFirstBoardOfPlayModel()) {
        assign(kFirstGameFaces[firstGameIndex()]);
    } else {
        assign(drawFaces(m_Chance));
    }
}
