// The older picture-sharing services of the host.
#pragma once

#include <cstddef>
#include <string>

// Offers album saving and e-mail sharing by file path, native sharing of a text with a path, a
// photo picker and a loading indicator. It keeps no state.
class ZPSharers {
public:
    static void saveToAlbumWithFile(const std::string& path);
    static void shareByEmailWithFile(const std::string& path);
    static void showPickPhotoWindow();
    static void showNativeShareUI(const std::string& text, const std::string& path);
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
    static bool isSupportNativeShare() { return true; }

    // The bodies from here on are empty, so a saved or picked photo reported to them goes no
    // further.
    static void pictureDidSave(int) {}
    static void showActivity(const std::string&) {}
    static void hideActivity() {}
    static void shareToTwitterWithFile(const std::string&) {}
    static void shareToFaceBookWithFile(const std::string&) {}
    static void photoIsPickedWithPath(const std::string&) {}
    static void photoIsPickedWithData(const void*, std::size_t) {}
};
