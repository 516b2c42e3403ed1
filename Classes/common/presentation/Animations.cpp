/*
 * Runs the entrances, exits and shades of dialogs and other nodes as actions on the nodes
 * themselves. Fades go to a list of nodes gathered beforehand, one action each, while scaling runs
 * on the root alone. Callbacks and removals are steps in a node's own sequence, so they come only
 * if it lives that long.
 */
#include "common/Presentation.h"
#include "common/QHPopLayer.h"
#include "common/QHUtils.h"

namespace {

constexpr float kDialogSeconds = 0.3f;
constexpr float kFrame = 1.0f / 60;
constexpr int kBlockerTag = 10;

// For a node without a parent the second cast gets null and gives null.
bool isPartOfButton(Node* node) { return dynamic_cast<Button*>(node) || dynamic_cast<Button*>(node->getParent()); }

// Each node returns to the opacity it has now; buttons and their faces always come in fully.
void fadeAllIn(const std::vector<Ref<Node>>& nodes, float wait, float seconds) {
    for (const auto& node : nodes) {
        // Must be read before the next line sets the opacity to 0.
        const int opacity = isPartOfButton(node) ? 255 : node->getOpacity();
        node->setOpacity(0);
        node->run(sequence(delay(wait), fadeTo(seconds, opacity)));
    }
}

void fadeAllOut(const std::vector<Ref<Node>>& nodes, float wait, float seconds) {
    for (const auto& node : nodes) node->run(sequence(delay(wait), fadeOut(seconds)));
}

}  // namespace

ColorLayer* Presentation::AddSemiBlackBg(Node* parent, bool fade, float opacity) {
    auto* shade = parent->add(ColorLayer::create(kBlack));
    shade->setOpacity(fade ? 0 : static_cast<int>(opacity));
    if (fade) shade->run(fadeTo(0.25f, static_cast<int>(opacity)));
    return shade;
}

void Presentation::DoPopDialogAnim(Node* content, Callback done) {
    if (!content) return;
    fadeAllIn(GetAllChildren(content, false), 0, kDialogSeconds);
    // The scale at the call is the goal: a dialog at 0.8 starts at 0.88 and settles at 0.8.
    const float scale = content->getScale();
    content->setScale(scale * 1.1f);
    content->run(sequence(scaleTo(kDialogSeconds, scale), call(std::move(done))));
}

void Presentation::DoCloseDialogAnim(Node* content, Callback done, float wait, bool grow) {
    if (!content) return;
    NodePlayFadeOut(content, kDialogSeconds);
    const Action growing = grow ? scaleTo(kDialogSeconds, content->getScale() * 1.1f) : nullptr;
    // The wait follows the growth: with a wait of 0.2 s the dialog goes after 0.5 s, or after 0.2
    // s when `grow` is false. The callback comes first, while the dialog is still in place.
    content->run(sequence(growing, delay(wait), call(std::move(done)), removeSelf()));
}

void Presentation::DoPopDialogAnim2(Node* content, Callback done) {
    if (!content) return;
    // The motion takes 10 + 5 + 4 frames, about 0.32 s, so the mask outlasts it.
    showTransparentMask(0.5f);
    content->setScale(0.7f);
    content->setOpacity(255);
    content->run(sequence(spawn(scaleTo(10 * kFrame, 1.03f), fadeIn(10 * kFrame)), scaleTo(5 * kFrame, 0.99f),
                          scaleTo(4 * kFrame, 1), call(std::move(done))));
}

void Presentation::DoCloseDialogAnim2(Node* content, Callback done, float wait) {
    if (!content) return;
    // The motion takes 20 + 16 frames, 0.6 s, within the mask's time.
    showTransparentMask(0.7f);
    content->setScale(1);
    content->setOpacity(255);
    // Takes away the dialog's parent, and so whatever else hangs on it. The dialog itself is the
    // target only when it has no parent.
    const auto removeDialog = [](Node& node) { (node.getParent() ? node.getParent() : &node)->removeFromParent(); };
    content->run(sequence(easeOut(scaleTo(20 * kFrame, 1.05f), 1.5f),
                          spawn(scaleTo(16 * kFrame, 0.65f), fadeOut(16 * kFrame)), call(std::move(done)), delay(wait),
                          callWithNode(removeDialog)));
}

void Presentation::showTransparentMask(float seconds, Node* parent, int z) {
    if (!parent) parent = runningScene();
    if (!parent) return;
    // A z of -100 stands for the usual mask height, so it cannot be asked for as a real one.
    auto* mask = parent->add(QHUI::QHPopLayer::createBlocker(), {.z = z == -100 ? kMaskZ : z});
    mask->run(sequence(delay(seconds), removeSelf()));
}

void Presentation::DoAppearAnim(Node* node, float wait, float seconds, float fromScale) {
    if (!node) return;
    // The node is in the list too, so it runs a fade and a scaling side by side. Both begin with
    // the same wait.
    fadeAllIn(GetAllChildren(node, true), wait, seconds);
    const float scale = node->getScale();
    node->setScale(fromScale);
    node->run(sequence(delay(wait), scaleTo(seconds, scale)));
}

void Presentation::DoVanishAnim(Node* node, float wait, float seconds, float toScale, bool remove) {
    if (!node) return;
    fadeAllOut(GetAllChildren(node, true), wait, seconds);
    // A node that is hidden instead of removed keeps the scale `toScale` and its faded opacity.
    // Restore both before DoAppearAnim, which takes the values it finds as its goal.
    node->run(sequence(delay(wait), scaleTo(seconds, toScale), remove ? removeSelf() : hide()));
}

void Presentation::DoBreathAnim(Node* node, float halfPeriod, float peakScale) {
    // One breath lasts twice `halfPeriod` and returns to the scale the node has at this call.
    if (node) node->run(forever(sequence(scaleTo(halfPeriod, peakScale), scaleTo(halfPeriod, node->getScale()))));
}

void Presentation::NodeFadeAnim(float seconds, Node* node, bool in) {
    (in ? fadeAllIn : fadeAllOut)(GetAllChildren(node, false), 0, seconds);
}

void Presentation::NodePlayFadeIn(Node* node, float seconds) {
    for (const auto& descendant : GetAllChildren(node, false)) {
        // The goal is read before the opacity drops to 0. Buttons get no special case here, unlike
        // in fadeAllIn: one at 100 comes back to 100.
        descendant->run(fadeTo(seconds, descendant->getOpacity()));
        descendant->setOpacity(0);
    }
}

void Presentation::NodePlayFadeOut(Node* node, float seconds) { fadeAllOut(GetAllChildren(node, false), 0, seconds); }

ColorLayer* Presentation::addColorPopLayer(Node* parent, int opacity, int z) {
    auto* shade = parent->add(ColorLayer::create(kTransparent), {.z = z});
    shade->run(fadeTo(0.3f, opacity));
    shade->add(QHUI::QHPopLayer::createBlocker(), {.z = -1, .tag = kBlockerTag});
    return shade;
}

void Presentation::removeColorPopLayer(Node* layer) {
    if (!layer) return;
    // Found by its tag and removed at once, so that it doesn't stay for the 0.3 s in which the
    // shade fades.
    layer->removeChildByTag(kBlockerTag);
    layer->run(sequence(fadeOut(0.3f), removeSelf()));
}

std::vector<Ref<Node>> Presentation::GetAllChildren(Node* node, bool includeSelf) {
    return QHUtils::GetAllChildren(node, includeSelf);
}

void Presentation::_AddChildren(Node* node, std::vector<Ref<Node>>& into) { QHUtils::_AddChildren(node, into); }

void Presentation::recourseCascadeOpacityEnabled(Node* node, bool cascade) {
    for (const auto& member : GetAllChildren(node, true)) member->setCascadeOpacity(cascade);
}
