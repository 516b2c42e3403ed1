// The remote settings as the game reads them: those of SaS3, with the rating rules on top.
#pragma once

#include "data/SaS3.h"

class SaGameConfig : public SaS3 {
public:
    /// The chance, in percent, that a five-star rating goes on to the store.
    static int GetRate5StarInStoreProb();
    /// The same for a lower rating, which may differ by country.
    static int GetRateInStoreProb();
    /// Whether the rate prompt may show by itself in this country.
    static bool GetAutoShowRate();
};
