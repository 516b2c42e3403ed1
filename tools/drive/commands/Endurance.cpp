// Commands for the long trials: finding a board from anywhere, whole games, a full disk, death in mid-save.
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "tools/drive/Command.h"
#include "tools/drive/Player.h"
#include "tools/drive/Session.h"
#include "tools/drive/Targets.h"
#include "tools/drive/WayBack.h"

namespace drive {
namespace {

constexpr int kMostTurnsInGame = 100, kMostMatches = 500;

// Shared by the commands and pwrite64 below, and counted from the start of the process. The count
// is raised before the two are compared, so a fatalWrite of 0 means that no write is fatal.
int writesMade = 0, fatalWrite = 0;

void resumePlay(Session& session, Arguments&, Answer&) {
    if (!findWayToMatch(session)) throw Failure("stuck: no taps lead to a match");
}

bool followsGame(const Node* node) {
    const std::string& name = className(*node);
    return name == "UI_GameFinishLayer" || name == "UI_MatchDialog";
}

void loseGame(Session& session, Arguments& arguments, Answer& answer) {
    // A turn finds a board, makes a match and plays on to lose. Should no closing screen follow
    // within 15 s, the next turn starts from wherever the game then is.
    for (int turns = 0; turns < kMostTurnsInGame; ++turns) {
        resumePlay(session, arguments, answer);
        session.host.run(1);
        tryMatches(session, kMostMatches, Aim::Lose);
        const auto isOver = [&] { return std::ranges::any_of(visibleNodes(session.host), followsGame); };
        if (session.runUntil(isOver, 15)) return;
    }
    throw Failure("the game does not end");
}

void countWrites(Session&, Arguments&, Answer& answer) { answer.add("writes", writesMade); }

// N counts from the start of the process, not from this command: after five writes, 6 means the
// next one.
void dieAtWrite(Session&, Arguments& arguments, Answer&) { fatalWrite = arguments.count(); }

void limitDisk(Session&, Arguments& arguments, Answer&) {
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the game has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves. The hard one stays, so a later "disk" without a number may raise
    // the soft limit to it again.
    limit.rlim_cur = arguments.done() ? limit.rlim_max : arguments.count();
    setrlimit(RLIMIT_FSIZE, &limit);
}

const Commands kCommands = {
    {"resume-play", "", "taps its way from any screen to a board, and makes a match", resumePlay},
    {"lose-game", "", "does so, and plays on until that game is over", loseGame},
    {"writes", "", "how many writes the store's file has had", countWrites},
    {"die-at-write", "N", "has the process killed halfway through the Nth of them", dieAtWrite},
    {"disk", "[BYTES]", "fills the disk: no file can be written past that size; without it, makes room", limitDisk},
};

}  // namespace
}  // namespace drive

// Takes the place of the C library's, through which the store writes.
extern "C" ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    const bool fatal = ++drive::writesMade == drive::fatalWrite;
    // A direct system call, since calling pwrite64 here would call this function again. Of a fatal
    // write of 4096 bytes, 2048 reach the file.
    const ssize_t written = syscall(SYS_pwrite64, file, bytes, fatal ? count / 2 : count, offset);
    // SIGKILL cannot be caught, so no handler, destructor or flush tidies up after the torn write.
    if (fatal) kill(getpid(), SIGKILL);
    return written;
}
