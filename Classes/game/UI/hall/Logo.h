// The game's animated logo.
#pragma once

#include "Prelude.h"

inline constexpr float kLogoWidth = 470;
// How far the logo reaches below its position.
inline constexpr float kLogoDepth = 110;

inline Skeleton* makeLogo() {
    auto* logo = Skeleton::create("spines/spine_Logo.skel", "spines/spine_Logo.atlas");
    logo->setName("logo");
    logo->loop("idle");
    logo->update(0);
    return logo;
}
