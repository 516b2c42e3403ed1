// A tester's tool: checks that every language file exists, parses and has balanced braces, and reports in Chinese.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class LocalizedJsonChecker {
public:
    static LocalizedJsonChecker* getInstance();
    static void destroyInstance();

    // Checks all files on the first call; answers whether every one passed.
    bool init();
    const std::string& getReport() const { return m_report; }

    bool checkLanguageFile(const std::string& code, std::vector<std::string>& errors) const;
    static bool checkStringBrackets(const std::string& value, const std::string& key, std::string& message);
    static std::string getLanguageFilePath(const std::string& code);

    void logInfo(const std::string& text);
    void logError(const std::string& text);

    // Every language of the game by code, with its name in that language.
    static const std::map<std::string, std::string>& languages();

private:
    static std::unique_ptr<LocalizedJsonChecker> sInstance;

    bool m_checked = false;
    bool m_passed = true;
    std::string m_report;
};
