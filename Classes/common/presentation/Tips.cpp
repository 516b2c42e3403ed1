#include "common/Overlays.h"
#include "common/Presentation.h"
#include "common/QHUtils.h"
#include "common/UIResMgr.h"
#include "common/UI_CommonSpineIcon.h"
#include "common/UI_Creator.h"
#include "data/GameDataService.h"
#include "platform/ZPPlugin.h"

namespace {

constexpr int kBubbleTag = 95724;
constexpr char kReflectionName[] = "Reflection";

}  // namespace

void Presentation::ShowTipDialog(int type) { showOverScene(UI_Creator::createCommonTipDialog(type)); }

void Presentation::showCommonTips(const std::string& key, Node* parent, float seconds) {
    if (!parent) parent = runningScene();
    if (!parent) return;
    parent->removeChildByTag(kBubbleTag);

    auto* bubble = parent->add(Sprite::create("UI/setting/tips.png"),
                               {.at = winSize().point(0.5f, 2.0f / 3), .z = kMaskZ, .tag = kBubbleTag});
    bubble->setOpacity(0);
    bubble->setCascadeOpacity(true);
    bubble->add(UIResMgr::creatLabel(key, 36, {255, 238, 195}, bubble->width() * 0.9f), {.at = bubble->centre()});

    const float hold = std::max(seconds - 0.5f, 0.1f);
    bubble->run(
        sequence(spawn(sequence(fadeIn(0.2f), delay(hold), fadeOut(0.3f)), easeOut(moveBy(hold + 0.5f, {0, 20}), 2)),
                 removeSelf()));
}

void Presentation::addfingerTip(Node* parent, Vec2 target, float scale) {
    auto* finger = QHUtils::ShowFinger(parent, target, "UI/common/finger.png");
    finger->setPosition(target + finger->point(0.35f, -0.35f) * scale);
    finger->setScale(0.7f * scale);
    finger->setZ(12);
    finger->setTag(100);
}

void Presentation::ShowReflection(Sprite* sprite, float offset) {
    if (!sprite || !sprite->getTexture() || sprite->getChildByName(kReflectionName)) return;

    auto* mask = NineSlice::create("UI/common/iconMask.png", sprite->getContentSize());
    mask->setPosition(sprite->centre());
    mask->setBlend(Blend::Replace);
    auto* copy = Sprite::create(sprite->getTexture());
    copy->setPosition(sprite->centre());
    copy->setBlend(Blend::Masked);
    auto* reflection = RenderTarget::create(sprite->getContentSize());
    reflection->capture({mask, copy});
    reflection->setFlippedY(true);

    sprite->add(Sprite::create("UI/moregame/yingzi.png"), {.at = sprite->point(0.5f, 0), .z = -1, .scale = 0.72f});
    sprite->add(reflection, {.at = sprite->point(0.5f, -0.5f) + Vec2{0, offset}, .z = -2, .name = kReflectionName});
}

void Presentation::runVibrate(Node* node, float wait, int count, float intervalMs, int pulseMs, int amplitude) {
    if (!node || !GameDataService::getGameInstance()->IsVibrate()) return;
    std::vector<Action> steps{delay(wait)};
    for (int i = 0; i < count; ++i) {
        steps.push_back(call([=] { ZPPlugin::vibrate(pulseMs, amplitude); }));
        steps.push_back(delay(intervalMs / 1000));
    }
    node->run(sequence(std::move(steps)));
}

void Presentation::ShowFireworks() {
    for (const bool mirrored : {false, true}) {
        auto* burst = createParticle("particles/lihua.plist");
        if (!burst || !runningScene()) return;
        burst->setRemoveWhenFinished(true);
        burst->setBlend(Blend::Normal);
        burst->setScaleX(mirrored ? -1 : 1);
        runningScene()->add(burst,
                            {.at = Vec2{mirrored ? winSize().width - 20 : 20, winCentre().y - 500}, .z = kDialogZ});
    }
}

void Presentation::ShowTrailing(const std::string& picture, Node* parent, int z, Vec2 from, Vec2 to, float seconds,
                                Callback done) {
    auto* trail = MotionStreak::create(picture, {.fadeSeconds = 0.2f, .minSegment = 1, .width = 45});
    parent->add(trail, {.at = from, .z = z})->run(sequence(moveTo(seconds, to), call(std::move(done)), removeSelf()));
}

UI_CommonSpineIcon* Presentation::addDog(Node* parent, Vec2 at) {
    auto* dog = UI_CommonSpineIcon::create("spines/gouzi1.json", "spines/gouzi1.atlas", 1,
                                           {.first = "gou2_2", .second = "gou2_1", .loopSecond = true});
    return parent->add(dog, {.at = at - Vec2{0, 60}, .z = 1});
}
