/*
 * Fills one shared text table on the first curLanguages() call and answers lookups from it; a
 * later change of device language shows after a reset.
 */
#include "common/QHLanguages.h"

#include "Prelude.h"
#include "common/QHUtils.h"
#include "sdk/DeviceInfoManager.h"

namespace QHSupports {

QHLanguages* QHLanguages::curLanguages() {
    static QHLanguages instance;
    return &instance;
}

void QHLanguages::initCurLanguage() {
    const bool japanese = plinvo::DeviceInfoManager::getInstance()->getLanguageCode() == "ja";
    std::vector<std::string> entries;
    QHUtils::SplitString(Files::read(japanese ? "jp.txt" : "en.txt"), entries, ";");
    for (const auto& entry : entries) {
        std::vector<std::string> pieces;  // what precedes the key, the key, " = ", the value
        QHUtils::SplitString(entry, pieces, "\"");
        // An entry "play" = "Go" splits at its quotes into an empty piece, play, = and Go: the key
        // is piece 1, the value piece 3.
        if (pieces.size() >= 4) m_values[pieces[1]] = pieces[3];
    }
}

void QHLanguages::resetCurrentLanguage() {
    // Without this, keys absent from the new file would keep their old text.
    m_values.clear();
    initCurLanguage();
}

std::string QHLanguages::valueForString(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() || found->second.empty() ? key : found->second;
}

}  // namespace QHSupports
