/*
 * Passes social links, files and texts to the host's share functions, one JNI call each.
 */
#include "platform/ZPShare.h"

#include "platform/jni/ShareCalls.h"

void ZPShare::openSocialLink(const std::string& appLink, const std::string& webLink) {
    openSocialLinkJni(appLink, webLink);
}
void ZPShare::shareFile(const std::string& path, const std::string& title, const std::string& text) {
    shareFileJni(path, title, text);
}

// Only the three texts reach the host; the remaining arguments are unnamed and dropped.
void ZPShare::viaOS(const std::string& text, const std::string& link, const std::string& extra, float, float, float,
                    float, bool) {
    shareViaOSJNI(text, link, extra);
}
