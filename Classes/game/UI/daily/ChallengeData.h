// The entries of the trophy list, and what the description pop-up shows.
#pragma once

#include <string>

struct ChallengeData {
    bool titleRow = false, currentMonth = false;
    int year = 0, month = 0, wonDays = 0, daysInMonth = 0;
};

struct S_DescCollectionData {
    int kind = 0, id = 0, level = 0, year = 0, month = 0;
    std::string text, subText;
};
