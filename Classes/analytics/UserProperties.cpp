/*
 * Passes assigned user properties to the host as text, one call for each group that has something
 * new, once the gate is on and a setter has marked the user dirty.
 */
#include "analytics/UserProperties.h"

#include "analytics/TAData.h"
#include "engine/core/Log.h"
#include "platform/ZPTA.h"

namespace analytics {

// A property knows its group but not its User, so the mark goes to the one that TAData holds.
void User::markDirty() { TAData::getInstance()->user.setIsDirty(true); }

void User::Upload() {
    // While the gate is off the mark stays set and the values stay where they are.
    if (!TAData::isSending() || !m_isDirty) return;
    m_isDirty = false;
    setOnce.Upload();
    set.Upload();
}

void User::SetOnceGroup::Upload() {
    const std::string text = Format_G();
    if (text.empty()) return;
    engine::log("talog setOnce {}", text);
    ZPTA::userSetOnce(text);
}

void User::SetGroup::Upload() {
    const std::string text = Format_G();
    if (text.empty()) return;
    engine::log("talog set {}", text);
    ZPTA::userSet(text);
}

void User::AddGroup::Upload() {
    if (const std::string text = Format_G(); !text.empty()) ZPTA::userAdd(text);
}

}  // namespace analytics
