// The five combo words, and when each is due.
#pragma once

#include <array>

struct ComboTier {
    const char* word;
    const char* voice;
    // Null for the two modest words.
    const char* burst;
    // Half the word's width on screen.
    float margin;
};

inline constexpr std::array<ComboTier, 5> kComboTiers{{
    {"Good", "combo_good.mp3", nullptr, 100},
    {"Awesome", "combo_awesome.mp3", nullptr, 150},
    {"Excellent", "combo_excellent.mp3", "1", 200},
    {"Amazing", "combo_amazing.mp3", "2", 250},
    {"Unbelievable", "combo_unbelievable.mp3", "3", 370},
}};

// The combo counts that earn the five words in turn.
using ComboThresholds = std::array<int, kComboTiers.size()>;
inline constexpr ComboThresholds kEarlyComboThresholds{5, 12, 20, 30, 40}, kComboThresholds{5, 10, 20, 30, 40};

struct ComboChoice {
    const ComboTier* tier = nullptr;
    // The overlay of every hundredth pair, which takes the word's place.
    bool master = false;
};

ComboChoice getComboAnisCFG(int count, const ComboThresholds& thresholds = kComboThresholds);

// Where words are paced by merges: the tier of the word that follows `shown` others, and the merges that it takes.
int pacedComboTier(int shown);
int mergesForPacedCombo(int shown);
