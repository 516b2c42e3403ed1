/*
 * Builds labels, digit labels, dialog frames and small decorated sprites, and hands each back for
 * the caller to place. The text helpers differ in whether the text passes through the language
 * lookup, which font it gets, and whether it wraps or shrinks; those with a lookup meet in
 * localizedLabel. The dialog builders start from centredFrame, and those with a title then hang
 * the bar and the title on it under fixed tags, so that callers can find the parts again. Nothing
 * is remembered here between calls.
 */
#include "common/UIResMgr.h"

#include "common/DialogParts.h"
#include "common/GradientLabel.h"
#include "common/LocalizedMgr.h"
#include "data/GameConstants.h"
#include "game/events/CollectActDataManager.h"
#include "rules/QHUtilities.h"

namespace {

// The system-font helpers name this face directly instead of asking LocalizedMgr, so the
// language's own font plays no part in them.
constexpr char kSystemFont[] = "Helvetica-Bold";
constexpr char kTitleBar[] = "UI/common/biaotikuang.png";

// The label type is a parameter so that plain and gradient labels go through the same lookup and
// key handling.
template <class T = Label>
T* localizedLabel(const std::string& key, const TextStyle& style, const TextBox& box) {
    std::string text = LocalizedMgr::getLocalizedString(key);
    // A lookup that gives back its input counts as no key: "250" returns "250" and stays plain
    // text. The comparison has to come before the text is moved into the label.
    const bool isKey = text != key;
    T* label = make<T>(std::move(text), style, box);
    if (isKey) label->setKey(key);
    return label;
}

TextBox centredLines(float width) { return {.maxLineWidth = width, .align = Align::Centre}; }

NineSlice* centredFrame(Callback onClose, Vec2 closeOffset, int closeZ) {
    auto* frame = NineSlice::create(UI_RES_DIALOG);
    frame->setPosition(kSizeDevice.centre());
    // Without a callback no child carries kCloseTag, so a search for that tag must allow for
    // finding none.
    if (onClose) {
        frame->add(makeCloseButton(std::move(onClose)),
                   {.at = frame->topRight() + closeOffset, .z = closeZ, .tag = UIResMgr::kCloseTag});
    }
    return frame;
}

// Asks the texture cache first, so that a missing picture yields null, which callers can test,
// instead of a sprite.
Sprite* spriteOrNull(const std::string& picture) {
    return TextureCache::get(picture) ? Sprite::create(picture) : nullptr;
}

}  // namespace

TextStyle UIResMgr::languageStyle(float size, Color color, Outline outline, std::optional<Shadow> shadow) {
    return {.font = LocalizedMgr::getFont(), .size = size, .color = color, .outline = outline, .shadow = shadow};
}

Label* UIResMgr::creatLabel(const std::string& key, float size, Color color, float width, float height) {
    return creatTTFLabel(key, size, color, width, height);
}

Label* UIResMgr::creatTTFLabel(const std::string& key, float size, Color color, float width, float height, bool centred,
                               Outline outline, std::optional<Shadow> shadow) {
    // The text stays on one line and is made smaller when it is too wide: at width 200, text that
    // measures 300 ends up at about two thirds of its size.
    return localizedLabel(key, languageStyle(size, color, outline, shadow),
                          {.size = {width, height},
                           .align = Align::Centre,
                           .verticalAlign = centred ? VerticalAlign::Centre : VerticalAlign::Top,
                           .wrap = false,
                           .shrink = true});
}

Label* UIResMgr::creatFontLabel(const std::string& key, float size, float width, Color color, Outline outline,
                                std::optional<Shadow> shadow) {
    return localizedLabel(key, languageStyle(size, color, outline, shadow), centredLines(width));
}

GradientLabel* UIResMgr::createFontGradientLabel(const std::string& key, float size, float width, Color top,
                                                 Color bottom, Outline outline, std::optional<Shadow> shadow) {
    auto* label = localizedLabel<GradientLabel>(key, languageStyle(size, top, outline, shadow), centredLines(width));
    // The style already carries the top colour. When both colours are equal the gradient stays off
    // and the label is drawn in that one colour.
    label->enableEndColor(bottom != top, bottom);
    return label;
}

Label* UIResMgr::creatStringLabel(const std::string& text, float size, float width, Color color, Outline outline,
                                  std::optional<Shadow> shadow) {
    return Label::create(text, languageStyle(size, color, outline, shadow), centredLines(width));
}

Label* UIResMgr::creatWhiteBalckTTFLabel(TextStyle font, const std::string& text, Align align, float width,
                                         Color color) {
    // The style was passed by value, so this overrides the colour in the copy and leaves the
    // caller's style alone. Whatever colour the caller had put in it is ignored.
    font.color = color;
    return Label::create(text, std::move(font), {.maxLineWidth = width, .align = align});
}

Label* UIResMgr::creatSystemLabel(const std::string& text, float size, Color color, Outline outline,
                                  std::optional<Shadow> shadow) {
    return Label::create(text,
                         {.font = kSystemFont, .size = size, .color = color, .outline = outline, .shadow = shadow});
}

Label* UIResMgr::creatLanguageLabel(const std::string& text, float size, Color color) {
    return creatSystemLabel(text, size, color);
}

Label* UIResMgr::creatSystemWhiteBalckTTFLabel(const std::string& text, float size, Size box, Color color) {
    return Label::create(text, {.font = kSystemFont, .size = size, .color = color},
                         {.size = box, .align = Align::Centre, .verticalAlign = VerticalAlign::Centre});
}

ZBImageLabelSpriteFormated* UIResMgr::creatNumberImageLabel(const char* pattern, DigitAlign align) {
    auto* label = ZBImageLabelSpriteFormated::create({align});
    // A null pattern ends the loop at once and gives a label with no digits mapped.
    for (char digit = '0'; pattern && digit <= '9'; ++digit) {
        std::string picture = pattern;
        // Swaps the two characters "%d" for one digit, so "n_%d.png" becomes "n_7.png" for '7'.
        // Only the first "%d" is replaced and no other format code is understood; without one, all
        // ten digits share a single picture.
        if (const size_t slot = picture.find("%d"); slot != std::string::npos) picture.replace(slot, 2, 1, digit);
        label->mapTextWithImageName(digit, picture);
    }
    return label;
}

ZBImageLabelSpriteFormated* UIResMgr::creatLightGreenFontLabel(DigitAlign align) {
    // Each ending is appended to the prefix, so '+' is drawn from UI/font/green1_jia.png.
    return ZBImageLabelSpriteFormated::createFont("UI/font/green1_", {{'+', "jia"}, {'%', "fenhao"}}, {align});
}

ZBImageLabelSpriteFormated* UIResMgr::creatWhiteLFontLabel(DigitAlign align) {
    return Presentation::font_finish_Lwhite_number({align});
}

ZBImageLabelSpriteFormated* UIResMgr::creatWhiteMBoldFontLabel(DigitAlign align) {
    return ZBImageLabelSpriteFormated::createFont("UI/font/white_M", {{'+', "j"}, {'=', "d"}}, {align});
}

NineSlice* UIResMgr::createDialog(Callback onClose, const std::string& titleKey) {
    return createDialogB(std::move(onClose), titleKey, true);
}

NineSlice* UIResMgr::createDialogB(Callback onClose, const std::string& titleKey, bool showTitleBar) {
    auto* frame = centredFrame(std::move(onClose), UI_POS_CLOSE_DIFF_B, 2);
    auto* bar = frame->add(Sprite::create(kTitleBar), {.at = frame->point(0.5f, 1), .z = 1, .tag = kTitleBarTag});
    // The bar is made even when it is not to be seen, because the title takes its width and
    // position from it. The title is a child of the frame, not of the bar, and so stays visible.
    bar->setVisible(showTitleBar);
    // The title may fill 82 percent of the bar, cut to a whole number: a bar 505 wide leaves it
    // 414.
    frame->add(makeTitle(titleKey, std::trunc(bar->width() * 0.82f)),
               {.at = bar->getPosition() + Vec2{0, 4}, .z = 2, .tag = kTitleTag});
    return frame;
}

NineSlice* UIResMgr::createDialogA(Callback onClose, const std::string& titleKey) {
    auto* frame = centredFrame(std::move(onClose), UI_POS_CLOSE_DIFF, 2);
    // The bar and the title share this point, 90 below the frame's top edge.
    const Vec2 at = frame->point(0.5f, 1) - Vec2{0, 90};
    auto* bar = frame->add(Sprite::create(kTitleBar), {.at = at, .z = 1, .tag = kTitleBarTag});
    frame->add(creatTTFLabel(titleKey, Title_FontSize, title_color, bar->width() * 0.64f, 0, true, {outline_color, 2}),
               {.at = at, .z = 1, .tag = kTitleTag});
    return frame;
}

NineSlice* createDialogWithNineSlice(const std::string& picture, Callback onClose) {
    auto* frame = centredFrame(std::move(onClose), UI_POS_CLOSE_DIFF, 1);
    // The top anchor sits on the frame's top edge, so the picture extends downwards from there. An
    // empty name leaves the bare frame.
    if (!picture.empty()) frame->add(Sprite::create(picture), {.at = frame->point(0.5f, 1), .anchor = anchor::kTop});
    return frame;
}

Sprite* UIResMgr::createFXLight() {
    auto* light = Sprite::create("UI/common/guang.png");
    // Sixty degrees a second makes a full turn every six seconds. The rotation is attached here,
    // so callers need not start it.
    light->run(forever(rotateBy(1, 60)));
    return light;
}

// Levels count from 1. The base picture cycles through 1 to 40, and the picture on top moves on by
// one, from 41, after each full cycle: level 40 uses 40 and 41, level 41 uses 1 and 42, level 85
// uses 5 and 43.
Sprite* UIResMgr::createBadge(int level, float scale) {
    constexpr int kBases = 40;
    const auto piece = [](int number) { return spriteOrNull(fmt::format("UI/badge/{}.png", number)); };
    auto* base = piece((level - 1) % kBases + 1);
    if (!base) return nullptr;
    base->setScale(scale);
    base->add(piece((level - 1) / kBases + kBases + 1), {.at = base->centre(), .tag = 10});
    return base;
}

Sprite* UIResMgr::createHeadSculpture(float scale, int signKind, int signIndex, int frameKind, int frameIndex) {
    auto* sign = spriteOrNull(fmt::format("UI/head/sign/{0}/{1}.png", signKind, signIndex));
    if (!sign) return nullptr;
    // Scaling the sign also scales the frame, which becomes its child; the one-unit drop below is
    // measured in the sign's unscaled space.
    sign->setScale(scale);
    auto* frame = sign->add(spriteOrNull(fmt::format("UI/head/frame/{0}/{1}.png", frameKind, frameIndex)),
                            {.at = sign->centre() - Vec2{0, 1}});
    if (QHUtilities::IsABTestV15_C()) {
        QHUtilities::refreshFrameRankSp(frame, frameKind, frameIndex,
                                        CollectActDataManager::getInstance()->getCollectAct1stCount());
    }
    return sign;
}

Skeleton* UIResMgr::createCoinSpine(float scale, bool plain) {
    const auto data = Skeleton::load("spines/jinbi.json", "spines/jinbi.atlas");
    if (!data) return nullptr;
    auto* coin = Skeleton::create(data, scale);
    coin->play("daiji");
    // Track 1 plays on top of the idle motion on track 0, so both run together. On track 0 it
    // would replace that motion.
    if (!plain) coin->setAnimation(1, "shanguang", true);
    // Applies the first pose now, so the coin is not drawn in its setup pose before the first
    // regular update.
    coin->update(0);
    return coin;
}
