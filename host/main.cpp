// The program that ./play starts.
#include <cstdio>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "host/shell/Desktop.h"
#include "host/shell/Heap.h"
#include "host/shell/Host.h"

namespace {

constexpr char kUsage[] = R"(Usage: varnisk [OPTION]...

  --home DIR          keep the saved game in DIR instead of $XDG_DATA_HOME/varnisk
  --profile NAME      play the saved player tools/profiles/NAME.json, in a folder of its own
  --host NAME=VALUE   a host setting, such as group=b or video=complete; may be repeated
  --language CODE     the device's language, such as de or zh-Hans
  --size WxH          the window's size, instead of one that fits the desktop
  --help              show this text
)";

// Reads the options, then runs the game from start to finish. Only --help returns to main; a
// finished game leaves through endProcess, and a failure leaves as an exception that main reports.
void play(shell::OptionReader reader) {
    shell::Options options;
    while (!reader.done()) {
        if (reader.take("--help")) {
            std::fputs(kUsage, stdout);
            return;
        }
        if (!reader.takeCommon(options)) throw std::runtime_error("unexpected argument " + reader.operand());
    }
    if (options.home.empty()) {
        // Without --home, each profile gets a folder below the usual one, so --profile rich plays
        // in varnisk/profiles/rich and leaves the ordinary saved game alone.
        options.home = shell::Home::usualFolder() + (options.profile.empty() ? "" : "profiles/" + options.profile);
    }

    // Started before the host, so that the other thread touches the memory while the VM and the
    // window come up.
    shell::warmUpHeap();
    shell::Host host(options);
    engine::Audio::openDevice();
    host.startGame();
    shell::runOnDesktop(host);
    host.close();
    engine::Audio::closeDevice();
    // Ends the process on the spot, so the host's destructor does not run here; what the game must
    // hear before the end has to come from close.
    shell::endProcess(0);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        play(shell::OptionReader({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varnisk: %s\n", error.what());
        shell::endProcess(1);
    }
}
