// A text table read from lines of the form "key" = "value"; in the device's language (Japanese or English).
#pragma once

#include <map>
#include <string>

namespace QHSupports {

class QHLanguages {
public:
    static QHLanguages* curLanguages();

    void initCurLanguage();
    void resetCurrentLanguage();
    // The key itself when the table has no text for it.
    std::string valueForString(const std::string& key) const;

private:
    QHLanguages() { initCurLanguage(); }

    std::map<std::string, std::string> m_values;
};

}  // namespace QHSupports
