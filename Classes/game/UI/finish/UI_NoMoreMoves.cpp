/*
 * Builds the whole notice in init, a backdrop and one outlined label, with no button or timer of
 * its own.
 */
#include "game/UI/finish/UI_NoMoreMoves.h"

#include "common/Kit.h"

bool UI_NoMoreMoves::init() {
    addModalBackdrop(this);
    add(UIResMgr::creatTTFLabel("no_more_match", 76, {255, 144, 0}, width() - 20, 80, true, {outline_color_b, 2},
                                Shadow{shadow_color, {0, -1}}),
        {.at = centre()});
    QHUtilities::DoPopDialogAnim(this);
    return true;
}
