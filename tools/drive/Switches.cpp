// The switches are constant functions of the library. The dynamic linker prefers the program's own definitions, so
// these answer in their place and the game needs no hook.
#include "tools/drive/Switches.h"

#include <dlfcn.h>

#include "rules/QHUtilities.h"
#include "tools/drive/Arguments.h"

namespace {

// In the environment, a switch stays on when a script restarts the game.
std::string variable(const std::string& feature) { return "VARNISK_DRIVE_SWITCH_" + feature; }

using Switch = bool (*)();

bool libraryAnswer(Switch own) {
    Dl_info symbol{};
    dladdr(reinterpret_cast<void*>(own), &symbol);
    return reinterpret_cast<Switch>(dlsym(RTLD_NEXT, symbol.dli_sname))();
}

template <Switch own>
bool isOn(const char* feature) {
    static const bool on = std::getenv(variable(feature).c_str()) || libraryAnswer(own);
    return on;
}

}  // namespace

bool QHUtilities::IsABTestV15_C() { return isOn<IsABTestV15_C>("contest"); }
bool QHUtilities::IsTestGameHammer() { return isOn<IsTestGameHammer>("hammer"); }
bool QHUtilities::IsTestAutoMerge() { return isOn<IsTestAutoMerge>("auto-merge"); }

void drive::switchOn(const std::string& feature) {
    if (feature != "contest" && feature != "hammer" && feature != "auto-merge")
        throw Failure("--switch takes contest, hammer or auto-merge, not " + feature);
    setenv(variable(feature).c_str(), "1", 1);
}
