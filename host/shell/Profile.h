// A saved player from tools/profiles/, with its times resolved against the clock. docs/testing.md has the format.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "host/shell/Options.h"

namespace shell {

class Profile {
public:
    // No name gives a profile that holds nothing. Throws std::runtime_error when it is missing or malformed.
    explicit Profile(const std::string& name);

    std::vector<Setting> hostSettings() const;
    // Fills the store and the writable folder.
    void install() const;

private:
    std::vector<rapidjson::Document> m_layers;  // its bases first
};

// Stores a JSON value as its own kind, an object or array as text; null removes the key.
void storeValue(const std::string& key, const rapidjson::Value& value);
// The same from JSON text, which may hold times.
void storeJson(const std::string& key, const std::string& json);

}  // namespace shell
