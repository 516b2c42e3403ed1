#include "commerce/AdLoading.h"

namespace {
constexpr float kSecondsUntilArmed = 1.6f;
}

AdLoading::~AdLoading() {
    if (instance == this) instance = nullptr;
}

bool AdLoading::init() {
    addSpinner();
    listen({.began = [](const Touch&) { return true; },
            .ended = [this](const Touch&) { onTouchEnded(); },
            .swallow = true});
    run(sequence(delay(kSecondsUntilArmed), call([this] { m_armed = true; })));
    return true;
}

void AdLoading::addSpinner() {}

void AdLoading::setCallback(TapCallback callback, std::string first, std::string second) {
    m_callback = std::move(callback);
    m_first = std::move(first);
    m_second = std::move(second);
}

void AdLoading::onTouchEnded() {
    if (std::exchange(m_armed, false)) toCloseMenuItem();
}

void AdLoading::toCloseMenuItem() {
    if (const TapCallback callback = m_callback)
        callback(m_first, m_second);
    else
        removeFromParent();
}
