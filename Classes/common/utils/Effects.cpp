/*
 * Gives nodes their animations and decorations, partly by handing over to Presentation and partly
 * by running action sequences built here. The pulse, the sweeping light and the finger repeat
 * without end, so they last until their actions are stopped or the node goes.
 */
#include "common/Presentation.h"
#include "common/QHUtils.h"

ColorLayer* QHUtils::AddSemiBlackBg(Node* parent, bool fade, float opacity) {
    return Presentation::AddSemiBlackBg(parent, fade, opacity);
}

void QHUtils::DoPopDialogAnim(Node* content, Callback done) { Presentation::DoPopDialogAnim(content, std::move(done)); }

void QHUtils::DoCloseDialogAnim(Node* content, Callback done, float wait) {
    if (!content) return;
    Presentation::NodePlayFadeOut(content, 0.3f);
    // The callback comes after 0.3 seconds and the removal after the wait: with a wait of 0.5 the
    // content goes at 0.8, so it still exists when the callback starts.
    content->run(sequence(scaleBy(0.3f, 1.1f), call(std::move(done)), delay(wait), removeSelf()));
}

void QHUtils::DoAppearAnim(Node* node, float wait, float seconds, float fromScale, bool allToFull) {
    if (!node) return;
    if (allToFull)
        for (const auto& member : GetAllChildren(node, true)) member->setOpacity(255);
    // A starting scale within 0.01 of the present one counts as equal: from 0.995 to 1 the node
    // simply starts at 1.
    const bool grows = std::abs(fromScale - node->getScale()) >= 0.01f;
    Presentation::DoAppearAnim(node, wait, seconds, grows ? fromScale : node->getScale());
}

void QHUtils::DoVanishAnim(Node* node, float wait, float seconds, float toScale, bool remove) {
    Presentation::DoVanishAnim(node, wait, seconds, toScale, remove);
}

void QHUtils::DoBreathAnim(Node* node, float halfPeriod, float peakScale) {
    Presentation::DoBreathAnim(node, halfPeriod, peakScale);
}

void QHUtils::DoFadeAnim(Node* node, bool withChildren, int from, int to, float fadeSeconds, float holdSeconds) {
    // One round takes twice the fade and the hold together: 0.5 and 0.2 seconds make 1.4.
    const Action pulse =
        forever(sequence(fadeTo(fadeSeconds, to), delay(holdSeconds), fadeTo(fadeSeconds, from), delay(holdSeconds)));
    for (const auto& member : withChildren ? GetAllChildren(node, true) : std::vector<Ref<Node>>{node}) {
        member->setOpacity(from);
        member->run(pulse);
    }
}

void QHUtils::DoFlipXAnim(Sprite* sprite, const std::string& back, float shrinkSeconds, float growSeconds) {
    // Read before the flip, so that a stretched or mirrored sprite returns to its own scale.
    const float x = sprite->getScaleX(), y = sprite->getScaleY();
    // The picture is swapped while the width is zero, which hides the change.
    sprite->run(sequence(scaleTo(shrinkSeconds, 0, y), call([sprite, back] { sprite->setPicture(back); }),
                         scaleTo(growSeconds, x, y)));
}

Node* QHUtils::CreateSweepLight(const Sweep& sweep) {
    auto* mask = Sprite::create(sweep.mask);
    auto* root = Node::create();
    root->setAnchor(anchor::kCentre);
    root->setContentSize(mask->getContentSize());
    auto* clip = root->add(ClippingNode::create(mask), {.at = root->centre(), .name = "ClipNode"});
    clip->setAlphaThreshold(0);
    // The first mask sprite serves as the stencil, so a second one is added to show the picture,
    // below the light at z 1.
    if (sweep.showMask) clip->add(Sprite::create(sweep.mask), {.name = "ImageSprite"});

    auto* light = clip->add(Sprite::create(sweep.light), {.z = 1, .name = "SweepLight"});
    light->setOpacity(sweep.opacity);
    light->setScale(sweep.scale.x, sweep.scale.y);
    light->setRotation(sweep.rotation);
    // The light crosses from above the top left corner to below the bottom right. With a mask of
    // 200 by 100, a light of 40 by 60 and no offsets, it goes from (-20, 130) to (200, -30).
    const Vec2 start = sweep.start + Vec2{-light->width() / 2, mask->height() + light->height() / 2};
    const Vec2 end = sweep.end + Vec2{mask->width(), -light->height() / 2};
    light->setPosition(start);
    light->run(forever(sequence(moveTo(sweep.seconds, end), delay(sweep.pause), moveTo(sweep.returnSeconds, start),
                                delay(sweep.pause))));
    return root;
}

void QHUtils::ShowReflection(Sprite* sprite, float offset) { Presentation::ShowReflection(sprite, offset); }

Sprite* QHUtils::ShowFinger(Node* parent, Vec2 position, const std::string& picture) {
    auto* finger = parent->add(Sprite::create(picture), {.at = position});
    // The two moves cancel out, so the finger does not drift however often they repeat.
    finger->run(forever(sequence(moveBy(0.5f, {0, 15}), moveBy(0.5f, {0, -15}), delay(0.2f))));
    return finger;
}

void QHUtils::HideFinger(Sprite* finger) {
    if (!finger) return;
    // The endless bobbing has to stop first, or it would go on during the fade.
    finger->stopAllActions();
    finger->setOpacity(255);
    finger->run(sequence(fadeOut(0.3f), removeSelf()));
}

void QHUtils::ShowLogLabel(Node* parent, Vec2 position, const std::string& text, int size, Color color, float wait) {
    if (!parent) return;
    auto* label = Label::create(text, {.font = "Helvetica-Bold", .size = static_cast<float>(size), .color = color},
                                {.size = {640, 160}, .align = Align::Centre, .verticalAlign = VerticalAlign::Centre});
    DoVanishAnim(parent->add(label, {.at = position}), wait, 0.3f, 0, true);
}

void QHUtils::PrintLongLog(const std::string& tag, const std::string& text, int maxLineLength) {
    // Leaves room for the tag and ten more characters: a limit of 100 and a tag of 5 give pieces
    // of 85. The minimum of 1 matters, since a step of zero would never end the loop.
    const std::size_t length = std::max(1, maxLineLength - static_cast<int>(tag.size()) - 10);
    for (std::size_t at = 0; at < text.size(); at += length)
        log("[{} {}]: {}", tag, at / length, text.substr(at, length));
}
