// Finds a configuration table in the package, where it is stored under a name like a language file's.
#pragma once

#include <map>
#include <string>

class CodeMixUtil {
public:
    static CodeMixUtil* getInstance();

    /// "expert.txt" gives "xdata/extra/it-1.json"; an unknown name gives the empty text.
    std::string getJsonCfgPath(const std::string& name) const;

private:
    CodeMixUtil();
    void init();

    std::map<std::string, std::string> m_table;
};
