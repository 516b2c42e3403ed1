/*
 * Builds the backdrop, frame, texts and buttons that dialogs are assembled from. makeDialogFrame
 * joins several of them: a stretched picture, a title and, if a callback is given, a close button.
 * Parts get fixed child names, so that a dialog can find or remove them later.
 */
#include "common/DialogParts.h"

#include "common/Presentation.h"
#include "common/QHPopLayer.h"
#include "common/UIResMgr.h"
#include "data/GameConstants.h"

namespace {

// From a frame's top edge to the middle of its title band.
constexpr float kTitleDepth = 49;

// Each side is chosen by itself: {0, 720} keeps the picture's width and sets the height to 720.
NineSlice* stretched(const std::string& picture, Size size) {
    auto* slice = NineSlice::create(picture);
    slice->setContentSize(
        {size.width > 0 ? size.width : slice->width(), size.height > 0 ? size.height : slice->height()});
    return slice;
}

}  // namespace

ColorLayer* addModalBackdrop(Node* dialog, int opacity, bool fadeIn) {
    auto* shade = Presentation::AddSemiBlackBg(dialog, fadeIn, static_cast<float>(opacity));
    // Added after the shade and before the dialog's content, so that the content lies above the
    // blocker and still gets its touches.
    dialog->add(QHUI::QHPopLayer::createBlocker(), {.name = "popLayer"});
    return shade;
}

NineSlice* makeDialogFrame(const FrameLook& look) {
    auto* frame = stretched(look.picture, look.size);
    frame->setPosition(kSizeDevice.centre());
    if (!look.title.empty()) {
        // The title may take 70% of the frame's width: 420 in a frame 600 wide.
        frame->add(makeTitle(look.title, frame->width() * 0.7f), {.at = titlePlace(frame), .z = 2, .name = "title"});
    }
    if (look.onClose) frame->add(makeCloseButton(look.onClose), {.at = frame->topRight() + UI_POS_CLOSE_DIFF, .z = 2});
    return frame;
}

// In a frame 700 high, the title's middle is at a height of 651.
Vec2 titlePlace(const Node* frame) { return frame->point(0.5f, 1) - Vec2{0, kTitleDepth}; }

Label* makeTitle(const std::string& key, float width) {
    return UIResMgr::creatLabel(key, Title_FontSize, title_color_1, width);
}

Label* makeParagraph(const std::string& key, float size, Color color, Size box, Align align) {
    auto* label = UIResMgr::creatLabel(key, size, color, box.width, box.height);
    label->setWrap(true);
    label->setAlignment(align);
    return label;
}

Button* makeCloseButton(Callback tapped) {
    auto* button = Button::create(UI_RES_CLOSE, std::move(tapped));
    // UI_AdBreakReward removes the button by this name.
    button->setName("close");
    return button;
}

Label* addCaption(Node* button, const std::string& key, const ButtonLook& look) {
    // With the default share of 0.8, a button 300 wide leaves 240 for its caption.
    auto* caption = UIResMgr::creatTTFLabel(key, look.fontSize, look.color, button->width() * look.captionShare, 0,
                                            true, look.outline, look.shadow);
    return button->add(caption, {.at = button->point(0.5f, textInbuttonPty_A), .name = "caption"});
}

void shrinkAlike(std::span<Label* const> captions) {
    float scale = 1;
    // Finds the strongest shrink. With scales of 1, 0.8 and 0.9, every caption's font size is
    // multiplied by 0.8, so 44 becomes 35.2. An empty row, or one where no caption shrank, is left
    // alone.
    for (const Label* caption : captions) scale = std::min(scale, caption->getShrinkScale());
    if (scale == 1) return;
    for (Label* caption : captions) caption->setFontSize(caption->getFontSize() * scale);
}

Button* makeButton(const std::string& key, Callback tapped, const ButtonLook& look) {
    auto* button = Button::create(stretched(look.picture, look.size), std::move(tapped));
    addCaption(button, key, look);
    return button;
}

Sprite* addRedDot(Node* parent, bool shown, std::optional<Vec2> at) {
    auto* dot = Sprite::create(kRedDot);
    dot->setVisible(shown);
    return parent->add(dot, {.at = at.value_or(parent->topRight() - Vec2{10, 10}), .z = 1, .name = "redDot"});
}

void playButtonSound() { Presentation::playEffect("sound/button.mp3"); }

void playCloseSound() { Presentation::playEffect("sound/close_button.mp3"); }

Action playSound(std::string path) {
    // The path is moved into the step, which may run long after this function has returned.
    return call([path = std::move(path)] { Presentation::playEffect(path); });
}
