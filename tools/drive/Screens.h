// The screens that `open` knows. Each file of screens/ adds those of one area:
//     const drive::Screens kScreens = {
//         {"UI_ExitLayer", [] { drive::show(UI_Creator::createExitLayer()); }},
//         {"UI_RankDialog", [](drive::Arguments& arguments) { openRank(int(arguments.number(1))); }},
//     };
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "tools/drive/Arguments.h"

namespace engine {
class Node;
}

namespace drive {

// Puts a layer or dialog on the running scene, over what is there; a scene takes the running one's place.
void show(engine::Node* screen, int z = 500);

struct Screen {
    using Open = std::function<void(Arguments&)>;

    Screen(const char* name, Open open) : name(name), open(std::move(open)) {}
    Screen(const char* name, std::function<void()> open) : name(name), open([open](Arguments&) { open(); }) {}

    const char* name;
    Open open;
};

struct Screens {
    Screens(std::initializer_list<Screen> screens) {
        for (const Screen& screen : screens) all().emplace(screen.name, screen.open);
    }

    static std::map<std::string, Screen::Open>& all() {
        static std::map<std::string, Screen::Open> table;
        return table;
    }
};

}  // namespace drive
