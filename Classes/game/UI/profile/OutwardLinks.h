// The addresses through which the game points outwards. They come from the package's "xdata/links.json".
#pragma once

#include <string>
#include <string_view>

namespace outward_links {

struct SocialPage {
    std::string app, web;
};

struct Sender {
    std::string version, app, device, system;
};

// A language without a link of its own gets the default one.
std::string shareLink(std::string_view languageCode);
std::string rewardedShareLink();
// A page without an app link opens on the web either way.
SocialPage socialPage(std::string_view network);
// A mailto link to support. The subject's first two "%s" take the app's name and version; the rest is plain text.
std::string feedbackMail(std::string subject, const std::string& body, const Sender& sender);

}  // namespace outward_links
