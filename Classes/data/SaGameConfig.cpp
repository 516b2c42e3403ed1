/*
 * Puts the rating rules on top of the SaS3 settings. When IsOrganic holds, both store chances are
 * 100 and the remote values are ignored. Country codes are compared in upper case, so the remote
 * lists must hold upper-case codes.
 */
#include "data/SaGameConfig.h"

#include "Prelude.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kCertain = 100;

std::string countryCode() {
    std::string code = ZembraGameShow::getCountryCode();
    for (char& letter : code) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return code;
}

// The entries of "[A,B]", just as they stand.
std::vector<std::string> entriesOf(const std::string& list) {
    std::vector<std::string> entries;
    // Cuts off the first and last character without checking that they are brackets; "[]" leaves
    // no entries.
    if (list.size() > 1) QHUtilities::SplitString(list.substr(1, list.size() - 2), entries, ",");
    std::erase(entries, "");
    return entries;
}

}  // namespace

int SaGameConfig::GetRate5StarInStoreProb() {
    return QHUtilities::IsOrganic() ? kCertain : SaS3::GetRate5StarInStoreProb();
}

int SaGameConfig::GetRateInStoreProb() {
    if (QHUtilities::IsOrganic()) return kCertain;
    const std::string country = countryCode();
    for (const std::string& entry : entriesOf(GetRateInStoreCountry())) {
        std::vector<std::string> parts;
        QHUtilities::SplitString(entry, parts, ":");
        // With "[US:30,DE:50]" and country DE this returns 50. The first match wins, and atoi
        // turns text that is no number into 0.
        if (parts.size() >= 2 && parts[0] == country) return std::atoi(parts[1].c_str());
    }
    // Without the SaS3 qualifier the method would call itself.
    return SaS3::GetRateInStoreProb();
}

bool SaGameConfig::GetAutoShowRate() {
    const std::string country = countryCode();
    for (const std::string& hidden : entriesOf(GetRateHiddenCountries())) {
        log("GetAutoShowRate country={},countryName={}", country, hidden);
        const int order = hidden.compare(country);
        log("GetAutoShowRate re={}", order);
        if (order == 0) return false;
    }
    return true;
}
