// The table of commands. Each file of commands/ adds its own rows:
//     const Commands kCommands = {{"wait", "SECONDS", "runs frames", wait}};
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "tools/drive/Answer.h"
#include "tools/drive/Arguments.h"

namespace drive {

class Session;

struct Command {
    const char* name;
    const char* arguments;
    const char* purpose;
    // Throws Failure, or fills in the answer. Arguments that it leaves over are a failure too.
    void (*run)(Session&, Arguments&, Answer&);
};

struct Commands {
    Commands(std::initializer_list<Command> commands) {
        for (const Command& command : commands) all().emplace(command.name, command);
    }

    static std::map<std::string, Command>& all() {
        static std::map<std::string, Command> table;
        return table;
    }
};

}  // namespace drive
