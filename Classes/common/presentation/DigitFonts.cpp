/*
 * Makes the game's digit labels, one function for each set of pictures. A set is a path prefix
 * plus the file ending of each character that is not a digit. The options pass through unchanged,
 * and a character outside the set is skipped when the label is laid out.
 */
#include "common/Presentation.h"

using DigitLabel = Presentation::DigitLabel;

DigitLabel* Presentation::font_combo_Yellow(DigitOptions options) {
    // One character can stand for a whole word: 'C' shows the picture Combo.png.
    return DigitLabel::createFont("plexory/v9/comboNumber/", {{'C', "Combo"}, {'x', "x"}}, options);
}

DigitLabel* Presentation::font_white_L(DigitOptions options) {
    // The text "1.2K" is drawn from whiteL_1, whiteL_dian, whiteL_2 and whiteL_K.
    return DigitLabel::createFont(
        "merge/fonts/whiteL_",
        {{'+', "jia"}, {'-', "jian"}, {'x', "x"}, {'.', "dian"}, {':', "mh"}, {'K', "K"}, {'M', "M"}, {'B', "B"}},
        options);
}

DigitLabel* Presentation::font_fly_score(DigitOptions options) {
    return DigitLabel::createFont("plexory/flyScore/flyScore_", {{'+', "jia"}}, options);
}

// Digits only: a sign or a separator in the text would be logged and left out.
DigitLabel* Presentation::font_gk_number(DigitOptions options) { return DigitLabel::createFont("ui_sz_", {}, options); }

DigitLabel* Presentation::font_promotion_gens_number(DigitOptions options) {
    return DigitLabel::createFont("UI/specialBuy/g_", {{'+', "jia"}}, options);
}

DigitLabel* Presentation::font_promotion_time_number(DigitOptions options) {
    return DigitLabel::createFont("UI/specialBuy/time_", {{':', "space"}, {'.', "dian"}, {'$', "gold"}}, options);
}

DigitLabel* Presentation::font_promotion_num_number(DigitOptions options) {
    return DigitLabel::createFont("UI/iapnewshop/green_num/", {{'$', "s"}, {'.', "dian"}}, options);
}

DigitLabel* Presentation::font_combo_num_number(DigitOptions options) {
    return DigitLabel::createFont("plexory/v1/combo/", {}, options);
}

DigitLabel* Presentation::font_game_gems_number(DigitOptions options) {
    return DigitLabel::createFont("UI/start/sz/", {}, options);
}

DigitLabel* Presentation::font_iap_number(DigitOptions options) {
    return DigitLabel::createFont("UI/iapshop/x", {{'.', ""}, {'$', "$"}}, options);
}

DigitLabel* Presentation::toolReward_number(DigitOptions options) {
    // The prefix holds a folder and the start of the file name, so 7 is UI/num/cm/cm7.png.
    return DigitLabel::createFont("UI/num/cm/cm", {{'+', "jia"}, {'x', "x"}}, options);
}

DigitLabel* Presentation::font_win_number(DigitOptions options) {
    return DigitLabel::createFont("finish/win_", {{'+', "jia"}}, options);
}

DigitLabel* Presentation::font_big_white_number(DigitOptions options) {
    // Endings follow each set's own file names: '+' is "j" here but "jia" in other sets, so they
    // cannot be copied across.
    return DigitLabel::createFont("UI/common/xg/xg_", {{'+', "j"}, {'x', "x"}}, options);
}

DigitLabel* Presentation::font_finish_Lwhite_number(DigitOptions options) {
    return DigitLabel::createFont("UI/font/white_L", {{'+', "j"}, {'=', "d"}}, options);
}

DigitLabel* Presentation::button_green_number(DigitOptions options) {
    return DigitLabel::createFont("UI/font/green_", {{'x', "x"}, {'%', "fenhao"}, {'-', "jian"}}, options);
}

// These pictures are numbered from 1.
DigitLabel* Presentation::font_coins_number(DigitOptions options) {
    // createFont would pair digit d with picture d, so this label starts without pictures and gets
    // them one by one. They must be mapped before the first text.
    auto* label = DigitLabel::create(options);
    for (int digit = 0; digit <= 9; ++digit) {
        // '0' takes ui_gold_1.png and '9' takes ui_gold_10.png.
        label->mapTextWithImageName(static_cast<char>('0' + digit), fmt::format("ui_gold_{}.png", digit + 1));
    }
    return label;
}
