// A face's id is its suit, from 1 to 6, followed by its place in that suit.
#pragma once

#include <array>

constexpr bool isTileFace(int face) {
    constexpr std::array kFacesInSuit{0, 9, 9, 9, 7, 4, 4};
    return face > 10 && face < 70 && face % 10 >= 1 && face % 10 <= kFacesInSuit[face / 10];
}
