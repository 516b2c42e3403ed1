/*
 * Escapes text byte by byte for use in a link.
 */
#include "sdk/HttpClient.h"

#include "sdk/StringUtil.h"

namespace plinvo::network {

std::string HttpClient::escapeURL(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char letter : text) {
        if (kPlain.find(letter) != std::string_view::npos) {
            escaped += letter;
        } else {
            // The cast keeps bytes above 127 from turning negative: "é" in UTF-8 becomes "%C3%A9",
            // and a space "%20".
            escaped += StringUtil::format("%%%02X", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

}  // namespace plinvo::network
