// The switches are constant functions of the library. The dynamic linker prefers the program's own definitions, so
// these answer in their place and the game needs no hook.
#include "tools/drive/Switches.h"

#include <dlfcn.h>

#include "rules/QHUtilities.h"
#include "tools/drive/Arguments.h"

namespace {

bool contest = false, hammer = false, autoMerge = false;

using Switch = bool (*)();

bool libraryAnswer(Switch own) {
    Dl_info symbol{};
    dladdr(reinterpret_cast<void*>(own), &symbol);
    return reinterpret_cast<Switch>(dlsym(RTLD_NEXT, symbol.dli_sname))();
}

template <Switch own>
bool isOn(bool forced) {
    static const bool byItself = libraryAnswer(own);
    return forced || byItself;
}

}  // namespace

bool QHUtilities::IsABTestV15_C() { return isOn<IsABTestV15_C>(contest); }
bool QHUtilities::IsTestGameHammer() { return isOn<IsTestGameHammer>(hammer); }
bool QHUtilities::IsTestAutoMerge() { return isOn<IsTestAutoMerge>(autoMerge); }

void drive::switchOn(const std::string& feature) {
    const std::map<std::string, bool*> features{{"contest", &contest}, {"hammer", &hammer}, {"auto-merge", &autoMerge}};
    if (!features.contains(feature)) throw Failure("--switch takes contest, hammer or auto-merge, not " + feature);
    *features.at(feature) = true;
}
