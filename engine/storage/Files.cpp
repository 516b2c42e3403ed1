/*
 * Finds package files by trying the search folders in order and then the package root, and
 * replaces files in the writable folder by way of a draft. The folders and the paths already found
 * lie in one Places behind one mutex. Public methods lock it themselves and a thread cannot take
 * it twice, so code that holds it must not call them.
 */
#include "engine/storage/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Places {
    std::mutex mutex;
    std::string packageRoot;
    std::string writableFolder;
    std::vector<std::string> searchPaths;
    // Only finds are kept, so a file that turns up later is still found. Cleared whenever the root
    // or the search paths change, on which the answers depend.
    std::map<std::string, std::string, std::less<>> resolved;

    std::string search(std::string_view path, fs::file_type type) const;
};

Places& places() {
    static Places instance;
    return instance;
}

bool isA(const fs::path& path, fs::file_type type) {
    std::error_code error;
    return fs::status(path, error).type() == type;
}

std::string Places::search(std::string_view path, fs::file_type type) const {
    const auto inside = [&](const std::string& folder) {
        // Joining an absolute path drops what stood before it: with the root /pkg/, a.png in
        // folder hd is /pkg/hd/a.png, but in folder /dl it is /dl/a.png.
        return (fs::path(packageRoot) / folder / path).lexically_normal();
    };
    for (const std::string& folder : searchPaths) {
        if (isA(inside(folder), type)) return inside(folder);
    }
    return isA(inside(""), type) ? inside("").string() : "";
}

std::string asFolder(std::string_view folder) {
    std::error_code error;
    return (fs::absolute(folder, error) / "").lexically_normal();
}

fs::path writablePath(std::string_view path) { return fs::path(Files::writableFolder()) / path; }

bool writeDurably(const fs::path& path, std::string_view contents) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // fwrite() answers 0 for a size of 0, so empty contents are let through separately.
    // fdatasync() sees only what fflush() has moved out of the stream's buffer.
    const bool written = (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
    // Closing comes first in the test, so that a failed write still closes the file.
    return std::fclose(file) == 0 && written;
}

}  // namespace

void Files::setPackageRoot(std::string_view folder) {
    const std::lock_guard lock(places().mutex);
    places().packageRoot = asFolder(folder);
    places().resolved.clear();
}

std::string Files::packageRoot() {
    const std::lock_guard lock(places().mutex);
    return places().packageRoot;
}

bool Files::setWritableFolder(std::string_view folder) {
    const std::lock_guard lock(places().mutex);
    const std::string& path = places().writableFolder = asFolder(folder);
    std::error_code error;
    fs::create_directories(path, error);
    // Making files in a folder takes the right both to write and to enter it. The folder stays set
    // even when this is false.
    return isA(path, fs::file_type::directory) && access(path.c_str(), W_OK | X_OK) == 0;
}

std::string Files::writableFolder() {
    const std::lock_guard lock(places().mutex);
    return places().writableFolder;
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    const std::lock_guard lock(places().mutex);
    places().searchPaths = std::move(folders);
    places().resolved.clear();
}

std::vector<std::string> Files::searchPaths() {
    const std::lock_guard lock(places().mutex);
    return places().searchPaths;
}

std::string Files::resolve(std::string_view path) {
    if (path.starts_with('/')) return isA(path, fs::file_type::regular) ? std::string(path) : "";

    const std::lock_guard lock(places().mutex);
    auto& resolved = places().resolved;
    if (const auto known = resolved.find(path); known != resolved.end()) return known->second;
    std::string full = places().search(path, fs::file_type::regular);
    if (!full.empty()) resolved.emplace(path, full);
    return full;
}

std::string Files::read(std::string_view path) {
    std::ostringstream contents;
    contents << std::ifstream(resolve(path), std::ios::binary).rdbuf();
    return std::move(contents).str();
}

std::vector<std::string> Files::list(std::string_view folder) {
    const std::lock_guard lock(places().mutex);
    std::vector<std::string> names;
    std::error_code error;
    // Lists the first match alone, not the search folders combined. Without a match the path is
    // empty and the iterator starts at its end.
    for (const auto& entry : fs::directory_iterator(places().search(folder, fs::file_type::directory), error)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool Files::write(std::string_view path, std::string_view contents) {
    const fs::path target = writablePath(path);
    // Beside its target, the draft can be renamed over it in one step.
    const fs::path draft = target.string() + ".new";
    std::error_code ignored;
    fs::create_directories(target.parent_path(), ignored);
    if (writeDurably(draft, contents) && std::rename(draft.c_str(), target.c_str()) == 0) return true;
    log("Cannot write {}: {}", target.string(), std::generic_category().message(errno));
    fs::remove(draft, ignored);
    return false;
}

bool Files::remove(std::string_view path) {
    std::error_code error;
    return fs::remove(writablePath(path), error);
}

}  // namespace engine
