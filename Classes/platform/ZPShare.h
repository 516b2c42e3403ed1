// The system share sheet and links to social pages.
#pragma once

#include <functional>
#include <string>

#include "common/eventEx.h"

class ZPShare {
public:
    static inline eventEx<std::function<void(bool shared)>> sEventShare;

    // The rectangle and the flag anchor a pop-over, which this host does not have.
    static void viaOS(const std::string& text, const std::string& link, const std::string& extra, float x = 0,
                      float y = 0, float width = 0, float height = 0, bool flag = false);
    static void openSocialLink(const std::string& appLink, const std::string& webLink);
    static void shareFile(const std::string& path, const std::string& title, const std::string& text);

    static void onShareResult(bool shared) { sEventShare.onTrigger(shared); }
};
