// What a finished daily challenge leaves in the calendar, the trophy tallies and analytics.
#pragma once

struct ChallengeDate {
    int year, month, day;
};

void recordChallenge(ChallengeDate date, bool won);
