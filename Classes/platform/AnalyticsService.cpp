/*
 * Forwards analytics properties, events and ad scenes to JNI calls. A single key and value is
 * first wrapped by formatToJson and then takes the same path as ready-made JSON.
 */
#include "platform/AnalyticsService.h"

#include "engine/core/Json.h"
#include "platform/jni/AnalyticsCalls.h"

void AnalyticsService::setSuperProperties(const std::string& json) { setSuperPropertiesJni(json); }
void AnalyticsService::setUserProperties(const std::string& json) { setUserPropertiesJni(json); }
void AnalyticsService::logEvent(const std::string& name, const std::string& params) { logEventJni(name, params); }
void AnalyticsService::trackAdScene(const std::string& scene, const std::string& kind, bool ready) {
    trackAdSceneJni(scene, kind, ready);
}

void AnalyticsService::setSuperProperties(const std::string& key, const std::string& value) {
    setSuperProperties(formatToJson(key, value));
}

std::string AnalyticsService::formatToJson(const std::string& key, const std::string& value) {
    engine::json::Document object(rapidjson::kObjectType);
    auto& allocator = object.GetAllocator();
    // An empty key adds nothing and leaves an empty object. Key "level" with value "3" gives one
    // member holding the string 3, not a number.
    if (!key.empty()) engine::json::put(object, key, engine::json::text(value, allocator), allocator);
    return engine::json::write(object);
}
