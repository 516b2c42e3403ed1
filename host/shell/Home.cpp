/*
 * Claims the writable folder for one process and works out where such folders lie. The constructor
 * makes the folder, then holds a lock on a file in it until the destructor closes the descriptor.
 */
#include "host/shell/Home.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace shell {

namespace fs = std::filesystem;

// The empty last part adds the closing slash: from /tmp, "a/../b" becomes "/tmp/b/".
Home::Home(const std::string& folder) : m_path((fs::absolute(folder) / "").lexically_normal()) {
    std::error_code error;
    fs::create_directories(m_path, error);
    if (!error && access(m_path.c_str(), W_OK) == 0) {
        // Close-on-exec keeps the descriptor from a program started by this process, which could
        // otherwise hold the lock after the game has ended.
        m_lock = open((m_path + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    if (m_lock < 0) {
        throw std::runtime_error("cannot write to " + m_path + ": " + (error ? error.message() : std::strerror(errno)));
    }
    // The system lets go of the lock however the process ends, so a crash leaves nothing to clean up.
    if (flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(m_lock);
        throw std::runtime_error("another copy of the game is already running on " + m_path);
    }
}

Home::~Home() { close(m_lock); }

std::string Home::usualFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/varnisk/";
    const char* user = std::getenv("HOME");
    if (!user || !*user) throw std::runtime_error("HOME is not set: name a folder with --home");
    return std::string(user) + "/.local/share/varnisk/";
}

std::string Home::makeTemporaryFolder() {
    // mkdtemp replaces the six X's in place, so path then holds the real name.
    std::string path = fs::temp_directory_path() / "varnisk-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path + ": " + std::strerror(errno));
    return path + "/";
}

}  // namespace shell
