/*
 * Collects the player's progress and settings into the Common record and hands properties to ZPTA
 * as super properties. InitData reads most values from GameDataService and works out the best
 * score and the win rate with the two helpers; push formats and passes on one property at a time.
 */
#include "analytics/SuperProperties.h"

#include <algorithm>
#include <cmath>

#include "data/GameDataService.h"
#include "data/GameSharedService.h"
#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "game/model/GameTypes.h"
#include "platform/ZPTA.h"

namespace analytics {

float bestPoint() {
    float best = 0;
    for (const int model : {kPlayModelEasy, kPlayModelHard, kPlayModelExpert}) {
        const float score =
            GameDataService::getGameInstance()->getGameBestScoreByType(model, GameBestScoreType::AllTime);
        // The fraction is cut off before comparing: 812.9 counts as 812. Without any score the
        // result stays 0.
        best = std::max(best, std::trunc(score));
    }
    return best;
}

float challengeWinRate() {
    const GameDataService* data = GameDataService::getGameInstance();
    const int games = data->getChallengeTimes();
    // The cast makes this a float division: 3 wins in 4 games give 0.75, where ints would give 0.
    return games > 0 ? static_cast<float>(data->getChallengeWins()) / games : 0.0f;
}

void Common::push(const Property& property) {
    // FormatModels needs a list it may change, so the property is copied into a list of one.
    Properties alone{property};
    const std::string text = FormatModels(false, alone);
    ZPTA::setSuperProperties(text);
    engine::log("talog setSuper {}", text);
}

void Common::InitData() {
    GameDataService* data = GameDataService::getGameInstance();
    play_days.setValue(data->getTotalLoadDays());
    stage.setValue(data->getPlayTimes());
    // Sound counts as on until a setting has been stored.
    sound.setValue(engine::Store::shared().getBool("PLAY_SOUND", true));
    bg_music.setValue(GameSharedService::getGameInstance()->getIsPlayMusic());
    best_point.setValue(bestPoint());
    coin.setValue(data->getCurrentCoins());
    earned_coins.setValue(data->getEarnedCoins());
    normal_stage.setValue(data->getCommonGameTotalCount());
    activity_stage.setValue(data->getActivityGameTotalCount());
    challenge_stage.setValue(data->getChallengeTimes());
    challenge_win_rate.setValue(challengeWinRate());
    // The values about the last game are not read from storage; they start from zero here.
    last_add.setValue(0);
    last_numbers.setValue(0);
    last_formation.setValue("0");
    last_operation.setValue(0);
    last_error_times.setValue(0);
}

}  // namespace analytics
