// The player's progress in one event, the rewards earned in it, and their saved text.
#pragma once

#include <map>
#include <string>
#include <vector>

using EActivityType = int;
constexpr EActivityType kPostCardEvent = 0;
constexpr EActivityType kMatchEvent = 1;

struct ARewardData {
    int actId = 0;
    // A postcard's number, 0 to 3; for a match, 0 or 1.
    int id = 0;
    int time = 0;
    // A postcard's number again; for a match, the tier of the place.
    int lvl = 0;
    // 1 for the medal of a match's total score, else 0.
    int type = 0;

    int getActId() const { return actId; }
    void setActId(int value) { actId = value; }
    int getId() const { return id; }
    void setId(int value) { id = value; }
    int getTime() const { return time; }
    void setTime(int value) { time = value; }
    int getLvl() const { return lvl; }
    void setLvl(int value) { lvl = value; }
    int getType() const { return type; }
    void setType(int value) { type = value; }

    void load(const std::string& text);
    std::string str() const;
};

struct ActivityData {
    int id = -1;
    std::map<int, ARewardData> rewards;
    // One for each level: 1 once it is won.
    std::vector<int> levelFlags;

    int getId() const { return id; }
    void setId(int value) { id = value; }
    bool isEveryLevelWon() const;

    void load(const std::string& text);
    std::string str() const;
    // Marks a won level, counted from 1. True when it ends a group of seven; every other group earns a postcard.
    bool addAward(int level, EActivityType type);
};

using ActivityRecords = std::map<int, ActivityData>;

ActivityRecords parseActivityRecords(const std::string& text);
std::string formatActivityRecords(const ActivityRecords& records);
