// Commands on time and on the life of the application.
#include "sdk/Clock.h"
#include "tools/drive/Command.h"
#include "tools/drive/Restart.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

void wait(Session& session, Arguments& arguments, Answer&) {
    const double seconds = arguments.number();
    if (seconds < 0) throw Failure("frames cannot run backwards");
    session.host.run(seconds);
}

// The number may be negative, which sets the clock back; unlike "wait", this has no check against
// it.
void moveClock(Session&, Arguments& arguments, Answer&) { plinvo::Clock::advance(arguments.number()); }

// Runs no frames itself. An hour away is "background", "clock 3600", "foreground".
void background(Session& session, Arguments&, Answer&) { session.host.setMinimised(true); }

void foreground(Session& session, Arguments&, Answer&) { session.host.setMinimised(false); }

void killGame(Session& session, Arguments& arguments, Answer&) {
    // Read before anything else, so that a bad number fails while the game is still open.
    const double absence = arguments.number(0);
    // If this throws, the restart does not happen, and the failure belongs to the run that caused
    // it.
    session.requireNothingAmiss();
    restartProcess(session, absence);
}

void restart(Session& session, Arguments& arguments, Answer&) {
    const double absence = arguments.number(0);
    session.requireNothingAmiss();
    // The one difference from killGame: here the game is closed in an orderly way before the
    // process starts anew.
    session.host.close();
    restartProcess(session, absence);
}

void expectQuit(Session& session, Arguments&, Answer&) {
    // Looks at this moment only and does not wait, so a script has to allow for the time that
    // quitting takes.
    if (!session.host.hasQuit()) throw Failure("the game is still running");
}

const Commands kCommands = {
    {"wait", "SECONDS", "runs frames", wait},
    {"clock", "SECONDS", "moves device and server time, without frames", moveClock},
    {"background", "", "minimises the game", background},
    {"foreground", "", "brings it back", foreground},
    {"restart", "[SECONDS]", "closes the game and starts it again, so much later", restart},
    {"kill", "[SECONDS]", "the same without warning, so without the background callback", killGame},
    {"expect-quit", "", "checks that the game has ended its run", expectQuit},
};

}  // namespace
}  // namespace drive
