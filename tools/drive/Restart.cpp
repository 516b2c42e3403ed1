/*
 * Hands a running script to a fresh process: settings and progress go into a file in memory, then
 * the process replaces itself with its own program. A single function lists the fields for both
 * directions, saving them with a Writer and filling them with a Reader, so the two sides agree on
 * the order. The open descriptor survives the replacement, and an environment variable tells the
 * new process its number.
 */
#include "tools/drive/Restart.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>

#include "host/shell/Paths.h"
#include "sdk/Clock.h"
#include "tools/drive/Arguments.h"

namespace drive {
namespace {

// Holds the descriptor of the handed-over state.
constexpr char kHandOver[] = "VARNISK_DRIVE_HAND_OVER";

// Opening this path gives a position of its own at the start of the file, so the reader need not
// rewind what the writer left.
std::string descriptorPath(const std::string& descriptor) { return "/proc/self/fd/" + descriptor; }

struct Writer {
    std::ofstream stream;

    // Quoting keeps blanks and quotation marks inside a text, while the blank after it separates
    // it from the next value.
    void operator()(const std::string& text) { stream << std::quoted(text) << ' '; }
    // 17 digits bring back the same double: 0.1 is written as 0.10000000000000001.
    void operator()(const auto& number) { stream << std::setprecision(17) << number << ' '; }
    void length(const auto& list) { (*this)(list.size()); }
};

struct Reader {
    std::ifstream stream;

    void operator()(std::string& text) { stream >> std::quoted(text); }
    void operator()(auto& number) { stream >> number; }
    void length(auto& list) {
        size_t size = 0;
        stream >> size;
        // Resizing first lets the loops in transfer run over the same number of elements when
        // reading as when writing.
        list.resize(size);
    }
};

// The profile and --set are left out: they have been applied, and the game may have changed those values since.
void transfer(auto&& field, Settings& settings, Progress& progress) {
    const auto pairs = [&](auto& list) {
        field.length(list);
        for (auto& [name, value] : list) {
            field(name);
            field(value);
        }
    };
    shell::Options& host = settings.host;
    // The size must hold a value before the addresses of its width and height are taken below.
    host.size = host.size.value_or(shell::kPhoneSize);
    for (auto* text : {&host.home, &host.package, &host.language, &settings.lastShot}) field(*text);
    for (auto* number : {&host.size->width, &host.size->height}) field(*number);
    for (auto* flag : {&host.checkJni, &host.onScreen, &settings.temporaryHome, &settings.strict}) field(*flag);
    field(host.clock);
    field(host.seed);
    pairs(host.hostSettings);

    field(progress.failed);
    field(progress.script.readsInput);
    field.length(progress.script.waiting);
    for (Line& line : progress.script.waiting) {
        field(line.text);
        field(line.file);
        field(line.number);
    }
    // The keys of a map are const and cannot be read into, so its pairs travel as a vector and the
    // map is built again.
    std::vector<std::pair<std::string, double>> marks(progress.marks.begin(), progress.marks.end());
    pairs(marks);
    progress.marks = {marks.begin(), marks.end()};
    std::vector<std::pair<std::string, std::string>> kept(progress.kept.begin(), progress.kept.end());
    pairs(kept);
    progress.kept = {kept.begin(), kept.end()};
}

// The limit that plays a full disk also holds for a file in memory.
void withRoomOnDisk(auto&& write) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit lifted{limit.rlim_max, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lifted);
    write();
    // The old limit is put back because it passes on through execl, and the new process should
    // meet the same full disk.
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

void restartProcess(const Session& session, double absence) {
    Settings settings = session.settings;
    Progress progress = session.progress;
    settings.host.clock = plinvo::Clock::now() + absence;
    settings.host.hostSettings = session.host.settings();
    ++settings.host.seed;

    // Without the close-on-exec flag, the descriptor stays open in the program that execl starts.
    const std::string descriptor = std::to_string(memfd_create("hand-over", 0));
    // The Writer is a temporary, so its stream is flushed and closed within this call, before the
    // limit returns and execl skips all destructors.
    withRoomOnDisk([&] { transfer(Writer{std::ofstream(descriptorPath(descriptor))}, settings, progress); });
    setenv(kHandOver, descriptor.c_str(), 1);
    const std::string program = shell::paths::program();
    execl("/proc/self/exe", program.c_str(), nullptr);
    // execl returns only when it has failed.
    throw Failure("the driver could not start itself again");
}

bool resumeAfterRestart(Settings& settings, Progress& progress) {
    const char* descriptor = std::getenv(kHandOver);
    if (!descriptor) return false;
    transfer(Reader{std::ifstream(descriptorPath(descriptor))}, settings, progress);
    close(std::atoi(descriptor));
    unsetenv(kHandOver);
    // The old process was replaced before it could answer its command, so the answer comes from
    // here.
    printAnswer({});
    return true;
}

}  // namespace drive
