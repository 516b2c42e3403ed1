/*
 * Splits a script line into words once, in the constructor, and then hands them out through one
 * cursor, m_next, that only moves forward. A word keeps its text with quotes and escapes resolved,
 * and also the range that it took up in the line. Single arguments are read from the resolved
 * text, while rest() and commands() copy from the line itself, so that quotes survive for a later
 * parse.
 */
#include "tools/drive/Arguments.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace drive {
namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)); }

std::optional<double> toNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number, so "12px" is refused. from_chars also accepts "inf" and
    // "nan", which are ruled out here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

Arguments::Arguments(const std::string& line) : m_line(line) {
    for (size_t at = 0; at < line.size() && line[at] != '#';) {
        if (isBlank(line[at])) {
            ++at;
            continue;
        }
        Word word{"", at, at, line[at] == '"'};
        bool inQuotes = false;
        for (; at < line.size() && (inQuotes || !isBlank(line[at])); ++at) {
            // A quote can open or close inside a word: a"b c"d is the one word ab cd. Only a word
            // that begins with a quote counts as quoted.
            if (line[at] == '"') {
                inQuotes = !inQuotes;
            } else if (inQuotes && line[at] == '\\' && at + 1 < line.size()) {
                ++at;
                word.text += line[at] == 'n' ? '\n' : line[at];
            } else {
                word.text += line[at];
            }
        }
        if (inQuotes) throw Failure("a quote is not closed");
        word.end = at;
        m_words.push_back(std::move(word));
    }
}

std::string Arguments::peek() const { return done() ? "" : m_words[m_next].text; }

bool Arguments::pointIsNext() const {
    const auto isNumber = [this](size_t i) {
        return i < m_words.size() && !m_words[i].quoted && toNumber(m_words[i].text);
    };
    return isNumber(m_next) && isNumber(m_next + 1);
}

std::string Arguments::text() {
    if (done()) throw Failure("an argument is missing");
    return m_words[m_next++].text;
}

double Arguments::number() {
    const std::string word = text();
    const auto value = toNumber(word);
    if (!value) throw Failure(word + " is not a number");
    return *value;
}

int Arguments::count() {
    const double value = number();
    // The range is checked before the cast, so the value fits an int.
    if (value < 0 || value > 1e6 || value != std::floor(value))
        throw Failure("a count is a whole number up to 1000000");
    return int(value);
}

std::string Arguments::rest() {
    if (done()) throw Failure("an argument is missing");
    const size_t begin = m_words[m_next].begin;
    m_next = m_words.size();
    return m_line.substr(begin, m_words.back().end - begin);
}

std::vector<std::string> Arguments::words() {
    std::vector<std::string> words;
    while (!done()) words.push_back(text());
    return words;
}

std::vector<std::string> Arguments::commands() {
    std::vector<std::string> commands(1);
    for (; !done(); ++m_next) {
        const Word& word = m_words[m_next];
        // A quoted ";" does not cut, nor does one inside a word. "wait 1 ; tap x" gives "wait 1 "
        // and "tap x ", and an empty stretch gives an empty command.
        if (word.text == ";" && !word.quoted) {
            commands.emplace_back();
        } else {
            commands.back() += m_line.substr(word.begin, word.end - word.begin) + " ";
        }
    }
    return commands;
}

}  // namespace drive
