/*
 * Holds what depends on the hall's layout, chiefly the order of the tabs, along with small
 * builders for buttons, holders and labels. Callers ask tabOf for a page's number instead of
 * writing it down, because the start page is tab 0 of four but tab 1 of three.
 */
#include "game/UI/hall/HallParts.h"

#include "common/Kit.h"
#include "game/UI/hall/UI_HallScene.h"

namespace hall {

std::span<const Page> pages() {
    // Static, because the returned span only points at the array.
    static constexpr Page kFour[] = {Page::Start, Page::Challenge, Page::Postcards, Page::Statistics};
    static constexpr Page kThree[] = {Page::Challenge, Page::Start, Page::Statistics};
    if (QHUtilities::IsABTestV3_B()) return kFour;
    return kThree;
}

int tabOf(Page page) {
    const auto all = pages();
    // A page that the hall lacks gives the number of tabs: Postcards is 3 in the three-tab hall,
    // which is no valid tab.
    return static_cast<int>(std::ranges::find(all, page) - all.begin());
}

void setTopMask(bool shown) {
    if (UI_HallScene::instance) UI_HallScene::instance->setTopMaskVisible(shown);
}

void maskTabChange() { QHUtilities::showTransparentMask(QHUtilities::IsABTestV6_B() ? 0.2f : 0.5f); }

Button* makeHitArea(const std::string& picture, Callback tapped) {
    auto* button = Button::create(picture, std::move(tapped));
    // Only the background is hidden, so the button keeps its size and its children stay visible.
    button->getBackground()->setVisible(false);
    return button;
}

Sprite* makeHolder(const std::string& picture) {
    auto* holder = Sprite::create(picture);
    holder->setOpacity(0);
    return holder;
}

Sprite* addRedDot(Node* parent) { return ::addRedDot(parent, false, parent->point(0.9f, 0.9f)); }

Label* makeEmbossedLabel(const std::string& key, float size, Color color, float width, Color emboss) {
    return UIResMgr::creatTTFLabel(key, size, color, std::floor(width), 0, true, {}, Shadow{emboss});
}

void setCaption(Label* label, const std::string& key) {
    label->setText(localized(key));
    label->setKey(key);
}

std::string playModelKey(int model) { return playModelKey(model, QHUtilities::IsTestEasyNewGamePlay()); }

std::string playModelKey(int model, bool easySpecialCards) {
    // "LevelType4" is no play model: it is the chooser's mark for the current one.
    if (model == kPlayModelSpecial) return easySpecialCards ? "LevelType6" : "LevelType5";
    // A model out of range takes the nearest ordinary name.
    return fmt::format("LevelType{}", std::clamp(model, kPlayModelEasy, kPlayModelExpert) + 1);
}

}  // namespace hall
