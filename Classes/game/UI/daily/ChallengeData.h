// The records behind the lists of monthly trophies.
#pragma once

#include <string>

// One month of daily challenges, or the title row of a year.
struct ChallengeData {
    bool titleRow = false;
    bool currentMonth = false;
    int year = 0;
    int month = 0;
    int wonDays = 0;
    int daysInMonth = 0;

    bool isComplete() const { return daysInMonth >= 1 && wonDays >= daysInMonth; }
};

// What the collection's detail dialog shows.
struct S_DescCollectionData {
    // One of UI_CollectionDescDialog::Kind; 0 is a trophy.
    int kind = 0;
    // Postcards and medals: the event, and the card's index or the medal's level.
    int id = 0;
    int level = 0;
    // Trophies.
    int year = 0;
    int month = 0;
    std::string text{};
    std::string subText{};
};

inline std::string trophyPicture(int month, bool won = true) {
    return "UI/challenge/jiangbei/" + std::to_string(month) + (won ? "/djiangbei1.png" : "/djiangbei2.png");
}
