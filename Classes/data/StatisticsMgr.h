// Records by calendar date, kept in "statisticsdata.json": above all, which daily challenges were won.
// A month or day of 0 addresses the whole year or month. What was never written reads as 0 or false.
#pragma once

#include <string>

class StatisticsMgr {
public:
    static StatisticsMgr* getInstance();

    /// Loads the file, once.
    static void initData();
    static void saveData();
    static void cleanData();

    /// The JSON pointer of a date: "/2024/5/12", "/2024/5" or "/2024".
    static std::string getFormatString(int year, int month, int day);
    static long localDateToUtcTime(long time, int hour, int minute, int second);

    // The daily challenge. A date counts once, however often it is won.
    static void setChallengeData(int year, int month, int day, bool save);
    static int getChallengeCount(int year, int month);
    static bool getIsChallenge(int year, int month, int day);
    static bool getSameDayChallenge(int year, int month, int day);
    static void setIsGetTrophy(int year, int month, int day, int value);
    static int getIsGetTrophy(int year, int month, int day);

    // Scores, as whole numbers or ("New") with fractions.
    static void setStatisticsData(int score);
    static void setStatisticsData(int year, int month, int day, float score, bool save);
    static void setStatisticsDataNew(float score);
    static void setStatisticsDataNew(int year, int month, int day, float score, bool save);
    static int getTimesNum(int year, int month, int day);
    static int getTotalScore(int year, int month, int day);
    static int getMaxScore(int year, int month, int day);
    static float getTotalScoreNew(int year, int month, int day);
    static float getMaxScoreNew(int year, int month, int day);

    // Activity weeks, numbered from 1, which all start on the weekday of the first.
    static void setActivityStart(double now);
    static double getLastActivityStartTime();
    static int getActivityAllCount();
    /// The week that is running now, or 0.
    static int getActivityCount();
    static double getActivityEndTime(int week);
    static int getActivityId(int week);
    static int getActivityLevel(int week);
    static void setActivityLevel(int week, int level);
    static bool getIsShowStartTips(int week);
    static bool getIsShowMiddleTips(int week);
    static bool getIsShowEndTips(int week);
    static void setIsShowStartTips(int week);
    static void setIsShowMiddleTips(int week);
    static void setIsShowEndTips(int week);

private:
    static void setDocumentData(const std::string& period, int score);
    static void setDocumentDataNew(const std::string& period, float score);
};
