/*
 * Builds ready-styled buttons, icons, glows and sentences, and starts coin flights, sounds and
 * ads. The functions keep no state of their own. Callbacks passed in are moved into the button, ad
 * or skeleton and run later from there, so whatever they capture must still exist by then.
 */
#include "game/UI/finish/RewardParts.h"

#include "common/Kit.h"

namespace reward_ui {

void flyCoins(int amount, Vec2 from, Vec2 target) {
    // Because (0, 0) means the counter, that exact point cannot be used as a target.
    if (target == Vec2{}) target = QHUtilities::getTopGemsIconPtW();
    QHUtilities::flyGemsToTop({.amount = amount, .from = from, .to = target});
}

bool showAdFor(Button* button, RewardedAd& ad, ADRewardType purpose, int request, int level,
               RewardedAd::Outcomes outcomes) {
    // Replaces any skip handler that the caller has set, and must happen before the outcomes are
    // moved into the ad. It holds the bare button pointer, so the button has to outlive the ad.
    outcomes.onSkipped = [button] { button->setEnabled(true); };
    if (ad.showBest(purpose, request, level, std::move(outcomes)) == RewardedAd::Shown::Nothing) {
        QHUtilities::ShowTipDialog(kNoVideoTip);
        return false;
    }
    // Reached only when something is being shown; with no ad the button keeps its state and can be
    // tapped again.
    button->setEnabled(false);
    return true;
}

void playSoundAfter(Node* node, float wait, const std::string& sound) {
    node->run(sequence(delay(wait), playSound(sound)));
}

Button* makeRewardButton(const std::string& key, Callback tapped, const std::string& picture, float fontSize) {
    auto* button = makeButton(key, std::move(tapped),
                              {.picture = picture,
                               .fontSize = fontSize,
                               .outline = picture == UI_BUTTON_GREEN ? kOnGreen : kOnGold,
                               .shadow = Shadow{shadow_color, {2, -2}}});
    button->setName(key);
    return button;
}

Sprite* makeTurningGlow(const std::string& picture) {
    auto* glow = Sprite::create(picture);
    // 15 degrees every 0.2 seconds make a full turn in 4.8 seconds.
    glow->run(forever(rotateBy(0.2f, 15)));
    return glow;
}

ParticleSystem* makeEndlessParticles(const std::string& file) {
    auto* particles = QHUtilities::createParticle(file);
    if (particles) particles->setDuration(ParticleSystem::kEndless);
    return particles;
}

Sprite* makePropIcon(int propId) {
    const std::string picture = QHUtilities::getToolResouseStr(propId);
    // A prop without a picture gives an empty sprite instead of null, so callers can place the
    // result without a check.
    return picture.empty() ? Sprite::create() : Sprite::create(picture);
}

void whenBoxOpens(Skeleton* box, Callback opened) {
    // The animation marks the moment with an event named "1"; others are ignored. If the animation
    // plays that event again, the callback runs again.
    box->onEvent([opened = std::move(opened)](const std::string& event) {
        if (event == "1") opened();
    });
}

RichText* makeNumberSentence(const std::string& key, const TextStyle& words, const TextSpan& number, Size box) {
    return RichText::create(
        {{localized(key + "_1"), words}, number, {localized(key + "_2"), words}},
        {.size = box, .align = Align::Centre, .verticalAlign = VerticalAlign::Centre, .shrink = true});
}

RichText* makeDialogSentence(const std::string& key, int number, Size box) {
    return makeNumberSentence(key, UIResMgr::languageStyle(40, normalFont_color_B3),
                              {fmt::format(" {} ", number), UIResMgr::languageStyle(40, fillNumber_color_3B)}, box);
}

}  // namespace reward_ui
