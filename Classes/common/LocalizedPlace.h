// Places in a ranking, written as ordinals in the player's language.
#pragma once

#include <string>

// "1st", "2nd", "11th", "21st" in English; "1er" and "2e" in French; "1位" in Japanese. The first place is 1.
std::string localizedPlace(int place);
