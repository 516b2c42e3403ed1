/*
 * Builds the links the game hands out: share addresses, social pages and the support mail. Each
 * call goes through load for itself, so nothing is kept here between calls, and a lookup with no
 * match ends in a fallback.
 */
#include "game/UI/profile/OutwardLinks.h"

#include "common/QHUtils.h"

namespace outward_links {
namespace {

json::Document load() { return QHUtils::GetJsonData("xdata/links.json"); }

}  // namespace

std::string shareLink(std::string_view languageCode) {
    const auto links = load();
    return json::getString(json::member(links, "LANGUAGE_URL_MAP"), languageCode, json::getString(links, "share"));
}

std::string rewardedShareLink() { return json::getString(load(), "rewardedShare"); }

SocialPage socialPage(std::string_view network) {
    const auto links = load();
    const auto& page = json::member(json::member(links, "social"), network);
    const std::string web = json::getString(page, "web");
    return {json::getString(page, "app", web), web};
}

std::string feedbackMail(std::string subject, const std::string& body, const Sender& sender) {
    size_t slot = 0;
    // The search resumes behind the text just put in, so a "%s" inside the app's name is not
    // filled again. With app "Go" and version "1.2", "%s v%s" becomes "Go v1.2".
    for (const std::string& value : {sender.app, sender.version}) {
        slot = subject.find("%s", slot);
        if (slot == std::string::npos) break;
        subject.replace(slot, 2, value);
        slot += value.size();
    }
    using plinvo::network::HttpClient;
    return fmt::format("mailto:{}?subject={}&body={}", json::getString(load(), "support"),
                       HttpClient::escapeURL(subject),
                       HttpClient::escapeURL(fmt::format("{}\n\n{} {}", body, sender.device, sender.system)));
}

}  // namespace outward_links
