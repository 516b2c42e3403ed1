#include "game/UI/profile/UI_HeadSculptureDialog.h"

using namespace profile_ui;

namespace {

constexpr int kHelpZ = 100;

}  // namespace

UI_HeadSculptureDialog::~UI_HeadSculptureDialog() {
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
    observe("NOTIFICATION_APP_ENTER_BACKGROUND", [this] { onNoticeAppInBackGround(); });
    observe("EVENT_SHOW_PAUSEDIALOG", [this] { recreateDialog(); });
    return true;
}

void UI_HeadSculptureDialog::initBg() {
    addFrame({.title = "badge_chenlie"});
    m_inner = m_frame->add(Sprite::create("UI/head/innerBg.png"), {.at = m_frame->centre()});
}

void UI_HeadSculptureDialog::initTopUI() {
    auto* card = m_inner->add(Sprite::create("UI/head/nameDibanTouch.png"), {.at = m_inner->point(0.5f, 0.82f)});
    addName(card);
    Shelf &sign = shelf(HeadKind::Sign), &frame = shelf(HeadKind::Frame);
    sign.onCard = card->add(Sprite::create(sign.equipped.picture()),
                            {.at = card->point(0.1f, 0.5f), .anchor = anchor::kLeft, .name = "worn"});
    frame.onCard =
        sign.onCard->add(Sprite::create(frame.equipped.picture()), {.at = sign.onCard->centre() - Vec2{0, 2}});
    addExperience(card);
}

void UI_HeadSculptureDialog::addExperience(Node* card) {
    const int experience = player().getExperUpdateNum(), need = QHUtilities::getUpgradeNeedEx(-1);
    auto* track = card->add(Sprite::create("UI/head/jindutiao.png"), {.at = card->point(0.59f, 0.36f) + Vec2{10, 0}});
    auto* bar = track->add(ProgressBar::create("UI/head/jindutiao1.png"), {.at = track->centre()});
    bar->setPercentage(100.0f * experience / std::max(need, 1));
    track->add(UIResMgr::creatStringLabel(fmt::format("XP  {0}/{1}", experience, need), 28, 0, white_color,
                                          {{119, 47, 7, 255}, 2}),
               {.at = track->point(0.2f, 0.55f) - Vec2{0, 2}, .anchor = anchor::kLeft});

    auto* badge = track->add(Sprite::create("UI/head/exp.png"), {.at = track->point(0, 0.5f)});
    badge->add(UIResMgr::creatTTFLabel(std::to_string(player().getPlayerLevel()), 20, white_color, 60, 0, true,
                                       {{11, 120, 226, 255}, 2}),
               {.at = badge->point(0.5f, 0.55f)});

    auto* help = track->add(Button::create("UI/head/tishi.png"), {.at = track->point(1, 0.5f)});
    help->onTap([this, help] { toGuideMenuItem(help); });
}

void UI_HeadSculptureDialog::toGuideMenuItem(Node* helpButton) {
    playButtonSound();
    auto* cover = add(MenuItem::create(Callback{}), {.z = kHelpZ, .anchor = anchor::kBottomLeft});
    cover->setContentSize(getContentSize());
    cover->setZoomOnTouch(false);
    cover->onTap([cover] { cover->removeFromParent(); });

    auto* tip = cover->add(Sprite::create("UI/head/tishi_di.png"), {.at = helpButton->worldPosition() - Vec2{80, 120}});
    // Two boxes of this height fit one above the other.
    const Size box{tip->width() * 0.8f, tip->height() * 0.26f};
    for (const auto& [key, height] : {std::pair{"expTips1", 0.58f}, {"expTips2", 0.32f}}) {
        tip->add(makeParagraph(key, 28, {255, 232, 205, 255}, box, Align::Left), {.at = tip->point(0.5f, height)});
    }
}

void UI_HeadSculptureDialog::toCloseMenuItem() {
    m_closeButton->setEnabled(false);
    playCloseSound();
    ExitFinishCall();
    removeFromParent();
    Notifications::post("EVENT_PROFILE_CLOSE");
}

void UI_HeadSculptureDialog::ExitFinishCall() { Notifications::post<Node*>("EVENT_HEADSCULPTURECLOSE", this); }

void UI_HeadSculptureDialog::recreateDialog() {
    removeFromParent();
    showOverScene(create());
}
