/*
 * Turns the model of a game in progress into members of a JSON object and back, driven by the
 * table kMembers. A row pairs a key with a function that writes it, mostly one that reads it, and
 * a condition that applies in both directions. load hands out the stored document, or null if
 * isPlayable refuses it; readModel then fills a model whose own values stay wherever the save has
 * nothing usable. The kind of best score comes last, because reconcileBestScoreType may overwrite
 * what the table has just read.
 */
#include "game/scene/SavedGame.h"

#include <fmt/format.h>

#include <charconv>

#include "data/GameConstants.h"
#include "data/GameDataService.h"
#include "game/events/ActivityManager.h"
#include "game/model/GameModel.h"
#include "game/model/TileFace.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kSavedFaces = 9;
constexpr int kDigitsPerWord = 16;

enum class When { Always, InActivity, ComboCounts, ComboCoolsDown, ContestExists };

// One row of the table. A null read means that the loop in readModel passes the key over: it is
// either only written, or dealt with after the loop.
struct Member {
    const char* key;
    json::Value (*write)(const GameModel&, json::Allocator&);
    void (*read)(const json::Value&, GameModel&) = nullptr;
    When when = When::Always;
};

// The getter is a template argument, so each property yields a plain function that fits the
// pointer in Member. Enums are stored as their number.
template <auto get>
json::Value writeProperty(const GameModel& model, json::Allocator&) {
    const auto value = (model.*get)();
    if constexpr (std::is_enum_v<decltype(value)>) {
        return json::Value(static_cast<int>(value));
    } else {
        return json::Value(value);
    }
}

// The getter's return type picks the test. A value of the wrong kind is passed over: 1 does not
// count as true for a bool, and 2.5 or a number beyond 32 bits does not count as an int.
template <auto get, auto set>
void readProperty(const json::Value& value, GameModel& model) {
    using Type = decltype((model.*get)());
    if constexpr (std::is_same_v<Type, bool>) {
        if (value.IsBool()) (model.*set)(value.GetBool());
    } else if constexpr (std::is_same_v<Type, float>) {
        (model.*set)(json::asFloat(value, (model.*get)()));
    } else {
        if (value.IsInt()) (model.*set)(static_cast<Type>(value.GetInt()));
    }
}

// Counts of 3, 0 and 1 become "3|0|1"; a count's place in the text is its tier.
json::Value writeComboShow(const GameModel& model, json::Allocator& allocator) {
    return json::text(fmt::format("{}", fmt::join(model.getComboShow(), "|")), allocator);
}

void readComboShow(const json::Value& value, GameModel& model) {
    std::vector<std::string> pieces;
    QHUtilities::SplitString(json::asString(value), pieces, "|");
    int tier = 0;
    for (const std::string& piece : pieces) {
        int count = 0;
        // count stays 0 if the piece does not start with a number, and the tier still advances, so
        // later pieces keep their places.
        std::from_chars(piece.data(), piece.data() + piece.size(), count);
        model.setComboShow(tier++, count);
    }
}

json::Value writeFaces(const GameModel& model, json::Allocator& allocator) {
    json::Value faces(rapidjson::kArrayType);
    for (int number = 1; number <= kSavedFaces; ++number) {
        const auto face = model.mahjongResTypes.find(number);
        json::Value entry(rapidjson::kObjectType);
        // A number without a face is written as 0 instead of being left out, or the faces after it
        // would move up by one on reading.
        entry.AddMember("mahjongType", face == model.mahjongResTypes.end() ? 0 : face->second, allocator);
        faces.PushBack(entry, allocator);
    }
    return faces;
}

void readFaces(const json::Value& faces, GameModel& model) {
    int number = 0;
    for (const json::Value& entry : json::items(faces)) {
        // Counted before the check, so a rejected second entry still leaves the third one to
        // number 3.
        ++number;
        const int face = json::getInt(entry, "mahjongType");
        if (isTileFace(face)) model.setMahjongResType(number, face);
    }
}

// The game's chance as hexadecimal digits, since many readers of JSON keep no number of 64 bits whole.
json::Value writeChance(const GameModel& model, json::Allocator& allocator) {
    std::string text;
    // Padding to full width lets the reader cut the text by position: the word 0xab is written as
    // fourteen zeros and then ab.
    for (std::uint64_t word : model.chance().state()) text += fmt::format("{:0{}x}", word, kDigitsPerWord);
    return json::text(text, allocator);
}

// A saved game that has no chance of its own, or a damaged one, goes on with the chance that the game was given.
void readChance(const json::Value& value, GameModel& model) {
    const std::string text = json::asString(value);
    engine::Random::State state{};
    if (text.size() != state.size() * kDigitsPerWord) return;
    for (size_t i = 0; i < state.size(); ++i) {
        const char* word = text.data() + i * kDigitsPerWord;
        const auto [end, error] = std::from_chars(word, word + kDigitsPerWord, state[i], 16);
        // from_chars stops at the first character that is no hexadecimal digit and reports no
        // error if it has read something, so the end must be compared too. Returning here leaves
        // the model's chance untouched, since state is only a local.
        if (error != std::errc() || end != word + kDigitsPerWord) return;
    }
    if (auto resumed = engine::Random::resumed(state)) model.chance() = *resumed;
}

json::Value writeActivityId(const GameModel&, json::Allocator&) {
    return json::Value(ActivityManager::instance()->getID());
}

// Gives the write and read entries of a row. The key is spelled out apart from the name because
// the two can differ, as in rescueCnt with ResueCnt.
#define PROPERTY(Name) writeProperty<&GameModel::get##Name>, readProperty<&GameModel::get##Name, &GameModel::set##Name>

// The keys are the stored form: under a renamed one, the value in an older save is no longer found
// and the model keeps its own. nowBestScoreType has no reader because readModel must first weigh
// it against the model's current kind.
constexpr Member kMembers[] = {
    {"isGameOver", PROPERTY(IsGameOver)},
    {"playTime", PROPERTY(PlayTime)},
    {"score", PROPERTY(Score)},
    {"starStatus", PROPERTY(StarStatus)},
    {"boxStatus", PROPERTY(BoxStatus)},
    {"rescueCnt", PROPERTY(ResueCnt)},
    {"isOperateStart", PROPERTY(IsOperateStart)},
    {"operateTimes", PROPERTY(OperateTimes)},
    {"prizeShowRound", PROPERTY(PrizeShowRound)},
    {"mergeCount", PROPERTY(MergeCount)},
    {"createCubeCount", PROPERTY(CreateCubeCount)},
    {"stageLevel", PROPERTY(StageLevel)},
    {"mapLibId", PROPERTY(MapLibId)},
    {"initTableId", PROPERTY(InitTableId)},
    {"breakHistoryBest", PROPERTY(BreakHistoryBest)},
    {"breakDailyBest", PROPERTY(BreakDailyBest)},
    {"lastHistoryBestScore", PROPERTY(LastHistoryBestScore)},
    {"lastDailyBestScore", PROPERTY(LastDailyBestScore)},
    {"nowBestScoreType", writeProperty<&GameModel::getNowBestScoreType>},
    {"breakBestScoreType", PROPERTY(BreakBestScoreType)},
    {"stageLimBreakType", PROPERTY(StageLimBreakType)},
    {"lastMaxStageLevel", PROPERTY(LastMaxStageLevel)},
    {"leftAddCnt", PROPERTY(LeftAddCnt)},
    {"useAddCnt", PROPERTY(UseAddCnt)},
    {"buyChangeCnt", PROPERTY(BuyChangeCnt)},
    {"useTipsCnt", PROPERTY(UseTipsCnt)},
    {"isTiping", PROPERTY(IsTiping)},
    {"roundStartUseTipCnt", PROPERTY(RoundStartUseTipCnt)},
    {"isBreakMaxStageLevel", PROPERTY(IsBreakMaxStageLevel)},
    {"comboShow", writeComboShow, readComboShow},
    {"activityId", writeActivityId, nullptr, When::InActivity},
    {"activityLevel", writeProperty<&GameModel::getActivityLevelId>, nullptr, When::InActivity},
    {"roundOperatorTimes", PROPERTY(RoundOperatorTimes)},
    {"roundCostTime", PROPERTY(RoundCostTime)},
    {"roundRebornTimes", PROPERTY(RoundRebornTimes)},
    {"showComboTimes", PROPERTY(ShowComboTimes)},
    {"buyRebornFree", PROPERTY(BuyRebornFree)},
    {"buyRebornVideo", PROPERTY(BuyRebornVideo)},
    {"buyRebornCoin", PROPERTY(BuyRebornCoin)},
    {"buyPropTipsVideo", PROPERTY(BuyPropTipsVideo)},
    {"buyPropTipsCoin", PROPERTY(BuyPropTipsCoin)},
    {"roundMatchError", PROPERTY(RoundMatchError)},
    {"roundPathError", PROPERTY(RoundPathError)},
    {"isStartUseAdd", PROPERTY(IsStartUseAdd)},
    {"initUseAddBtnTimes", PROPERTY(InitUseAddBtnTimes)},
    {"roundUseTips", PROPERTY(RoundUseTips)},
    {"tapTimes", PROPERTY(TapTimes)},
    {"roundLeftCubesNums", PROPERTY(RoundLeftCubeNum)},
    {"roundClickTimes", PROPERTY(RoundClickTimes)},
    {"roundMoveTimes", PROPERTY(RoundMoveTimes)},
    {"error_move_times", PROPERTY(Error_move_times)},
    {"inspiretips1_cnt", PROPERTY(Inspiretips1_cnt)},
    {"inspiretips2_cnt", PROPERTY(Inspiretips2_cnt)},
    {"inspiretips3_cnt", PROPERTY(Inspiretips3_cnt)},
    {"inspiretips4_cnt", PROPERTY(Inspiretips4_cnt)},
    {"inspiretips5_cnt", PROPERTY(Inspiretips5_cnt)},
    {"inspiretips1_num", PROPERTY(Inspiretips1_num)},
    {"inspiretips2_num", PROPERTY(Inspiretips2_num)},
    {"inspiretips3_num", PROPERTY(Inspiretips3_num)},
    {"inspiretips4_num", PROPERTY(Inspiretips4_num)},
    {"inspiretips5_num", PROPERTY(Inspiretips5_num)},
    {"combo_num", PROPERTY(Combo_num)},
    {"combo_max", PROPERTY(Combo_max)},
    {"combo_total", PROPERTY(Combo_total)},
    {"combo_master_times", PROPERTY(Combo_master_times)},
    {"reborn_type", PROPERTY(Reborn_type)},
    {"mahjongResTypes", writeFaces, readFaces},
    {"needGuideFlower", PROPERTY(NeedGuideFlower)},
    {"needGuideSeason", PROPERTY(NeedGuideSeason)},
    {"chance", writeChance, readChance},
    {"comboValue", PROPERTY(ComboValue), When::ComboCounts},
    {"newComboShowCd", PROPERTY(NewComboShowCd), When::ComboCoolsDown},
    {"collectActResNum", PROPERTY(CollectActResNum), When::ContestExists},
    {"collectActResId", PROPERTY(CollectActResId), When::ContestExists},
    {"roundStayTimes", PROPERTY(RoundStayTimes)},
    {"stayTimes", PROPERTY(StayTimes)},
};

#undef PROPERTY

bool holds(When when, bool isActivityGame) {
    switch (when) {
        case When::InActivity: return isActivityGame;
        case When::ComboCounts: return QHUtilities::IsABTestV9_Combo();
        case When::ComboCoolsDown: return QHUtilities::IsTestNewComboEffert();
        case When::ContestExists: return QHUtilities::IsABTestV15_C();
        default: return true;
    }
}

// A day or a week may have ended since the save: the game goes on chasing its old record only if that is still higher
// than the one a new game would chase.
void reconcileBestScoreType(GameBestScoreType saved, GameModel& model) {
    const auto best = [&](GameBestScoreType period) {
        return GameDataService::getGameInstance()->getGameBestScoreByType(model.getGamePlayModel(), period);
    };
    const GameBestScoreType current = model.getNowBestScoreType();
    // With a record of 5000 for the saved kind against 4000 for the current one, the saved kind
    // stays. At 4000 or less the current kind stands, and the two break types that the table has
    // read for the old chase are replaced.
    if (saved == current || best(saved) > best(current)) {
        model.setNowBestScoreType(saved);
    } else {
        model.setStageLimBreakType(current);
        model.setBreakBestScoreType(GameBestScoreType::None);
    }
}

// Both ends count as inside. A missing key passes, but one that is there with another type fails:
// for mapRowCfg, 1 passes, while 0 and "5" do not.
bool isAbsentOrWithin(const json::Value& saved, std::string_view key, int least, int most) {
    const json::Value& value = json::member(saved, key);
    return !json::has(saved, key) || (value.IsInt() && value.GetInt() >= least && value.GetInt() <= most);
}

// A game that is over is never saved, and would take no touch if it were continued.
bool isPlayable(const json::Value& saved) {
    return saved.IsObject() && !json::member(saved, "isGameOver").IsTrue() &&
           isAbsentOrWithin(saved, "gamePlayModel", kPlayModelEasy, kPlayModelSpecial) &&
           isAbsentOrWithin(saved, "mapRowCfg", 1, kMaxRows) && isAbsentOrWithin(saved, "mapColCfg", 1, kMaxCols);
}

}  // namespace

json::Document saved_game::load() {
    json::Document saved = json::parse(Store::shared().getString(kGameDataKey));
    if (!isPlayable(saved)) saved.SetNull();
    return saved;
}

json::Document saved_game::loadWithBoard() {
    json::Document saved = load();
    if (json::items(saved, "cubeMap").empty()) saved.SetNull();
    return saved;
}

// The target must already be an object, and a second call would add the keys again, since
// AddMember does not look for duplicates. The values are built with the target's own allocator, so
// their memory lasts as long as it does.
void saved_game::writeModel(const GameModel& model, bool isActivityGame, json::Document& into) {
    json::Allocator& allocator = into.GetAllocator();
    for (const Member& member : kMembers) {
        if (!holds(member.when, isActivityGame)) continue;
        // StringRef keeps only the pointer, which is enough for the literals in kMembers.
        into.AddMember(rapidjson::StringRef(member.key), member.write(model, allocator), allocator);
    }
}

void saved_game::readModel(const json::Value& saved, GameModel& model) {
    for (const Member& member : kMembers) {
        // Passing false loses nothing: the two rows that hang on an activity game have no reader.
        if (member.read && holds(member.when, false)) member.read(json::member(saved, member.key), model);
    }
    // Raises a level of 0 or less, whether saved or the model's own, to 1.
    model.setStageLevel(std::max(model.getStageLevel(), 1));
    if (const json::Value& period = json::member(saved, "nowBestScoreType"); period.IsInt()) {
        reconcileBestScoreType(static_cast<GameBestScoreType>(period.GetInt()), model);
    }
}
