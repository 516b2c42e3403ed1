/*
 * Checks that each language file exists, parses as a JSON object and has balanced braces in its
 * texts. init walks through languages(), collects the errors of each file from checkLanguageFile
 * and builds one report. The result is kept, so the files are read once per instance.
 */
#include "common/LocalizedJsonChecker.h"

#include "Prelude.h"

std::unique_ptr<LocalizedJsonChecker> LocalizedJsonChecker::sInstance;

LocalizedJsonChecker* LocalizedJsonChecker::getInstance() {
    if (!sInstance) sInstance = std::make_unique<LocalizedJsonChecker>();
    return sInstance.get();
}

// Pointers from getInstance are invalid after this. The next getInstance makes a new object, which
// checks the files afresh.
void LocalizedJsonChecker::destroyInstance() { sInstance.reset(); }

const std::map<std::string, std::string>& LocalizedJsonChecker::languages() {
    // These are the codes that setUpLanguages offers, plus "en". A language added there is checked
    // only if it is listed here too.
    static const std::map<std::string, std::string> kLanguages = {
        {"ar", "العربية"},
        {"cs", "Čeština"},
        {"da", "Dansk"},
        {"de", "Deutsch"},
        {"el", "Ελληνικά"},
        {"en", "English"},
        {"es", "Español"},
        {"fr", "Français"},
        {"he", "עברית"},
        {"id", "Bahasa Indonesia"},
        {"it", "Italiano"},
        {"ja", "日本語"},
        {"kk", "Қазақ тілі"},
        {"ko", "한국어"},
        {"ms", "Bahasa Melayu"},
        {"nl", "Nederlands"},
        {"no", "Norsk"},
        {"pt", "Português"},
        {"pt-BR", "Português Brasileiro"},
        {"ro", "Română"},
        {"ru", "Русский"},
        {"sv", "Svenska"},
        {"th", "ภาษาไทย"},
        {"tr", "Türkçe"},
        {"vi", "Việt Ngữ"},
        {"zh-Hans", "简体中文"},
        {"zh-Hant", "繁體中文"},
    };
    return kLanguages;
}

bool LocalizedJsonChecker::init() {
    if (m_checked) return m_passed;

    size_t failed = 0;
    std::string details;
    for (const auto& [code, name] : languages()) {
        std::vector<std::string> errors;
        if (checkLanguageFile(code, errors)) continue;
        ++failed;
        details += fmt::format("\n【{} ({})】\n", name, code);
        for (const auto& error : errors) details += "  - " + error + "\n";
    }

    const size_t all = languages().size();
    m_checked = true;
    m_passed = failed == 0;
    // This assignment replaces the report, so lines from logInfo and logError stay only if they
    // are added after the first check.
    m_report = fmt::format("多语言文件检查完成!\n总计: {} 个文件\n通过: {} 个文件\n失败: {} 个文件\n\n", all,
                           all - failed, failed);
    m_report += m_passed ? "✓ 所有文件检查通过！" : "=== 失败文件详细错误信息 ===\n" + details;
    return m_passed;
}

bool LocalizedJsonChecker::checkLanguageFile(const std::string& code, std::vector<std::string>& errors) const {
    // Always returns false, so that a caller can record an error and give up in one statement.
    const auto fail = [&](std::string error) {
        errors.push_back(std::move(error));
        return false;
    };
    const std::string path = getLanguageFilePath(code);
    if (!Files::exists(path)) return fail("文件不存在: " + path);
    const std::string text = Files::read(path);
    if (text.empty()) return fail("文件内容为空: " + path);
    rapidjson::Document texts;
    if (texts.Parse(text.c_str()).HasParseError()) return fail("JSON解析失败");
    if (!texts.IsObject()) return fail("根元素不是对象");

    bool passed = true;
    // Unlike the errors above, a bad text does not end the check, so one pass lists all of them.
    // Only strings directly under the root are looked at; other values are skipped.
    for (const auto& [key, value] : texts.GetObject()) {
        std::string message;
        if (value.IsString() && !checkStringBrackets(value.GetString(), key.GetString(), message))
            passed = fail(message);
    }
    return passed;
}

// Counts open braces, and fails at once when one closes that was never opened. In "a}" the depth
// falls to -1 at index 1, reported as position 2. Positions count bytes, not characters.
bool LocalizedJsonChecker::checkStringBrackets(const std::string& value, const std::string& key, std::string& message) {
    int depth = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\') {
            // Skips the character after a backslash, so an escaped brace is not counted.
            ++i;
        } else if (value[i] == '{') {
            ++depth;
        } else if (value[i] == '}' && --depth < 0) {
            message = fmt::format("在位置 {} 发现多余的 '}}'，键: \"{}\" -> 值: \"{}\"", i + 1, key, value);
            return false;
        }
    }
    // Braces still open at the end are reported by number: "{{0}" lacks one.
    if (depth > 0) message = fmt::format("缺少 {} 个 '}}'，键: \"{}\" -> 值: \"{}\"", depth, key, value);
    return depth == 0;
}

std::string LocalizedJsonChecker::getLanguageFilePath(const std::string& code) { return "xdata/" + code + ".json"; }

void LocalizedJsonChecker::logInfo(const std::string& text) { m_report += "\n[INFO] " + text; }

void LocalizedJsonChecker::logError(const std::string& text) { m_report += "\n[ERROR] " + text; }
