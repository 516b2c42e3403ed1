// Dates in the player's language.
#pragma once

#include <string>

// "December 26", in the order and with the marks that the language writes it with. January is 1.
std::string localizedMonthAndDay(int month, int day);
