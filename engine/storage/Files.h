// The game package's files, found along search paths, and the player's writable folder. Any thread may call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // Folders are answered with a "/" at the end.
    static void setPackageRoot(std::string_view folder);
    static std::string packageRoot();

    // Creates the folder; false when nothing can be written there.
    static bool setWritableFolder(std::string_view folder);
    static std::string writableFolder();

    // Folders inside the package (or absolute ones), tried in order; the package root is always tried last.
    static void setSearchPaths(std::vector<std::string> folders);
    static std::vector<std::string> searchPaths();

    // The full path of a file, or "" when there is none. An absolute path is looked for only where it points.
    static std::string resolve(std::string_view path);
    static bool exists(std::string_view path) { return !resolve(path).empty(); }

    // The whole file; empty when it is missing.
    static std::string read(std::string_view path);
    // The names in a folder, sorted.
    static std::vector<std::string> list(std::string_view folder);

    // Replaces the file in one step, or leaves it as it was. Here a relative path lies in the writable folder.
    static bool write(std::string_view path, std::string_view contents);
    static bool remove(std::string_view path);
};

}  // namespace engine
