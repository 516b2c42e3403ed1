/*
 * Loads a profile together with the chain of bases it names, and writes the result to the store
 * and the writable folder. The constructor keeps the layers with the deepest base first;
 * forEachMember visits them in that order, so what a derived profile says about a key comes later
 * and wins. Times are resolved as a layer is read, before hostSettings or install use it.
 */
#include "host/shell/Profile.h"

#include <cstdio>
#include <stdexcept>

#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "host/shell/Json.h"
#include "host/shell/Paths.h"
#include "sdk/Clock.h"

namespace shell {
namespace {

constexpr size_t kMostLayers = 8;

rapidjson::Document readLayer(const std::string& name) {
    // A name with a slash reads no file and ends in the same error as a missing or empty one.
    const std::string text = name.find('/') == std::string::npos ? engine::Files::read(paths::profile(name)) : "";
    if (text.empty()) throw std::runtime_error("there is no profile " + name + " in tools/profiles");
    rapidjson::Document layer = parseJson(text, "the profile " + name);
    if (!layer.IsObject()) throw std::runtime_error("the profile " + name + " is no JSON object");
    resolveTimes(layer, plinvo::Clock::now());
    return layer;
}

template <class Visit>
void forEachMember(const std::vector<rapidjson::Document>& layers, const char* section, Visit visit) {
    for (const auto& layer : layers) {
        if (!layer.HasMember(section)) continue;
        if (!layer[section].IsObject()) throw std::runtime_error(std::string(section) + " is no object in the profile");
        for (const auto& member : layer[section].GetObject()) visit(toText(member.name), member.value);
    }
}

// "KEY_{0..9}" stands for ten keys.
void storeEach(const std::string& key, const rapidjson::Value& value) {
    const size_t brace = key.find('{');
    int first = 0, last = 0;
    // A_{2..4} stores the value under A_2, A_3 and A_4. A key without two numbers after its brace
    // is stored as written.
    if (brace == std::string::npos || std::sscanf(key.c_str() + brace, "{%d..%d}", &first, &last) != 2) {
        storeValue(key, value);
        return;
    }
    for (int number = first; number <= last; ++number) storeValue(key.substr(0, brace) + std::to_string(number), value);
}

}  // namespace

Profile::Profile(const std::string& name) {
    for (std::string next = name; !next.empty();) {
        // Eight layers are the limit, so a profile that names itself as its base ends here instead
        // of loading for ever.
        if (m_layers.size() == kMostLayers)
            throw std::runtime_error("the bases of profile " + name + " go in a circle");
        const auto& layer = *m_layers.insert(m_layers.begin(), readLayer(next));
        next = layer.HasMember("base") ? toText(layer["base"]) : "";
    }
}

std::vector<Setting> Profile::hostSettings() const {
    std::vector<Setting> settings;
    forEachMember(m_layers, "host",
                  [&](const std::string& name, const auto& value) { settings.emplace_back(name, toText(value)); });
    return settings;
}

void Profile::install() const {
    // A null in a derived profile removes what its base stored.
    forEachMember(m_layers, "store", storeEach);
    forEachMember(m_layers, "files", [](const std::string& name, const auto& contents) {
        if (!engine::Files::write(name, toText(contents))) throw std::runtime_error("cannot write " + name);
    });
    engine::Store::shared().flush();
}

// IsInt has to be asked before IsNumber, which is true of whole numbers too. It covers 32 bits, so
// 3000000000 is stored as a double.
void storeValue(const std::string& key, const rapidjson::Value& value) {
    auto& store = engine::Store::shared();
    if (value.IsNull()) {
        store.remove(key);
    } else if (value.IsBool()) {
        store.setBool(key, value.GetBool());
    } else if (value.IsInt()) {
        store.setInt(key, value.GetInt());
    } else if (value.IsNumber()) {
        store.setDouble(key, value.GetDouble());
    } else {
        store.setString(key, toText(value));
    }
}

void storeJson(const std::string& key, const std::string& json) {
    rapidjson::Document value = parseJson(json, "the value of " + key);
    resolveTimes(value, plinvo::Clock::now());
    storeValue(key, value);
    engine::Store::shared().flush();
}

}  // namespace shell
