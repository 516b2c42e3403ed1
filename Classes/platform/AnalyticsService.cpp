#include "platform/AnalyticsService.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/jni/AnalyticsCalls.h"


void AnalyticsService::setSuperProperties(const std::string& json) { setSuperPropertiesJni(json); }
void AnalyticsService::setUserProperties(const std::string& json) { setUserPropertiesJni(json); }
void AnalyticsService::logEvent(const std::string& name, const std::string& params) { logEventJni(name, params); }
void AnalyticsService::trackAdScene(const std::string& scene, const std::string& kind, bool ready) { trackAdSceneJni(scene, kind, ready); }

void AnalyticsService::setSuperProperties(const std::string& key, const std::string& value) { setSuperProperties(formatToJson(key, value)); }

std::string AnalyticsService::formatToJson(const std::string& key, const std::string& value) {
    rapidjson::StringBuffer json;
    rapidjson::Writer<rapidjson::StringBuffer> writer(json);
    writer.StartObject();
    if (!key.empty()) {
        writer.Key(key.c_str());
        writer.String(value.c_str());
    }
    writer.EndObject();
    return json.GetString();
}
