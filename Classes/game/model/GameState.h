// The properties of the game in progress that every new game starts afresh, each with the value it starts from.
#pragma once

#include "Prelude.h"
#include "game/model/GameTypes.h"

// Declares the member m_Name, with an optional first value, and getName().
#define GAME_READ_ONLY(Type, Name, ...)         \
public:                                         \
    Type get##Name() const { return m_##Name; } \
                                                \
protected:                                      \
    Type m_##Name { __VA_ARGS__ }

// The same, and setName().
#define GAME_PROPERTY(Type, Name, ...)                          \
public:                                                         \
    void set##Name(Type value) { m_##Name = std::move(value); } \
    GAME_READ_ONLY(Type, Name, __VA_ARGS__)

class GameState {
    // What is being played
    GAME_READ_ONLY(bool, ShouldGuide);
    GAME_PROPERTY(int, GuideIndex);
    GAME_PROPERTY(int, GuideStep);
    GAME_PROPERTY(int, GamePlayModel);
    GAME_PROPERTY(int, PlayRound);  // games finished before this one
    GAME_PROPERTY(std::string, GameStartType);
    GAME_PROPERTY(GameCollectType, CollectType);
    GAME_PROPERTY(std::string, GameCollectTypeStr);
    GAME_PROPERTY(int, GameDiffLevel);

    // Daily challenge
    GAME_READ_ONLY(bool, IsChallenge);
    GAME_READ_ONLY(int, ChallengeYear);
    GAME_READ_ONLY(int, ChallengeMonth);
    GAME_READ_ONLY(int, ChallengeDay);
    GAME_READ_ONLY(int, ChallengeTarget);
    GAME_PROPERTY(int, CollectedChallenge);

    // Events
    GAME_PROPERTY(bool, IsActivityMode);
    GAME_PROPERTY(int, ActivityId);
    GAME_PROPERTY(int, ActivityLevelId);  // 0 in a match game
    GAME_PROPERTY(bool, IsGetActReward);
    GAME_PROPERTY(bool, IsLastStageReborn);
    GAME_PROPERTY(int, CollectActResNum);
    GAME_PROPERTY(int, CollectActResId);
    GAME_PROPERTY(Vec2, CollectIconPt);

    // Progress
    GAME_PROPERTY(bool, IsGameStart);
    GAME_PROPERTY(bool, IsOperateStart);
    GAME_PROPERTY(bool, IsGameOver);
    GAME_PROPERTY(bool, IsGameWin);
    GAME_PROPERTY(float, PlayTime);
    GAME_PROPERTY(float, Score);
    GAME_PROPERTY(int, StageLevel, 1);
    GAME_PROPERTY(int, OperateTimes);  // merges made in this game
    GAME_PROPERTY(int, MergeCount);    // cards removed from this board
    GAME_PROPERTY(int, CreateCubeCount);
    GAME_PROPERTY(int, LeftNumberNum);  // cards left when the game was over
    GAME_PROPERTY(bool, IsBreakMaxStageLevel);
    GAME_PROPERTY(int, LastMaxStageLevel);  // the best stage when this game began

    // The board
    GAME_PROPERTY(int, InitTableId);
    GAME_PROPERTY(int, MapRowCfg, -1);  // -1 until decided
    GAME_PROPERTY(int, MapColCfg, -1);

    // Best scores
    GAME_PROPERTY(bool, BreakHistoryBest);
    GAME_PROPERTY(bool, BreakDailyBest);
    GAME_PROPERTY(float, LastHistoryBestScore);
    GAME_PROPERTY(float, LastDailyBestScore);
    GAME_PROPERTY(GameBestScoreType, NowBestScoreType, GameBestScoreType::AllTime);  // the next best to beat
    GAME_PROPERTY(GameBestScoreType, BreakBestScoreType, GameBestScoreType::None);   // the last one announced
    GAME_PROPERTY(GameBestScoreType, StageLimBreakType, GameBestScoreType::None);    // the next one to announce
    GAME_PROPERTY(bool, IsBreakBestScore);                                           // beaten and not yet announced

    // Input lock and pauses
    GAME_PROPERTY(int, BreakTouchCount);
    GAME_PROPERTY(double, BreakTouchTimer);
    GAME_PROPERTY(int64_t, TouchBeginTime);
    GAME_PROPERTY(int64_t, LastMergeTime);    // milliseconds since the epoch
    GAME_PROPERTY(int64_t, LastOpraterTime);  // seconds since the epoch
    GAME_PROPERTY(int, StayTimes);
    GAME_PROPERTY(int, TapTimes);

    // Props and revives
    GAME_PROPERTY(int, LeftAddCnt, 5);
    GAME_PROPERTY(int, UseAddCnt);
    GAME_PROPERTY(int, InitUseAddBtnTimes);
    GAME_PROPERTY(int, UseTipsCnt);
    GAME_PROPERTY(int, BuyChangeCnt);
    GAME_PROPERTY(int, BuyPropTipsVideo);
    GAME_PROPERTY(int, BuyPropTipsCoin);
    GAME_PROPERTY(bool, IsTiping);
    GAME_PROPERTY(float, RemindTimer);
    GAME_PROPERTY(float, RemindCD);
    GAME_PROPERTY(int, OpTipErrorTimes);
    GAME_PROPERTY(int, OpTipRightTimes);
    GAME_PROPERTY(bool, IsHammerSelecting);
    GAME_PROPERTY(int, ResueCnt);
    GAME_PROPERTY(int, BuyRebornFree);
    GAME_PROPERTY(int, BuyRebornVideo);
    GAME_PROPERTY(int, BuyRebornCoin);
    GAME_PROPERTY(int, Reborn_type);  // 1 free, 2 video, 3 coins

    // Prizes
    GAME_PROPERTY(int, StarStatus);
    GAME_READ_ONLY(int, StarRound);
    GAME_PROPERTY(int, BoxStatus);
    GAME_PROPERTY(int, PrizeShowRound, -1);  // the merge at which the prize box is offered

    // Combos and praise
    GAME_PROPERTY(int, ComboValue);
    GAME_PROPERTY(int, Combo_num);
    GAME_PROPERTY(int, Combo_max);
    GAME_PROPERTY(int, Combo_total);
    GAME_PROPERTY(int, Combo_master_times);
    GAME_PROPERTY(int, ShowComboTimes);
    GAME_PROPERTY(int, NewComboShowCd);
    GAME_PROPERTY(int, Inspiretips1_num);
    GAME_PROPERTY(int, Inspiretips2_num);
    GAME_PROPERTY(int, Inspiretips3_num);
    GAME_PROPERTY(int, Inspiretips4_num);
    GAME_PROPERTY(int, Inspiretips5_num);
    GAME_PROPERTY(int, TestSoundIndex);

    // The game's counters as they stood when this round began
    GAME_PROPERTY(int, RoundStartUseTipCnt);
    GAME_PROPERTY(int, RoundOperatorTimes);
    GAME_PROPERTY(float, RoundCostTime);
    GAME_PROPERTY(int, RoundRebornTimes);
    GAME_PROPERTY(int, RoundStayTimes);

    // Counted afresh in each round
    GAME_PROPERTY(int, RoundMatchError);
    GAME_PROPERTY(int, RoundPathError);
    GAME_PROPERTY(int, RoundUseTips);
    GAME_PROPERTY(int, RoundLeftCubeNum);
    GAME_PROPERTY(int, RoundClickTimes);
    GAME_PROPERTY(int, RoundMoveTimes);
    GAME_PROPERTY(int, Error_move_times);
    GAME_PROPERTY(bool, IsStartUseAdd);
    GAME_PROPERTY(int, RoundMergeDebuffTimes);
    GAME_PROPERTY(int, RoundDebuffTipsTimes);
    GAME_PROPERTY(int, Inspiretips1_cnt);
    GAME_PROPERTY(int, Inspiretips2_cnt);
    GAME_PROPERTY(int, Inspiretips3_cnt);
    GAME_PROPERTY(int, Inspiretips4_cnt);
    GAME_PROPERTY(int, Inspiretips5_cnt);

    // Special cards and automatic merges
    GAME_PROPERTY(bool, IsNewSpecialGamePlay);
    GAME_PROPERTY(bool, IsEasyNewGamePlayModel);
    GAME_PROPERTY(int, FireworkNumber);
    GAME_PROPERTY(bool, IsGameAutoMerge);
    GAME_PROPERTY(int, NextAutoMergeIndex, -1);
    GAME_PROPERTY(int, NextAutoSpecialCardStage);
};
