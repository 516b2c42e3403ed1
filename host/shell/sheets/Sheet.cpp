/*
 * Builds a panel of picture, texts and buttons from a SheetContent, animates it, and turns touches
 * into a single yes or no for the caller. `init` must run first, since the other steps work on the
 * frame and buttons it makes. Only a film sheet gets a progress bar, and that bar's presence is
 * what makes `advance` move the dancers too. `touch` remembers the pressed button from one phase
 * to the next. The toast at the end stands apart: it belongs to the running scene and removes
 * itself.
 */
#include "host/shell/sheets/Sheet.h"

#include "common/LocalizedMgr.h"
#include "engine/Engine.h"

namespace shell {

using namespace engine;

namespace {

constexpr Color kInk{124, 60, 26}, kTitleCream{255, 251, 186};
constexpr Size kFrameSize{660, 840}, kBarSize{468, 26};
constexpr float kPopSeconds = 0.15f;
constexpr int kToastZ = 1000;

// From the package's root, so that they do not depend on the game's search paths.
std::string art(const std::string& name) { return "ipad/host/" + name + ".png"; }

// The style is taken by value because its font is always replaced by the language's own. The label
// keeps the key as well as the text looked up from it.
Label* makeText(const std::string& key, TextStyle style, Size size) {
    style.font = LocalizedMgr::getFont();
    auto* label =
        Label::create(LocalizedMgr::getLocalizedString(key), std::move(style),
                      {.size = size, .align = Align::Centre, .verticalAlign = VerticalAlign::Centre, .shrink = true});
    label->setKey(key);
    return label;
}

}  // namespace

class SheetButton : public Sprite {
public:
    bool init(const std::string& caption, bool isAccept) {
        accepts = isAccept;
        // The name must be set before the picture, whose path is built from it: "accept" gives
        // "ipad/host/accept.png".
        setName(accepts ? "accept" : "decline");
        setPicture(art(getName()));
        const Color outline = accepts ? Color{36, 82, 19} : Color{130, 60, 15};
        add(makeText(caption, {.size = 40, .outline = {outline, 3}}, {216, 64}), {.at = point(0.5f, 0.57f)});
        return true;
    }

    NodeInfo describe() override { return {.picture = getPicturePath(), .pressable = true}; }

    bool accepts = false;
};

bool Sheet::init(const SheetContent& content, OnChoice onChoice) {
    m_onChoice = std::move(onChoice);
    // Behind a film the game is hidden entirely; behind other sheets it shows through dimly, at
    // alpha 200 of 255.
    add(ColorLayer::create(kBlack.withAlpha(content.isFilm ? 255 : 200)));
    m_frame = add(Sprite::create(art("frame")), {.at = centre()});
    const float middle = kFrameSize.width / 2;

    auto* banner = m_frame->add(Sprite::create(art("banner")), {.at = Vec2{middle, 822}});
    banner->add(makeText(content.title, {.size = 48, .color = kTitleCream, .outline = {{150, 40, 30}, 3}}, {390, 66}),
                {.at = banner->point(0.5f, 0.62f)});

    const Vec2 stage{middle, 585};
    if (content.isFilm)
        addFilm(stage);
    else
        m_frame->add(Sprite::create(art(content.picture)), {.at = stage});
    if (!content.headline.empty()) {
        m_frame->add(makeText(content.headline, {.size = 56, .color = kInk}, {480, 70}), {.at = Vec2{middle, 478}});
    }
    m_frame->add(makeText(content.body, {.size = 34, .color = kInk}, {540, 210}), {.at = Vec2{middle, 302}});
    addButtons(content);
    // Sets the starting scale of 0.9 and an empty bar, so that the sheet is never drawn at full
    // size before it pops up.
    advance(0, 0);
    return true;
}

void Sheet::addFilm(Vec2 at) {
    auto* film = m_frame->add(Sprite::create(art("film")), {.at = at});
    for (const int place : {0, 1, 2}) {
        // Offsets of -135, 0 and 135 spread the three about the film's centre.
        m_dancers.push_back(film->add(Sprite::create(art(fmt::format("dancer{}", place))),
                                      {.at = film->centre() + Vec2{(place - 1) * 135, 0}}));
    }
    auto* groove = film->add(Sprite::create(art("groove")), {.at = Vec2{film->width() / 2, 40}});
    auto* bar = NineSlice::create(art("bar"));
    bar->setInsets({.left = kBarSize.height / 2, .right = kBarSize.height / 2});
    // Anchored at its left end, 234 left of the groove's centre, so that it grows to the right
    // only.
    m_progressBar = groove->add(bar, {.at = groove->centre() - Vec2{kBarSize.width / 2, 0}, .anchor = anchor::kLeft});
}

void Sheet::addButtons(const SheetContent& content) {
    // Decline goes in first and so stands on the left. Two buttons are centred at 189 and 471, a
    // single one at 330.
    if (!content.decline.empty()) m_buttons.push_back(make<SheetButton>(content.decline, false));
    if (!content.accept.empty()) m_buttons.push_back(make<SheetButton>(content.accept, true));
    constexpr float kPitch = 282;
    float x = (kFrameSize.width - kPitch * static_cast<float>(m_buttons.size() - 1)) / 2;
    for (SheetButton* button : m_buttons) {
        m_frame->add(button, {.at = Vec2{x, 122}});
        x += kPitch;
    }
}

void Sheet::advance(float seconds, float progress) {
    m_age += seconds;
    // A sine that slows towards its end: halfway, at 0.075 s, the scale is about 0.97, and from
    // 0.15 s on it stays 1.
    m_frame->setScale(mix(0.9f, 1, std::sin(std::min(m_age / kPopSeconds, 1.0f) * kPi / 2)));
    if (!m_progressBar) return;

    // The bar is never narrower than it is high, which leaves room for both 13-unit ends. Progress
    // 0.5 makes it 247 wide.
    m_progressBar->setContentSize({mix(kBarSize.height, kBarSize.width, progress), kBarSize.height});
    float phase = m_age * 5;
    for (Node* dancer : m_dancers) {
        // The absolute value turns the sine into hops, one about every 0.63 s, between 165 and
        // 201. Each dancer runs 0.7 radians, or 0.14 s, behind the one before.
        dancer->setPositionY(165 + 36 * std::abs(std::sin(phase)));
        dancer->setRotation(8 * std::cos(phase));
        phase -= 0.7f;
    }
}

SheetButton* Sheet::buttonAt(Vec2 point) const {
    const auto found = std::ranges::find_if(m_buttons, [&](auto* button) { return button->containsWorldPoint(point); });
    return found == m_buttons.end() ? nullptr : *found;
}

// Only a touch that began on a button counts; one that slides onto a button from elsewhere does
// nothing. Sliding off releases the button's look, and sliding back presses it again.
void Sheet::touch(TouchPhase phase, Vec2 point) {
    if (phase == TouchPhase::Began) m_pressed = buttonAt(point);
    if (!m_pressed) return;
    m_pressed->setScale(1);
    const bool inside = buttonAt(point) == m_pressed;
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
        if (inside) m_pressed->setScale(0.95f);
        return;
    }
    // The press is forgotten before the callback runs, and also when the touch ends outside or is
    // cancelled, which gives no answer.
    const bool accepted = std::exchange(m_pressed, nullptr)->accepts;
    if (inside && phase == TouchPhase::Ended) m_onChoice(accepted);
}

void showToast(const std::string& text) {
    Scene* scene = runningScene();
    if (!scene) return;
    // A new toast replaces the one still showing instead of lying over it.
    scene->removeChildByName("toast");
    auto* label = Label::create(text, {.font = LocalizedMgr::getFont(), .size = 30},
                                {.maxLineWidth = 600, .align = Align::Centre});
    auto* toast = scene->add(NineSlice::create(art("toast"), label->getContentSize() + Size{64, 36}),
                             {.at = scene->point(0.5f, 0.15f), .z = kToastZ, .name = "toast"});
    toast->add(label, {.at = toast->centre()});
    // Without this the label would not fade along with its background.
    toast->setCascadeOpacity(true);
    toast->run(sequence(delay(2), fadeOut(0.3f), removeSelf()));
}

}  // namespace shell
