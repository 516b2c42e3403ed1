// What the two attribution facades share: reading the host's data and recognising an ad network by its name.
#pragma once

#include <rapidjson/pointer.h>

#include <algorithm>
#include <span>
#include <string>

class AttributionData {
public:
    explicit AttributionData(const std::string& json) { m_data.Parse<rapidjson::kParseIterativeFlag>(json.c_str()); }

    // Empty unless the pointer finds a string.
    std::string text(const char* pointer) const {
        const auto* value = rapidjson::Pointer(pointer).Get(m_data);
        return value && value->IsString() ? value->GetString() : "";
    }

private:
    rapidjson::Document m_data;
};

struct NetworkName {
    int channel;
    const char* name;
};

inline std::string lowerCased(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

inline bool isOnChannel(const std::string& network, int channel, std::span<const NetworkName> names) {
    return std::ranges::any_of(names, [&](const NetworkName& known) {
        return known.channel == channel && network.find(known.name) != std::string::npos;
    });
}
