// Seeded random play: mostly taps on buttons and tiles, now and then the back key, an absence or a jump of the clock.
#include <random>
#include <set>

#include "engine/scene/Director.h"
#include "sdk/Clock.h"
#include "tools/drive/Command.h"
#include "tools/drive/Session.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

using engine::Node;
using engine::Vec2;

// So many inputs in a row that change neither the screens, their buttons nor the tiles mean a dead end.
constexpr int kStuckAfter = 200;
constexpr double kAbsences[] = {1, 15, 130, 3600, 7300, 86400, 8 * 86400};

bool isScreen(const std::string& name) {
    const auto endsName = [&](const char* end) { return name.ends_with(end) && name != end; };
    return name.starts_with("UI_") ||
           std::ranges::any_of(std::array{"Scene", "Layer", "Dialog", "Pop", "Sheet"}, endsName);
}

class Monkey {
public:
    // Its own generator, so that the game's numbers do not depend on how the monkey chooses.
    explicit Monkey(Session& session)
        : m_host(session.host), m_random(session.settings.host.seed + engine::Director::shared().getFrameCount()) {}

    void run(int inputs, Answer& answer) {
        int made = 0;
        for (look(); made < inputs && m_unchanged < kStuckAfter && !m_host.hasQuit(); ++made) {
            act();
            m_host.run(below(10) == 0 ? 1.5 : 0.05 * below(8));
            look();
        }
        answer.add("screens", m_seen);
        answer.add("stuck", m_unchanged >= kStuckAfter);
        answer.add("inputs", made);
    }

private:
    void look() {
        m_buttons.clear();
        m_tiles.clear();
        std::string outline;
        for (Node* node : visibleNodes(m_host)) {
            const std::string name = className(*node);
            if (isScreen(name)) {
                m_seen.insert(name);
                outline += name;
            }
            const Vec2 middle = middleOf(*node);
            if (!engine::Rect({}, engine::winSize()).contains(middle)) continue;
            if (name == "NumberCube") {
                m_tiles.push_back(middle);
            } else if (node->describe().pressable) {
                m_buttons.push_back(middle);
            }
        }
        outline += std::to_string(m_buttons.size()) + "/" + std::to_string(m_tiles.size());
        m_unchanged = std::exchange(m_outline, outline) == outline ? m_unchanged + 1 : 0;
    }

    void act() {
        const int roll = below(100);
        // Quitting would end the run early.
        if (m_outline.find("UI_ExitLayer") != std::string::npos && !m_host.isCovered()) {
            m_host.back();
        } else if (roll < 2) {
            leaveAndReturn();
        } else if (roll < 3) {
            plinvo::Clock::advance(absence() * (below(5) == 0 ? -1 : 1));
        } else if (roll < 7) {
            m_host.back();
        } else if (roll < 13) {
            m_host.drag(anywhere(), anywhere());
        } else if (roll < 45 && !m_tiles.empty()) {
            touchTile();
        } else if (roll < 90 && !m_buttons.empty()) {
            tapButton();
        } else if (engine::Input::shared().getTextReceiver()) {
            m_host.type(std::array{"Ada", " ", "\"%s{}", "名字", "🙂", "\n"}[below(6)]);
        } else {
            m_host.tap(anywhere());
        }
    }

    void leaveAndReturn() {
        m_host.setMinimised(true);
        plinvo::Clock::advance(absence());
        m_host.setMinimised(false);
    }

    void touchTile() {
        const Vec2 tile = m_tiles[below(m_tiles.size())];
        if (below(2) == 0) return m_host.tap(tile);
        const int distance = below(601) - 300;
        m_host.drag(tile, tile + (below(2) == 0 ? Vec2{distance, 0} : Vec2{0, distance}));
    }

    // The buttons drawn last belong to the dialog on top, so they are favoured.
    void tapButton() {
        const size_t choices = below(2) == 0 ? m_buttons.size() : std::min<size_t>(m_buttons.size(), 4);
        const Vec2 button = m_buttons[m_buttons.size() - 1 - below(choices)];
        m_host.tap(button);
        if (below(8) == 0) m_host.tap(button);
    }

    int below(size_t limit) { return int(m_random() % limit); }
    double absence() { return kAbsences[below(std::size(kAbsences))]; }
    Vec2 anywhere() { return {below(size_t(engine::winSize().width)), below(size_t(engine::winSize().height))}; }

    shell::Host& m_host;
    std::mt19937 m_random;
    std::vector<Vec2> m_buttons, m_tiles;
    std::set<std::string> m_seen;
    std::string m_outline;
    int m_unchanged = 0;
};

void monkey(Session& session, Arguments& arguments, Answer& answer) { Monkey(session).run(arguments.count(), answer); }

const Commands kCommands = {
    {"monkey", "N", "makes N seeded random inputs; answers the screens seen, and stuck", monkey}};

}  // namespace
}  // namespace drive
