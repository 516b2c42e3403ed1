/*
 * Keeps the statistics as one JSON document in memory, read at construction and written back as a
 * whole by save. Setters go through put, which has createDocument build the objects on the way to
 * the value. Changes reach the disk only through save.
 */
#include "data/StatisticsFile.h"

#include "Prelude.h"

using plinvo::JsonUtil;

namespace {

std::string filePath() { return plinvo::FileManager::getInstance()->getWritablePath() + "statisticsdata.json"; }

}  // namespace

// The document's root must already be an object. A step that is missing or holds anything but an
// object gets an empty object, so a plain value in the way is lost.
rapidjson::Value& zb::Json::createDocument(const std::string& path, rapidjson::Document& document) {
    json::Value* container = &document;
    for (const std::string& step : plinvo::StringUtil::split(path, "/")) {
        if (!json::member(*container, step).IsObject()) {
            json::put(*container, step, json::Value(rapidjson::kObjectType), document.GetAllocator());
        }
        // Looked up again after the put, because adding a member can move the others in memory.
        container = &container->FindMember(step.c_str())->value;
    }
    return *container;
}

StatisticsFile::StatisticsFile() : m_localizeDoc(json::parse(Files::read(filePath()))) {
    // Also covers valid JSON whose root is not an object, as member look-ups need one.
    if (!m_localizeDoc.IsObject()) clear();
}

void StatisticsFile::save() const {
    if (!Files::write(filePath(), json::writePretty(m_localizeDoc))) log("Could not save {}", filePath());
}

void StatisticsFile::clear() { m_localizeDoc.SetObject(); }

bool StatisticsFile::has(const std::string& pointer) const { return JsonUtil::contains(pointer, m_localizeDoc); }
int StatisticsFile::getInt(const std::string& pointer) const { return JsonUtil::intValue(pointer, m_localizeDoc); }
double StatisticsFile::getDouble(const std::string& pointer) const {
    return JsonUtil::doubleValue(pointer, m_localizeDoc);
}
bool StatisticsFile::getBool(const std::string& pointer) const {
    return JsonUtil::booleanValue(pointer, m_localizeDoc);
}

void StatisticsFile::put(const std::string& pointer, rapidjson::Value value) {
    // The pointer needs a slash: "/2024/5/times" splits into the container "/2024/5" and the
    // member "times".
    const size_t lastStep = pointer.rfind('/');
    json::Value& container = zb::Json::createDocument(pointer.substr(0, lastStep), m_localizeDoc);
    json::put(container, pointer.substr(lastStep + 1), std::move(value), m_localizeDoc.GetAllocator());
}
