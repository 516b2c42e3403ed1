// Whole text files in the writable folder.
#pragma once

#include "engine/storage/Files.h"
#include "sdk/Singleton.h"

namespace plinvo {

// Passes whole-file reads and writes on to the engine's Files with paths unchanged, so callers put
// the writable folder in front themselves; `writeText` takes the text before the path.
class FileManager : public Singleton<FileManager> {
public:
    // Ends in "/".
    std::string getWritablePath() const { return engine::Files::writableFolder(); }
    bool isFileExist(std::string_view path) const { return engine::Files::exists(path); }
    std::string readText(std::string_view path) const { return engine::Files::read(path); }
    bool writeText(std::string_view text, std::string_view path) const { return engine::Files::write(path, text); }
};

}  // namespace plinvo
