// The writable folder, held by one running copy of the game at a time.
#pragma once

#include <string>

namespace shell {

class Home {
public:
    // Creates and locks the folder. Throws std::runtime_error when it cannot be written or another copy holds it.
    explicit Home(const std::string& folder);
    ~Home();
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    // Absolute, and ending in "/".
    const std::string& path() const { return m_path; }

    // $XDG_DATA_HOME/varnisk/
    static std::string usualFolder();
    // A new, empty folder, which the caller removes.
    static std::string makeTemporaryFolder();

private:
    std::string m_path;
    int m_lock = -1;
};

}  // namespace shell
