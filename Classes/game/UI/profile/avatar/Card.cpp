/*
 * Builds the avatar dialog and the card at its top, which shows the worn picture and frame, a name
 * field and an experience bar. The shelves are filled with the equipped items first, because the
 * card and the list both take their pictures and marks from them. The background comes next, since
 * card, tabs and list are added to the m_inner it creates. While open, the dialog listens for coin
 * changes, which refresh a shown balance, and for a request to replace itself with a fresh dialog.
 */
#include "game/UI/profile/NameField.h"
#include "game/UI/profile/UI_HeadSculptureDialog.h"

using namespace profile_ui;

namespace {

constexpr int kHelpZ = 100;

}  // namespace

UI_HeadSculptureDialog::~UI_HeadSculptureDialog() {
    // A newer dialog may have registered itself before this one is destroyed, and its pointer must
    // survive.
    if (instance == this) instance = nullptr;
}

bool UI_HeadSculptureDialog::init() {
    for (const HeadKind kind : {HeadKind::Sign, HeadKind::Frame}) {
        shelf(kind).focused = shelf(kind).equipped = HeadItem::equipped(kind);
    }
    initBg();
    initTopUI();
    QHUtilities::DoPopDialogAnim(this);
    initMenue();
    observe("NOTIFICATION_COINS_NUM_CHANGE", [this] { onNoticeRefreshcoins(); });
    observe("EVENT_SHOW_PAUSEDIALOG", [this] { recreateDialog(); });
    return true;
}

void UI_HeadSculptureDialog::initBg() {
    addFrame({.title = "badge_chenlie"});
    m_inner = m_frame->add(Sprite::create("UI/head/innerBg.png"), {.at = m_frame->centre(), .z = 3});
    // Where the price of a locked avatar shows; it covers this until the player picks a free one.
    m_inner->add(UIResMgr::creatLabel("avatar_choose_tip", 30, kLightBrown, m_inner->width() * 0.8f),
                 {.at = Vec2{m_inner->width() / 2, 64}, .name = "chooseTip"});
}

void UI_HeadSculptureDialog::initTopUI() {
    auto* card = m_inner->add(Sprite::create("UI/head/nameDibanTouch.png"), {.at = m_inner->point(0.5f, 0.82f)});
    card->add(NameField::create(), {.at = card->point(0.58f, 0.65f) + Vec2{15, 0}});
    Shelf &sign = shelf(HeadKind::Sign), &frame = shelf(HeadKind::Frame);
    sign.onCard = card->add(Sprite::create(sign.equipped.picture()),
                            {.at = card->point(0.1f, 0.5f), .anchor = anchor::kLeft, .name = "worn"});
    // The frame is a child of the worn picture, so the picture has to exist first and the frame
    // moves along with it.
    frame.onCard =
        sign.onCard->add(Sprite::create(frame.equipped.picture()), {.at = sign.onCard->centre() - Vec2{0, 2}});

    auto* track = card->add(makeExperienceBar(), {.at = card->point(0.59f, 0.36f) + Vec2{10, 0}});
    auto* help = track->add(Button::create("UI/head/tishi.png"), {.at = track->point(1, 0.5f)});
    help->onTap([this, help] { toGuideMenuItem(help); });
}

void UI_HeadSculptureDialog::toGuideMenuItem(Node* helpButton) {
    playButtonSound();
    // Created with an empty callback because the real one needs the pointer to the cover itself.
    // Removing the cover also takes away the tip, which is its child.
    auto* cover = add(MenuItem::create(Callback{}), {.z = kHelpZ, .anchor = anchor::kBottomLeft});
    cover->setContentSize(getContentSize());
    cover->setZoomOnTouch(false);
    cover->onTap([cover] { cover->removeFromParent(); });

    auto* tip = cover->add(Sprite::create("UI/head/tishi_di.png"), {.at = helpButton->worldPosition() - Vec2{80, 120}});
    // Two boxes of this height fit one above the other.
    const Size box{tip->width() * 0.8f, tip->height() * 0.26f};
    // The centres lie 0.26 of the tip's height apart, exactly one box: the upper covers 0.45 to
    // 0.71, the lower 0.19 to 0.45.
    for (const auto& [key, height] : {std::pair{"expTips1", 0.58f}, {"expTips2", 0.32f}}) {
        tip->add(makeParagraph(key, 28, {255, 232, 205, 255}, box, Align::Left), {.at = tip->point(0.5f, height)});
    }
}

void UI_HeadSculptureDialog::toCloseMenuItem() {
    m_closeButton->setEnabled(false);
    playCloseSound();
    // Listeners receive this dialog as a pointer, so they are told before it leaves its parent,
    // which may destroy it.
    ExitFinishCall();
    removeFromParent();
    Notifications::post("EVENT_PROFILE_CLOSE");
}

void UI_HeadSculptureDialog::ExitFinishCall() { Notifications::post<Node*>("EVENT_HEADSCULPTURECLOSE", this); }

void UI_HeadSculptureDialog::recreateDialog() {
    // The successor starts again from init, so focus on a locked item is not carried over.
    removeFromParent();
    showOverScene(create());
}
