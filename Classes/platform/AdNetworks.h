// What the two attribution facades share: recognising an ad network by its name.
#pragma once

#include <algorithm>
#include <span>
#include <string>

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
