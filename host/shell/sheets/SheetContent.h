// What each kind of host screen says and shows.
#pragma once

#include <array>
#include <string>

namespace shell {

// Texts are language keys, or plain text that is shown as it stands. What is empty is left out.
struct SheetContent {
    std::string title;
    std::string picture;
    bool isFilm = false;
    std::string headline;
    std::string body;
    std::string accept;
    std::string decline;
};

// The host's own texts for the sheet: a price, a text to share, or an alert's message, title and button.
using SheetTexts = std::array<std::string, 3>;

SheetContent describeSheet(const std::string& kind, const SheetTexts& texts);

}  // namespace shell
