// The JSON document behind StatisticsMgr, addressed by pointers such as "/2024/5/challengeCount".
#pragma once

#include <string>

#include "engine/core/Json.h"

namespace zb::Json {
/// Makes every step of the pointer an object, so that a numeric step never becomes an array.
rapidjson::Value& createDocument(const std::string& path, rapidjson::Document& document);
}  // namespace zb::Json

class StatisticsFile {
public:
    /// Reads the file; one that is missing or damaged starts empty.
    StatisticsFile();

    /// Replaces the file in one step, so an interrupted save keeps the old history.
    void save() const;
    void clear();

    bool has(const std::string& pointer) const;
    int getInt(const std::string& pointer) const;
    double getDouble(const std::string& pointer) const;
    bool getBool(const std::string& pointer) const;

    template <class T>
    void set(const std::string& pointer, T value) {
        put(pointer, rapidjson::Value(value));
    }

    template <class T>
    void setIfAbsent(const std::string& pointer, T value) {
        if (!has(pointer)) set(pointer, value);
    }

private:
    void put(const std::string& pointer, rapidjson::Value value);

    rapidjson::Document m_localizeDoc;
};
