// Lets scripts name a text by its language key.
#pragma once

#include <string>

namespace drive {

// Whether `text` is what the key reads as in the current language, with anything in the place of each {placeholder}.
bool isTextOfKey(const std::string& text, const std::string& key);

}  // namespace drive
