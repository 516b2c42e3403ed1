/*
 * Builds paths from the location of the running executable, so the working directory does not
 * matter.
 */
#include "host/shell/Paths.h"

#include <filesystem>

namespace shell::paths {
namespace {

std::string besideProgram(const std::string& path) {
    // Folds .. away by text alone: beside /b/x/play, ../package/ becomes /b/package/ and keeps its
    // last slash.
    return (std::filesystem::path(program()).parent_path() / path).lexically_normal();
}

}  // namespace

std::string program() { return std::filesystem::read_symlink("/proc/self/exe"); }
std::string library() { return besideProgram("libvarnisk.so"); }
std::string javaClasses() { return besideProgram("host.jar"); }
std::string package() { return besideProgram("../package/"); }
std::string profile(const std::string& name) { return besideProgram("../../tools/profiles/" + name + ".json"); }

}  // namespace shell::paths
