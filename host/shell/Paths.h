// Where the build has put things, found from the running program, which lies in build/PRESET/.
#pragma once

#include <string>

namespace shell::paths {

std::string program();
std::string library();
std::string javaClasses();
// Ends in "/".
std::string package();
std::string profile(const std::string& name);

}  // namespace shell::paths
