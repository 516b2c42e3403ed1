/*
 * Darkens the scene, takes the touches meant for it, and waits. A tap counts only after 1.6
 * seconds, and then once: it hands the two stored texts to the callback, or removes the overlay if
 * no callback is set.
 */
#include "commerce/AdLoading.h"

#include "common/QHPopLayer.h"
#include "common/UIConstants.h"
#include "common/UIResMgr.h"
#include "data/GameConstants.h"
#include "rules/QHUtilities.h"

namespace {
constexpr float kSecondsUntilArmed = 1.6f;
}

AdLoading::~AdLoading() {
    // A newer overlay may have registered itself before this one is destroyed, and must stay
    // registered.
    if (instance == this) instance = nullptr;
}

bool AdLoading::init() {
    QHUtilities::AddSemiBlackBg(this, true);
    add(QHUI::QHPopLayer::createBlocker(), {.z = -1, .name = "popLayer"});
    addSpinner();
    listen({.began = [](const Touch&) { return true; },
            .ended = [this](const Touch&) { onTouchEnded(); },
            .swallow = true});
    run(sequence(delay(kSecondsUntilArmed), call([this] { m_armed = true; })));
    return true;
}

void AdLoading::addSpinner() {
    const Vec2 at = kSizeDevice.point(0.5f, 0.52f);
    auto* spinner = add(Skeleton::create("common/spines/icon_topfree.json", "common/spines/icon_topfree.atlas"),
                        {.at = at, .z = 1});
    spinner->loop("A1");
    spinner->update(0);
    add(UIResMgr::creatFontLabel("loading_loading", 36, 0, {139, 255, 144}, {outline_color, 2},
                                 Shadow{shadow_color, {0, -1}}),
        {.at = at - Vec2{0, 100}});
}

void AdLoading::setCallback(TapCallback callback, std::string first, std::string second) {
    m_callback = std::move(callback);
    m_first = std::move(first);
    m_second = std::move(second);
}

void AdLoading::onTouchEnded() {
    if (std::exchange(m_armed, false)) toCloseMenuItem();
}

void AdLoading::toCloseMenuItem() {
    // The copy keeps the function alive while it runs: it may remove this overlay, and m_callback
    // with it.
    if (const TapCallback callback = m_callback)
        callback(m_first, m_second);
    else
        removeFromParent();
}
