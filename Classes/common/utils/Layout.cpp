/*
 * Helpers for fitting, placing and walking nodes. Most of them accept a null node and then do
 * nothing or give a neutral result.
 */
#include "common/QHUtils.h"
#include "common/ZBImageLabelSprite.h"
#include "platform/ZPPlugin.h"

namespace {

// Shrinks but never enlarges: 200 in a limit of 100 gives 0.5, and 80 gives 1. An extent of zero
// also gives 1, which avoids the division.
float fittingScale(float extent, float limit) { return extent > 0 && limit <= extent ? limit / extent : 1; }

}  // namespace

void QHUtils::ScaleLabel(Node* label, float maxWidth) {
    if (label) label->setScale(fittingScale(label->width(), maxWidth));
}

void QHUtils::ScaleLabel(ZBImageLabelSpriteFormated* label, float maxWidth) {
    if (label) label->setScale(fittingScale(label->getLableContenSize().width, maxWidth));
}

void QHUtils::ScaleLabelH(Node* label, float maxHeight) {
    if (label) label->setScale(fittingScale(label->height(), maxHeight));
}

void QHUtils::ScaleLabelH(ZBImageLabelSpriteFormated* label, float maxHeight) {
    if (label) label->setScale(fittingScale(label->getLableContenSize().height, maxHeight));
}

float QHUtils::GetSafeHeightTop() {
    return ZPPlugin::isIphoneX() ? winSize().height - ZPPlugin::getSafetyArea(false).top() : 0;
}

float QHUtils::GetSafeHeightBottom() {
    return ZPPlugin::isIphoneX() ? ZPPlugin::getSafetyArea(false).y + ZPPlugin::getSafeAreaBottom(true) : 0;
}

void QHUtils::SpriteSetGray(Sprite* sprite) {
    if (sprite) sprite->setGrey(true);
}

// Multiplies the scales up to the root: 0.5 inside a parent at 2 gives 1.
float QHUtils::getNodeScale(const Node* node) { return node ? node->getScale() * getNodeScale(node->getParent()) : 1; }

void QHUtils::ChangeParent(Node* node, Node* newParent, int z) {
    if (!node || !newParent || !node->getParent()) return;
    // Converted before the removal, because the world position depends on the old parent. Only the
    // position is carried over, not the scale or rotation that the old parents added.
    const Vec2 position = newParent->toLocal(node->worldPosition());
    node->removeFromParent();
    newParent->add(node, {.at = position, .z = z});
}

std::vector<Ref<Node>> QHUtils::GetAllChildren(Node* node, bool includeSelf) {
    std::vector<Ref<Node>> nodes;
    if (!node) return nodes;
    if (includeSelf) nodes.emplace_back(node);
    // Lists each child directly before its own descendants.
    _AddChildren(node, nodes);
    return nodes;
}

void QHUtils::_AddChildren(Node* node, std::vector<Ref<Node>>& into) {
    for (const auto& child : node->getChildren()) {
        into.push_back(child);
        _AddChildren(child, into);
    }
}

void QHUtils::align(Node* node, Vec2 ratio, Vec2 offset) {
    if (!node) return;
    const Node* parent = node->getParent();
    node->setPosition(parent ? parent->point(ratio.x, ratio.y) + offset : offset);
}

Bezier QHUtils::ArcToBezier(Vec2 centre, Vec2 start, Vec2 end, bool clockwise) {
    const Vec2 u = start - centre, v = end - centre;
    // The angle between the two arms without a sign, from 0 to 180 degrees.
    const float angle = std::atan2(std::abs(u.x * v.y - u.y * v.x), u.x * v.x + u.y * v.y);
    // A quarter circle gives about 0.552. Clockwise about (0, 0) from (0, 1) to (1, 0), the
    // control points are (0.552, 1) and (1, 0.552).
    const float reach = (clockwise ? 4.0f : -4.0f) / 3 * std::tan(angle / 4);
    return {.control1 = start + Vec2{u.y, -u.x} * reach, .control2 = end - Vec2{v.y, -v.x} * reach, .end = end};
}
