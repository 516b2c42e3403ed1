// The pictures, measures and palette that all dialogs share.
#pragma once

#include "Prelude.h"

// Being inline constexpr, each constant here is one object shared by all sources that include the
// header, and no .cpp has to define it.
inline constexpr char UI_RES_DIALOG[] = "UI/common/public_xiaotc.png";
// This name and MID2 hold the same path, so replacing that picture changes frames built with
// either; MID3 has a picture of its own.
inline constexpr char UI_RES_DIALOG_MID[] = "UI/common/public_datc.png";
inline constexpr char UI_RES_DIALOG_MID2[] = "UI/common/public_datc.png";
inline constexpr char UI_RES_DIALOG_MID3[] = "UI/common/public_datc3.png";
inline constexpr char UI_RES_DIALOG_SMALL[] = "UI/common/public_smallNoClose.png";
inline constexpr char UI_RES_DIALOG_INNER_FRAME[] = "UI/common/frame.png";
inline constexpr char UI_RES_DIALOG_INNER_FRAME_1[] = "UI/common/frame3.png";
// This one is frame2.png while its numbered siblings follow frame_white_N.png, so the path cannot
// be built from the number.
inline constexpr char UI_RES_DIALOG_INNER_FRAME_WHITE_0[] = "UI/common/frame2.png";
inline constexpr char UI_RES_DIALOG_INNER_FRAME_WHITE_1[] = "UI/common/frame_white_1.png";
inline constexpr char UI_RES_DIALOG_INNER_FRAME_WHITE_2[] = "UI/common/frame_white_2.png";
inline constexpr char UI_RES_DIALOG_INNER_FRAME_WHITE_3[] = "UI/common/frame_white_3.png";
inline constexpr char UI_RES_DIALOG_INNER_FRAME_WHITE_4[] = "UI/common/frame_white_4.png";
inline constexpr char UI_RES_CLOSE[] = "UI/common/x.png";

inline constexpr char UI_BUTTON_BLUE[] = "UI/common/anniu1.png";
// Three names, PINK, WHITE and HUANG, lead to this one picture; editing the file alters the
// buttons of all three.
inline constexpr char UI_BUTTON_PINK[] = "UI/common/anniu2.png";
inline constexpr char UI_BUTTON_WHITE[] = "UI/common/anniu2.png";
inline constexpr char UI_SETTING_BUTTON_HUANG[] = "UI/common/anniu2.png";
// Shares its picture with UI_SETTING_BUTTON_GREEN, as GREEN_SHORT does with GREEN_SMALL below.
inline constexpr char UI_BUTTON_GREEN[] = "UI/common/anniu3.png";
inline constexpr char UI_SETTING_BUTTON_GREEN[] = "UI/common/anniu3.png";
inline constexpr char UI_BUTTON_BLUE_SMALL[] = "UI/common/anniu4.png";
inline constexpr char UI_BUTTON_GREEN_SHORT[] = "UI/common/anniu5.png";
inline constexpr char UI_BUTTON_GREEN_SMALL[] = "UI/common/anniu5.png";
inline constexpr char UI_BUTTON_YELLOW[] = "UI/common/anniu6.png";

// Marks a button behind which something new is waiting.
inline constexpr char kRedDot[] = "UI/common/yuandian.png";

// createDialogA starts its title at this size and lets it shrink to fit the bar, so there it is an
// upper limit.
inline constexpr float Title_FontSize = 50;
inline constexpr float title_scale = 0.5f;
inline constexpr float UI_TITLE_POSY_DIFF = 0;
// Language fonts draw any glyph on demand; this names that collection.
inline constexpr int glyph = 1;
// Where a caption sits, as a share of its button's height.
inline constexpr float textInbuttonPty_A = 0.55f;
// On a button 100 high this puts the caption at 56, six above the middle and one higher than
// textInbuttonPty_A.
inline constexpr float textInbuttonPty_B = 0.56f;

// From a frame's top-right corner to the centre of its close button, which sits on that corner, clear of the content.
inline constexpr Vec2 UI_POS_CLOSE_DIFF{-34, -30};
// createDialogB reads this copy, while createDialogA and createDialogWithNineSlice read
// UI_POS_CLOSE_DIFF, so the two can be moved apart. On a frame of 600 by 800 the button's centre
// lands at (566, 770).
inline constexpr Vec2 UI_POS_CLOSE_DIFF_B{-34, -30};
inline constexpr Vec2 UI_POS_CLOSE_MID_DIFF{-34, -30};
// Here y is positive, which lifts the centre above the frame's top edge: (550, 850) on a frame of
// 600 by 800.
inline constexpr Vec2 UI_POS_CLOSE_BIG_DIFF{-50, 50};

// An alpha of 220 out of 255 is about 86 percent opaque, so what lies beneath a layer of this
// colour still shows faintly.
inline constexpr Color popLayer_bgcolor{0, 0, 0, 220};
inline constexpr Color Title_outline_color{115, 64, 0, 255};
// Equal to normalFont_color_B1, but a separate constant: changing one leaves the other as it is.
inline constexpr Color title_color_1{131, 71, 48, 255};
inline constexpr Color languageCellTitleTextColor{43, 132, 108, 255};
inline constexpr Color yellowNumTextColor{56, 171, 208, 255};
inline constexpr Color normalFont_color_B{135, 69, 21, 255};
// With no fourth number the alpha is whatever Color supplies by default; the same goes for the
// colours ending in 3B.
inline constexpr Color normalFont_color_B3{185, 128, 113};
inline constexpr Color normalFont_color_B1{131, 71, 48, 255};
inline constexpr Color green_color_1{43, 132, 108, 255};
// Red 40, green 168 and blue 241 show as a light blue, the same components as fillNumber_color_3B.
inline constexpr Color green_color_B2{40, 168, 241, 255};
inline constexpr Color title_color_ShadowColor{0, 146, 114, 211};
inline constexpr Color title_color{255, 251, 186, 255};
inline constexpr Color title_color_r{129, 58, 29, 255};
inline constexpr Color white_color{255, 255, 255, 255};
inline constexpr Color green_color{102, 134, 42, 255};
inline constexpr Color green_color_3B{102, 134, 42};
inline constexpr Color yellow_green_color{165, 255, 86, 255};
inline constexpr Color orange_color{130, 60, 15, 255};
inline constexpr Color orange_color_3B{130, 60, 15};
inline constexpr Color blue_color{60, 134, 230, 255};
inline constexpr Color gray_color{100, 100, 100, 255};
inline constexpr Color gray_color_1{63, 63, 63, 255};
inline constexpr Color yellow_color{255, 224, 45, 255};
inline constexpr Color yellow_color_B{249, 220, 3, 255};
inline constexpr Color pink_color{230, 25, 216, 255};
inline constexpr Color brown_color{109, 49, 0, 255};
inline constexpr Color black_color{0, 0, 0, 255};
inline constexpr Color red_color{218, 47, 1, 255};
inline constexpr Color outline_color_name{121, 63, 36, 255};
// Black at about half strength, so an outline darkens what is behind it instead of covering it.
// createDialogA draws it 2 wide around its title.
inline constexpr Color outline_color{0, 0, 0, 130};
inline constexpr Color outline_color_b{190, 141, 107, 255};
inline constexpr Color outline_color_b1{0, 0, 0, 125};
inline constexpr Color outline_gray_color{0, 0, 0, 180};
inline constexpr Color outline_brown_color{111, 43, 5, 255};
// An alpha of 30 is about 12 percent, a faint shadow next to the outline colours above.
inline constexpr Color shadow_color{0, 0, 0, 30};
inline constexpr Color button_green_color{36, 82, 19, 255};
inline constexpr Color button_blue_color{9, 72, 107, 255};
inline constexpr Color button_disable_color{37, 37, 37, 255};
inline constexpr Color fillNumber_color{34, 120, 241, 255};
inline constexpr Color fillNumber_color_3B{40, 168, 241};
inline constexpr Color coin_num_color{65, 216, 85, 255};
inline constexpr Color dialog_text_color{124, 60, 26, 255};
inline constexpr Color title_text_color{179, 64, 62, 255};
