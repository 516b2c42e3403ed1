/*
 * Reads a property list into a flat map of texts, and turns them into numbers only when asked.
 */
#include "engine/effects/ParticleDescription.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

ParticleDescription ParticleDescription::read(const std::string& file) {
    ParticleDescription description;
    const std::string xml = Files::read(file);
    pugi::xml_document document;
    if (document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
            // A property list puts each value right after its key, as a sibling.
            const pugi::xml_node value = key.next_sibling();
            // A true value is an empty element whose name is its meaning, so it is stored as 1.
            description.entries[key.child_value()] =
                value.name() == std::string_view("true") ? "1" : value.child_value();
        }
    }
    if (description.empty() && !file.empty()) reportMissing(file);
    return description;
}

float ParticleDescription::number(const std::string& key, float fallback) const {
    const std::string digits = text(key);
    float value = fallback;
    // On failure the value is left untouched, so missing or unreadable text gives the fallback.
    // Text such as "inf" or "nan" does parse, hence the check below.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::isfinite(value) ? value : fallback;
}

std::string ParticleDescription::text(const std::string& key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::string() : entry->second;
}

}  // namespace engine
