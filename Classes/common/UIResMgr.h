// Makes the pieces that recur on every screen: labels in the language's font, digit labels, dialog frames, avatars.
// A `key` is looked up in the language file; whatever is no key, such as a number, shows as it stands.
#pragma once

#include "Prelude.h"
#include "common/ZBImageLabelSprite.h"

class GradientLabel;

class UIResMgr {
public:
    // The children of a dialog frame.
    static constexpr int kCloseTag = 1, kTitleBarTag = 2, kTitleTag = 3;

    // The usual label: centred in its box, not wrapped (until setWrap), shrunk to fit. 0 is no limit.
    static Label* creatLabel(const std::string& key, float size, Color color, float width = 0, float height = 0);
    // The same with an outline {colour, width} and a shadow {colour, offset}. Not `centred`, it sits at the top.
    static Label* creatTTFLabel(const std::string& key, float size, Color color, float width, float height,
                                bool centred = true, Outline outline = {}, std::optional<Shadow> shadow = {});
    // Centred lines that wrap at `width`; the label is only as wide as its text.
    static Label* creatFontLabel(const std::string& key, float size, float width, Color color, Outline outline = {},
                                 std::optional<Shadow> shadow = {});
    static GradientLabel* createFontGradientLabel(const std::string& key, float size, float width, Color top,
                                                  Color bottom, Outline outline = {},
                                                  std::optional<Shadow> shadow = {});
    // Like creatFontLabel, with no lookup.
    static Label* creatStringLabel(const std::string& text, float size, float width, Color color, Outline outline = {},
                                   std::optional<Shadow> shadow = {});
    static Label* creatWhiteBalckTTFLabel(TextStyle font, const std::string& text, Align align, float width,
                                          Color color);

    // In the system font, which has every script; no lookup.
    static Label* creatSystemLabel(const std::string& text, float size, Color color, Outline outline = {},
                                   std::optional<Shadow> shadow = {});
    static Label* creatLanguageLabel(const std::string& text, float size, Color color);
    static Label* creatSystemWhiteBalckTTFLabel(const std::string& text, float size, Size box, Color color);

    // The language's font, for a Label or RichText of your own.
    static TextStyle languageStyle(float size, Color color, Outline outline = {}, std::optional<Shadow> shadow = {});

    // `pattern` names the digits' pictures, with "%d" for the digit.
    static ZBImageLabelSpriteFormated* creatNumberImageLabel(const char* pattern,
                                                             DigitAlign align = DigitAlign::Centre);
    static ZBImageLabelSpriteFormated* creatLightGreenFontLabel(DigitAlign align = DigitAlign::Centre);  // + %
    static ZBImageLabelSpriteFormated* creatWhiteLFontLabel(DigitAlign align = DigitAlign::Centre);      // + =
    static ZBImageLabelSpriteFormated* creatWhiteMBoldFontLabel(DigitAlign align = DigitAlign::Centre);  // + =

    // A centred frame with a title bar on its top edge. Without `onClose` it has no close button.
    static NineSlice* createDialog(Callback onClose, const std::string& titleKey);
    static NineSlice* createDialogB(Callback onClose, const std::string& titleKey, bool showTitleBar);
    // The older look: the bar inside the frame, and a light title.
    static NineSlice* createDialogA(Callback onClose, const std::string& titleKey);

    // Rays that turn for ever.
    static Sprite* createFXLight();
    // These three are null when their main picture or skeleton is missing.
    static Sprite* createBadge(int level, float scale);
    static Sprite* createHeadSculpture(float scale, int signKind, int signIndex, int frameKind, int frameIndex);
    static Skeleton* createCoinSpine(float scale, bool plain);
};

// A centred frame with a picture hanging from its top edge, if one is named.
NineSlice* createDialogWithNineSlice(const std::string& picture, Callback onClose);
