// Storing, restoring and clearing the game in progress.
#include <fmt/format.h>

#include "analytics/TAData.h"
#include "game/board/NumberCube.h"
#include "game/scene/GameUILayer.h"
#include "game/scene/SavedGame.h"
#include "game/scene/round/Round.h"

using namespace in_round;

namespace {

// Such a game is played beside the stored one, which the player can continue afterwards. The calendars are not asked:
// an event may end in the middle of a game.
bool isSideGame() { return model().getIsChallenge() || model().beganAsPostCardLevel(); }

void storeWithDate(const json::Value& document, std::string_view key, std::string_view dateKey) {
    // A null document leaves the previously stored game and its date untouched.
    if (document.IsNull()) return;
    const auto today = plinvo::Sta::today();
    Store& store = Store::shared();
    store.setString(key, json::write(document));
    store.setString(dateKey, fmt::format("{}_{}_{}", today.year, today.month, today.day));
    // Flushed after both strings are set, so the game and its date go out together.
    store.flush();
}

}  // namespace

// Finished games, the tutorial and side games are not stored; for a side game this protects the
// normal game already in the store. Board and model are written into one document, and the
// analytics values are refreshed only when a save really took place.
void GameScene::SaveGameData() {
    if (model().getIsGameOver() || model().getShouldGuide() || isSideGame()) return;
    json::Document document(rapidjson::kObjectType);
    m_mapLayer->saveMapData(document, document.GetAllocator());
    saved_game::writeModel(model(), m_isActivityGame, document);
    SaveDocToFile(document);
    reportSavedState();
}

// The normal and the challenge game use separate keys, so neither overwrites the other.
void GameScene::SaveDocToFile(const json::Value& document) { storeWithDate(document, kGameDataKey, kGameDataTimeKey); }

void GameScene::SaveDocToFileChallenge(const json::Value& document) {
    storeWithDate(document, kChallengeGameDataKey, kChallengeGameDataTimeKey);
}

void GameScene::reportSavedState() {
    auto& common = TAData::getInstance()->common;
    // The list of cards is built only when the model asks for it.
    if (model().getNeedTaCommonData()) {
        std::vector<int> numbers;
        for (const NumberCube* card : m_mapLayer->getAllCubes(false)) {
            // A disabled card is written as 0 and keeps its place: 3, a disabled 7 and 5 give
            // "3,0,5" and a last_numbers of 3. An empty board is reported as "0".
            numbers.push_back(card->isEnabled() ? card->getNumber() : 0);
        }
        common.last_add.setValue(model().getLeftAddCnt());
        common.last_numbers.setValue(static_cast<int>(numbers.size()));
        common.last_formation.setValue(numbers.empty() ? "0" : fmt::format("{}", fmt::join(numbers, ",")));
    }
    // Leaves out the current round: 40 operations in all, 12 of them in this round, give 28.
    common.last_operation.setValue(model().getOperateTimes() - model().getRoundOperatorTimes());
    common.last_error_times.setValue(model().getRoundMatchError() + model().getRoundPathError());
}

void GameScene::ClearGameData(bool force) {
    // Without force, the end of a side game must not erase the normal game the player can return
    // to.
    if (!force && isSideGame()) return;
    Store::shared().remove(kGameDataKey);
    Store::shared().flush();
}

// The model is read first, so the board is restored against a model that already holds the saved
// values.
void GameScene::restoreGame(const json::Value& saved) {
    saved_game::readModel(saved, model());
    m_mapLayer->restoreGame(saved);
    m_uiLayer->updateScore(0);
}
