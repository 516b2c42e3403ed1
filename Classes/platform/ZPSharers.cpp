/*
 * Passes picture saving, sharing, the photo picker and the loading indicator to the host, one JNI
 * call each. The methods return nothing, so a caller learns no outcome from them.
 */
#include "platform/ZPSharers.h"

#include "platform/jni/ShareCalls.h"

void ZPSharers::saveToAlbumWithFile(const std::string& path) { saveToAlbumWithFileJNI(path); }
void ZPSharers::shareByEmailWithFile(const std::string& path) { shareByEmailWithFileJNI(path); }
void ZPSharers::showPickPhotoWindow() { showPickPhotoWindowJNI(); }
void ZPSharers::showNativeShareUI(const std::string& text, const std::string& path) {
    showNativeShareUIJNI(text, path);
}
void ZPSharers::showLoadingIndicator() { showLoadingIndicatorJNI(); }
void ZPSharers::hideLoadingIndicator() { hideLoadingIndicatorJNI(); }
