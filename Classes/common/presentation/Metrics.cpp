#include "common/Presentation.h"
#include "common/QHUtils.h"
#include "common/UIResMgr.h"
#include "platform/ZPAD.h"

float Presentation::GetSafeHeightTop() { return QHUtils::GetSafeHeightTop(); }

float Presentation::GetSafeHeightBottom() { return QHUtils::GetSafeHeightBottom(); }

float Presentation::GetBannerHeight() { return ZPAD::getBannerHeight(); }

float Presentation::GetBannerAndSafeHeight(bool top) {
    return GetBannerHeight() + (top ? GetSafeHeightTop() : GetSafeHeightBottom());
}

float Presentation::GetRatioFactor(float squat, float usual, float tall) {
    return QHUtils::GetRatioFactor(squat, usual, tall);
}

Vec2 Presentation::getPointInParentNode(const Touch& touch, const Node* node) { return node->toLocal(touch.location); }

float Presentation::getNodeScale(const Node* node) { return QHUtils::getNodeScale(node); }

void Presentation::ScaleNodeHV(Node* node, float maxWidth, float maxHeight) {
    if (!node || maxWidth <= 0 || maxHeight <= 0) return;
    const auto fitting = [](float extent, float limit) { return extent > limit ? limit / extent : 1; };
    node->setScale(std::min(fitting(node->width(), maxWidth), fitting(node->height(), maxHeight)));
}

void Presentation::cloneChildrenToParent(Node* source, Node* target) {
    if (!source || !target) return;
    target->removeAllChildren();
    const std::vector<Ref<Node>> children = source->getChildren();
    source->removeAllChildren();
    for (Node* child : children) target->add(child);
}

void Presentation::PresetRichText(int fontSize, int outlineSize) {
    const TextStyle style = UIResMgr::languageStyle(fontSize, kWhite, {kBlack, static_cast<float>(outlineSize)});
    RichText::create({{"RichText", style}}, {.align = Align::Centre});
}

void Presentation::saveScreenToFile(const std::string& fileName, const std::vector<Node*>& nodes,
                                    const std::function<void(const std::string&)>& done) {
    auto* picture = RenderTarget::create(winSize());
    picture->capture(nodes);
    const std::string path = picture->saveToFile(fileName);
    if (done) done(path);
}
