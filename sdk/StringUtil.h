// Text helpers, and the scramble that keeps the packaged tables from being read at a glance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plinvo {

class StringUtil {
public:
    [[gnu::format(printf, 1, 2)]] static std::string format(const char* pattern, ...);

    // The pieces between separators, without the empty ones.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    static void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);

    // XOR with the key, repeated. It is its own inverse.
    static std::string xorstr(std::string_view text, std::string_view key);
};

}  // namespace plinvo
