// The entries of a particle effect's property list.
#pragma once

#include <map>
#include <string>

namespace engine {

struct ParticleDescription {
    /// Empty for a missing or damaged file, which is reported as missing.
    static ParticleDescription read(const std::string& file);

    bool empty() const { return entries.empty(); }
    float number(const std::string& key, float fallback = 0) const;
    std::string text(const std::string& key) const;

    std::map<std::string, std::string> entries;
};

}  // namespace engine
