// Commands on what the screen shows.
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "data/GameDataService.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/UI/hall/UI_LoadingScene.h"
#include "tools/drive/Command.h"
#include "tools/drive/Expectation.h"
#include "tools/drive/Screens.h"
#include "tools/drive/Session.h"
#include "tools/drive/Targets.h"

// Null unless the program runs under ASan.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace drive {
namespace {

using engine::Node;

constexpr double kUsualPatience = 30;

template <bool shown>
void until(Session& session, Arguments& arguments, Answer& answer) {
    const std::string target = arguments.text();
    const double patience = arguments.number(kUsualPatience);
    const auto seconds = session.runUntil([&] { return findTargets(session.host, target).empty() != shown; }, patience);
    if (!seconds) throw Failure(fmt::format("{} did not {} within {} s", target, shown ? "show" : "go", patience));
    answer.add("seconds", std::round(*seconds * 1000) / 1000);
}

void expectShown(Session& session, Arguments& arguments, Answer&) { findTarget(session.host, arguments.text()); }

void absent(Session& session, Arguments& arguments, Answer&) {
    const std::string target = arguments.text();
    const auto shows = [&] { return !findTargets(session.host, target).empty(); };
    if (session.runUntil(shows, arguments.number(0))) throw Failure(target + " is showing");
}

void expectCount(Session& session, Arguments& arguments, Answer& answer) {
    const std::string target = arguments.text();
    expect("the number of " + target, answer.json(findTargets(session.host, target).size()), arguments);
}

void expectText(Session& session, Arguments& arguments, Answer& answer) {
    const std::string target = arguments.text();
    expect("the text of " + target, answer.json(findTarget(session.host, target)->describe().text), arguments);
}

void describe(const std::vector<Node*>& nodes, Answer& answer) {
    std::vector<rapidjson::Value> rows;
    for (Node* node : nodes) {
        const engine::NodeInfo info = node->describe();
        const engine::Rect box = node->worldBox();
        std::array<double, 4> rect = {box.x, box.y, box.width, box.height};
        for (double& number : rect) number = std::isfinite(number) ? std::round(number * 10) / 10 : 0;

        auto& row = rows.emplace_back(rapidjson::kObjectType);
        answer.put(row, "class", className(*node));
        answer.put(row, "name", node->getName());
        answer.put(row, "text", info.text);
        answer.put(row, "picture", info.picture);
        answer.put(row, "rect", rect);
        if (!info.key.empty()) answer.put(row, "key", info.key);
        if (info.pressable) answer.put(row, "pressable", true);
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
            // How tall the letters are drawn, in points, after shrinking and scaling.
            const float size = label->getFontSize() * label->getShrinkScale() * box.height /
                               std::max(label->getContentSize().height, 1.0f);
            answer.put(row, "letterSize", std::round(size * 10) / 10);
            if (!label->fitsBox()) answer.put(row, "spills", true);
        }
    }
    answer.add("nodes", rows);
}

void tree(Session& session, Arguments&, Answer& answer) { describe(visibleNodes(session.host), answer); }

void find(Session& session, Arguments& arguments, Answer& answer) {
    describe(findTargets(session.host, arguments.text()), answer);
}

bool isLoading() {
    // An alert of the host's can hold up the very first frame.
    if (!engine::runningScene()) return true;
    const auto* loading = engine::runningScene()->getChildByName<UI_LoadingScene>("loading");
    return loading && !loading->isFinished();
}

// A returning player gets as far as the hall. A new one gets a bare stage, because the tutorial would be in the way.
void leaveLoading(Session& session) {
    auto& director = engine::Director::shared();
    if (isLoading() && GameDataService::getGameInstance()->ShouldGuide())
        director.replaceScene(engine::Scene::create());
    session.runUntil([&] { return !isLoading() && !director.isChangingScene(); }, kUsualPatience);
}

void openScreen(Session& session, Arguments& arguments, Answer&) {
    const std::string name = arguments.text();
    const auto screen = Screens::all().find(name);
    if (screen == Screens::all().end()) throw Failure("there is no screen " + name + " to open (--help lists them)");
    leaveLoading(session);
    screen->second(arguments);
    session.host.step();
}

// Draws what changed, and lets the frame go.
void showFrame(shell::Host& host) {
    if (host.draw()) host.window().present();
}

void shot(Session& session, Arguments& arguments, Answer&) { session.host.savePicture(arguments.text()); }

// As in play: every frame that is not minimised is recorded, which loads its pictures and glyphs, and one in so many
// is rasterised.
void drawing(Session& session, Arguments& arguments, Answer&) {
    const int every = arguments.count();
    shell::Host& host = session.host;
    if (every == 0) return host.watch(nullptr);
    host.watch([&host, every, frames = 0](shell::Host::Work kind, const std::function<void()>& work) mutable {
        work();
        if (kind != shell::Host::Work::Frame || host.isMinimised() || host.hasQuit()) return;
        host.record();
        if (++frames % every == 0 && host.submit()) host.window().present();
    });
}

// The first pixel where the two differ by more than `tolerance` in any channel, as a text.
std::optional<std::string> firstDifference(const engine::Image& a, const engine::Image& b, int tolerance) {
    if (a.width() != b.width() || a.height() != b.height()) return "the sizes differ";
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color p = a.at(x, y), q = b.at(x, y);
            const int most =
                std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            if (most > tolerance) {
                return fmt::format("at ({}, {}) from the top left: {} {} {} {} drawn in parts, {} {} {} {} whole", x, y,
                                   p.r, p.g, p.b, p.a, q.r, q.g, q.b, q.a);
            }
        }
    }
    return std::nullopt;
}

// Off screen, for the length of a command, frames are drawn into so many buffers in turn.
class BuffersInTurn {
public:
    BuffersInTurn(shell::Window& window, int buffers) : m_window(window), m_turns(buffers > 1) {
        if (m_turns) m_window.drawInTurns(buffers);
    }
    ~BuffersInTurn() {
        if (!m_turns) return;
        m_window.drawInTurns(1);
        engine::Renderer::shared().invalidate();
    }
    BuffersInTurn(const BuffersInTurn&) = delete;
    BuffersInTurn& operator=(const BuffersInTurn&) = delete;

private:
    shell::Window& m_window;
    bool m_turns;
};

// Where the frame just drawn in parts differs from the same frame drawn whole over it. In a window, both are read back
// from what the display shows of it.
std::optional<std::string> differenceFromWhole(shell::Window& window, const engine::Image& drawn) {
    engine::Renderer& renderer = engine::Renderer::shared();
    if (window.isOffscreen()) return firstDifference(drawn, renderer.readWholeFrame(), 0);
    window.present();
    const engine::Image shown = window.pixelsShown();
    renderer.readWholeFrame();
    window.present();
    const engine::Image whole = window.pixelsShown();
    if (shown.empty() || whole.empty()) throw Failure("the window does not show");
    return firstDifference(shown, whole, 0);
}

// Each frame is drawn as in play, only where it changed, and then whole, which must look the same. It is drawn over
// what the surface holds: the last frame, or where buffers take turns the one so many frames before.
void redraws(Session& session, Arguments& arguments, Answer& answer) {
    shell::Host& host = session.host;
    engine::Renderer& renderer = engine::Renderer::shared();
    const long frames = std::lround(arguments.number() * shell::Host::kFramesPerSecond);
    const int buffers = arguments.done() ? 1 : arguments.count();
    if (buffers < 1 || (buffers > 1 && !host.window().isOffscreen())) {
        throw Failure("frames take turns in 1 buffer or more, and only off screen");
    }
    const BuffersInTurn turns(host.window(), buffers);
    host.draw(true);
    host.window().present();
    long inParts = 0;
    double shareDrawn = 0;
    for (long frame = 1; frame <= frames && !host.hasQuit(); ++frame) {
        host.step();
        if (!host.draw()) continue;
        const engine::Image drawn = renderer.readFrame();
        const double share = double(renderer.pixelsDrawn()) / (double(drawn.width()) * drawn.height());
        if (const auto difference = differenceFromWhole(host.window(), drawn)) {
            throw Failure(fmt::format("frame {} differs {}", frame, *difference));
        }
        if (host.window().isOffscreen()) host.window().present();
        if (share < 1) {
            ++inParts;
            shareDrawn += share;
        }
    }
    answer.add("inParts", inParts);
    answer.add("shareDrawn", inParts ? std::round(shareDrawn / double(inParts) * 1000) / 1000 : 1.0);
}

double residentMegabytes() {
    long size = 0, pages = 0;
    std::ifstream("/proc/self/statm") >> size >> pages;
    return std::round(double(pages * sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

double heapMegabytes() {
    if (__sanitizer_get_current_allocated_bytes) return double(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void memory(Session&, Arguments&, Answer& answer) {
    answer.add("liveNodes", Node::liveCount());
    answer.add("rssMb", residentMegabytes());
    answer.add("heapMb", std::round(heapMegabytes() * 100) / 100);
    answer.add("pictures", engine::Renderer::shared().picturesKept());
    answer.add("picturesAhead", engine::Texture::picturesMadeAhead());
    // The heap keeps what is freed, so what it holds grows when it splinters, however little is in use.
    if (__sanitizer_get_current_allocated_bytes) return;
    const auto heap = mallinfo2();
    answer.add("heldMb", std::round(double(heap.arena + heap.hblkhd) / (1 << 20) * 100) / 100);
}

void stats(Session& session, Arguments& arguments, Answer& answer) {
    showFrame(session.host);
    answer.add("drawCalls", engine::Renderer::shared().drawCalls());
    memory(session, arguments, answer);
    answer.add("missing", engine::missingThings());
}

// For a script that damages what the game reads, and looks at what was missed itself.
void takeMissing(Session&, Arguments&, Answer& answer) {
    answer.add("missing", engine::missingThings());
    engine::forgetMissingThings();
}

const Commands kCommands = {
    {"until", "TARGET [SECONDS]", "runs frames until it shows, for 30 s at most", until<true>},
    {"until-gone", "TARGET [SECONDS]", "runs frames until it no longer shows", until<false>},
    {"expect-shown", "TARGET", "checks that it shows", expectShown},
    {"absent", "TARGET [SECONDS]", "checks that it does not show, now and for so long", absent},
    {"expect-count", "TARGET [OP] NUMBER", "checks how many show", expectCount},
    {"expect-text", "TARGET [OP] JSON", "checks its text", expectText},
    {"tree", "", "the visible nodes in draw order", tree},
    {"find", "TARGET", "those of them that it names", find},
    {"open", "CLASS [ARGUMENT]...", "opens a screen directly, with sample arguments, once loading is over", openScreen},
    {"shot", "FILE.png", "draws the frame", shot},
    {"redraws", "SECONDS [BUFFERS]",
     "runs frames, each drawn where it changed and then whole, and fails where the two differ; answers how many were "
     "drawn in parts, and the share of the screen that they drew. Off screen, frames may take turns in 2 or more "
     "buffers, each drawn over the one so many frames before; in a window, what the display shows is compared",
     redraws},
    {"drawing", "EVERY", "from now on records every frame and rasterises one in EVERY; 0 stops", drawing},
    {"memory", "", "live nodes and memory, drawing nothing itself", memory},
    {"stats", "", "draw calls, live nodes, memory, and what was asked for and not found", stats},
    {"take-missing", "", "what was asked for and not found, or found damaged; --strict then overlooks it", takeMissing},
};

}  // namespace

void show(Node* screen, int z) {
    if (!screen) throw Failure("the screen could not be made");
    if (auto* scene = dynamic_cast<engine::Scene*>(screen)) {
        engine::Director::shared().replaceScene(scene);
    } else if (!screen->getParent()) {
        engine::runningScene()->addChild(screen, z);
    }
}

}  // namespace drive
