// Chooses the language of the interface and supplies what depends on it: texts, the font and picture variants.
#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>

class LocalizedMgr {
public:
    static LocalizedMgr* getInstance();

    // `languages` is one comma-separated list; a code counts as supported when it occurs anywhere in it.
    static void setLanguages(const std::string& languages, const std::string& folder);
    static void setFont(const std::string& code, const std::string& fontFile);
    static void setDefaultLanguages(const std::string& code);

    // The device's language as one of the game's codes, supported or not.
    static std::string getLanguage();
    // The language of the interface: the player's choice, else the device's if supported, else the default.
    static std::string getLanguageCode();
    // The language whose texts are shown: the interface's, or the default when that has no file.
    static std::string currentLanguageCode();
    // The device's language if the game offers it, else empty.
    static std::string getRecommendLanguage();
    static std::string getPreferredLanguage();
    // Stores the choice and loads its texts. The caller announces the change.
    static void setPreferredLanguage(const std::string& code);

    // The text of a key. Anything that is no key comes back unchanged.
    static std::string getLocalizedString(const std::string& key);
    // A reference to one of the host's own string resources.
    static std::string localizedAndroidString(const std::string& key);
    static std::string localizedStringFilePath(const std::string& code);
    // "a/b-ja.png" for "a/b.png" and "ja" if that file exists, else empty.
    static std::string localizedFilePath(const std::string& path, const std::string& code);
    // The best existing variant of a file for the interface's language. Touches the disk: not for every frame.
    static std::string getLocalizedFile(const std::string& path);
    static std::string getFont();

    void reloadLocalizedStrings();
    bool readLocalizedStrings();
    std::string localizedString(const std::string& key);

private:
    static bool isListed(const std::string& code);

    static inline std::string sLanguages;
    static inline std::string sLocalizedStringPath;
    static inline std::string m_defaltLanguage = "en";
    static inline std::map<std::string, std::string> sFonts;

    std::string m_languageCode;
    rapidjson::Document m_strings;
};
