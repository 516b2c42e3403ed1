// How a run is set up, and the command-line options that play and the driver have in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/shell/Window.h"

namespace shell {

using Setting = std::pair<std::string, std::string>;

struct Options {
    std::string home;
    // The game's package, when not the one built beside the program.
    std::string package;
    std::string profile;
    std::string language;
    std::vector<Setting> hostSettings;
    std::vector<Setting> storedValues;  // a key, and its value as JSON
    std::optional<PixelSize> size;

    // Off screen, silent and on a virtual clock: the driver, the benchmark and the tests.
    bool driven = false;
    // Driven all the same, but in a window on the display.
    bool onScreen = false;
    double clock = 1798286400;  // 2026-12-26 12:00 UTC
    unsigned seed = 1;
    bool checkJni = false;
};

// Walks a command line. Whatever is wrong with it is thrown as std::runtime_error.
class OptionReader {
public:
    explicit OptionReader(std::vector<std::string> words) : m_words(std::move(words)) {}

    bool done() const { return m_next == m_words.size(); }
    // Takes the next word if it is this option.
    bool take(std::string_view option);
    // The value of the option just taken.
    std::string value();
    Setting setting();
    // Takes --home, --profile, --host, --language or --size with its value, if one is next.
    bool takeCommon(Options& options);
    // Takes the next word, which must not be an option.
    std::string operand();

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

}  // namespace shell
