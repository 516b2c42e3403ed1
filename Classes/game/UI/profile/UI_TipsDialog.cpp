#include "game/UI/profile/UI_TipsDialog.h"

#include "common/Kit.h"

namespace {

constexpr Color kCaptionColor{255, 252, 247, 255};
constexpr float kTallestCaption = 160;

// What a guide changes about one step's caption, to suit its texts.
struct Tweak {
    float rise = 0;
    Size box{};
};

struct Guide {
    const char *title, *picturePrefix, *captionPrefix;
    std::array<Tweak, 3> tweaks;
};

const Guide kGuides[] = {
    {"rank_title", "paihangtishi", "activity_rank_guide", {{{}, {0, {380, 100}}, {-20}}}},
    {"activity_title0", "huodongtishi", "activity_card_guide", {{{5, {380, 90}}, {10, {380, 100}}, {}}}},
    {"daily_challenge", "tiaozhantishi", "challenge_guide", {{{}, {}, {-32}}}},
};

// Hangs a caption from `offset`, which is measured from the piece's centre.
Label* hangCaption(Sprite* piece, const std::string& key, float size, float lineWidth, Color color, Vec2 offset) {
    auto* label =
        UIResMgr::creatFontLabel(key, size, lineWidth, color, {outline_color, 2}, Shadow{shadow_color, {0, -1}});
    if (label->height() > kTallestCaption) label->setFontSize(std::trunc(size * kTallestCaption / label->height()));
    return piece->add(label, {.at = piece->centre() + offset - Vec2{0, label->height() / 2}});
}

}  // namespace

bool UI_TipsDialog::init(TipsType type) {
    addModalBackdrop(this);
    getChildByName("popLayer")->setZ(-1);
    GameDataService::getGameInstance()->setFirstShowActionGuide(static_cast<int>(type), true);
    initLayer(type);
    listen({.began = [this](const Touch&) { return onTouchBegan(); }, .swallow = true});
    return true;
}

void UI_TipsDialog::initLayer(TipsType type) {
    const Guide& guide = kGuides[static_cast<int>(type)];
    const auto addStep = [&](int step, Vec2 offset, float wait, float lineWidth, float captionX) {
        const Tweak& tweak = guide.tweaks[step - 1];
        auto* piece = popIn(fmt::format("{}{}.png", guide.picturePrefix, step), offset, wait);
        auto* caption = hangCaption(piece, fmt::format("{}{}", guide.captionPrefix, step), 36, lineWidth, kCaptionColor,
                                    {captionX, tweak.rise - 100});
        if (tweak.box.width == 0) return;
        caption->setBox(
            {.size = tweak.box, .align = Align::Centre, .verticalAlign = VerticalAlign::Centre, .shrink = true});
    };

    hangCaption(popIn("", {0, 550}, 0), guide.title, 50, 700, kCaptionColor, {});
    addStep(1, {-155, 310}, 0.2f, 380, 0);
    popIn("jiantou2.png", {181, 230}, 0.4f);
    addStep(2, {155, 40}, 0.6f, 380, 0);
    popIn("jiantou1.png", {181, -265}, 0.8f);
    addStep(3, {-155, -240}, 1.0f, 470, 40);
    hangCaption(popIn("", {0, -500}, 1.5f, [this] { m_canClose = true; }), "guide_tapmove", 36, 700,
                {168, 168, 168, 255}, {0, -20});
}

Sprite* UI_TipsDialog::popIn(const std::string& picture, Vec2 offset, float wait, Callback shown) {
    auto* piece = add(picture.empty() ? Sprite::create() : Sprite::create("UI/tips/" + picture),
                      {.at = winCentre() + offset, .scale = 0});
    piece->run(sequence(delay(wait), elasticOut(scaleTo(0.7f, 1), 0.7f), call(std::move(shown))));
    return piece;
}

bool UI_TipsDialog::onTouchBegan() {
    if (!std::exchange(m_canClose, false)) return false;
    Notifications::post("EVENT_MATCH_TIPS_CLOSE");
    QHUtilities::DoCloseDialogAnim(this);
    return true;
}
