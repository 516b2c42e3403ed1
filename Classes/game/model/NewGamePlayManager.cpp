// The rotation of special-card types, and their sounds.
#include "game/model/NewGamePlayManager.h"

#include <algorithm>

#include "Prelude.h"
#include "rules/QHUtilities.h"

namespace {

using enum NewGameTableType;

constexpr Saved<int> kLearnType{"NewGameCurrentLearnType"};
constexpr Saved<int> kLearnTimes{"NewGamePlayLearnTimes"};
constexpr Saved<int> kLoopType{"NewGamePlayLoopType"};
constexpr Saved<int> kLoopTimes{"NewGamePlayLoopTimes"};

constexpr int kBoardsPerLesson = 3;

std::string explainedKey(NewGameTableType type) { return fmt::format("NewGamePlayDisShowed_{}", int(type)); }

NewGameTableType readOrBegin(const Saved<int>& type, NewGameTableType first) {
    if (type.get() == int(Unset)) type.set(int(first));
    return NewGameTableType(type.get());
}

struct CardSounds {
    const char* trigger = nullptr;
    const char* broken = nullptr;
    const char* moved = nullptr;
};

CardSounds soundsOf(CubeSpecialType card, int layersLeft) {
    if (card == CubeSpecialType::Ice) return {"sound/v14/ice_click.mp3", "sound/v14/ice_merge.mp3"};
    if (card == CubeSpecialType::Vine) {
        return {"sound/v14/vine_click.mp3", "sound/v14/vine_merge.mp3", "sound/v14/vine_move.mp3"};
    }
    if (card == CubeSpecialType::BoxStack) {
        return {"sound/v14/box_click.mp3", layersLeft > 0 ? "sound/v14/box_merge.mp3" : "sound/v14/box_merge_all.mp3"};
    }
    if (glueSideOf(card) != CubeGlueDirection::None) return {"sound/v14/glue_touch.mp3", "sound/v14/glue_merge.mp3"};
    return {};
}

}  // namespace

NewGamePlayManager::NewGamePlayManager()
    : m_learnOrder(QHUtilities::IsTestExpertCfgG() ? std::array{BoxStack, Glue, Ice, Vine, Wall, LearnEnd}
                                                   : std::array{Ice, Vine, Glue, BoxStack, Wall, LearnEnd}) {
    InitGameTables();
    InitGameTables_Learn();
}

NewGamePlayManager* NewGamePlayManager::getInstance() {
    static NewGamePlayManager instance;
    return &instance;
}

// Walls have no tables and are passed over. A type that is not in the order counts as its first.
NewGameTableType NewGamePlayManager::typeAfter(NewGameTableType type) const {
    auto position = std::ranges::find(m_learnOrder, type);
    if (position == m_learnOrder.end()) position = m_learnOrder.begin();
    if (*position != LearnEnd) ++position;
    return *position == Wall ? typeAfter(Wall) : *position;
}

bool NewGamePlayManager::isCurrentLearnGamePlay() const { return getCurrentNewPlayLearnType() < LearnEnd; }

NewGameTableType NewGamePlayManager::getCurrentNewPlayLearnType() const {
    return readOrBegin(kLearnType, m_learnOrder.front());
}

void NewGamePlayManager::setLearnGamePlayNext() { kLearnType.set(int(typeAfter(getCurrentNewPlayLearnType()))); }

void NewGamePlayManager::countLessonBoard(int boardsInLesson) {
    if (!isCurrentLearnGamePlay()) return;
    if (kLearnTimes.get() < boardsInLesson - 1) {
        kLearnTimes.add(1);
    } else {
        setLearnGamePlayNext();
        kLearnTimes.set(0);
    }
}

void NewGamePlayManager::changeNewGamePlayLearnType() { countLessonBoard(kBoardsPerLesson); }

// The end of a game cuts the lesson one board short.
void NewGamePlayManager::precessNewGamePlayOver() { countLessonBoard(kBoardsPerLesson - 1); }

NewGameTableType NewGamePlayManager::getNewGamePlayLoopType() const {
    return readOrBegin(kLoopType, m_learnOrder.front());
}

void NewGamePlayManager::setNewGamePlayLoopType(NewGameTableType type) { kLoopType.set(int(type)); }

void NewGamePlayManager::setNewGamePlayLoopNext() {
    const NewGameTableType next = typeAfter(getNewGamePlayLoopType());
    setNewGamePlayLoopType(next == LearnEnd ? m_learnOrder.front() : next);
}

int NewGamePlayManager::getNewGamePlayLoopTimes() const { return kLoopTimes.get(); }

void NewGamePlayManager::setNewGamePlayLoopTimes(int times) { kLoopTimes.set(times); }

bool NewGamePlayManager::getNewGamePlayDisShowed(NewGameTableType type) const {
    return Saved<bool>{explainedKey(type)}.get();
}

void NewGamePlayManager::setNewGamePlayDisShowed(NewGameTableType type, bool showed) {
    Saved<bool>{explainedKey(type)}.set(showed);
}

void NewGamePlayManager::playTypeAniSound(CubeSpecialType card, CubeSpecialAniType animation, int layersLeft) const {
    const CardSounds sounds = soundsOf(card, layersLeft);
    const char* sound = nullptr;
    if (animation == CubeSpecialAniType::Trigger) sound = sounds.trigger;
    if (animation == CubeSpecialAniType::Break) sound = sounds.broken;
    if (animation == CubeSpecialAniType::VineMove) sound = sounds.moved;
    if (sound) QHUtilities::playEffect(sound);
}
