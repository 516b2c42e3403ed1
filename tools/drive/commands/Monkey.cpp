// Seeded random play: mostly taps on buttons and tiles, now and then the back key, an absence or a jump of the clock.
#include <set>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "game/UI/hall/UI_ExitLayer.h"
#include "sdk/Clock.h"
#include "tools/drive/Command.h"
#include "tools/drive/Player.h"
#include "tools/drive/Session.h"
#include "tools/drive/Targets.h"
#include "tools/drive/WayBack.h"

namespace drive {
namespace {

using engine::Node;
using engine::Vec2;

// After so many inputs, and after the last, it has to find its way back to a board.
constexpr int kInputsBetweenChecks = 150;
// In seconds, from one second to eight days.
constexpr double kAbsences[] = {1, 15, 130, 3600, 7300, 86400, 8 * 86400};
// One is drawn evenly from the list, so an entry that stands twice comes up twice as often.
const shell::Setting kHostMoods[] = {
    {"video", "complete"},
    {"video", "complete"},
    {"video", "ask"},
    {"video", "skip"},
    {"video", "none"},
    {"video", "unavailable"},
    {"purchase", "succeed"},
    {"purchase", "fail"},
    {"purchase", "ask"},
    {"share", "succeed"},
    {"share", "fail"},
    {"review", "none"},
    {"review", "succeed"},
    {"interstitial", "complete"},
    {"interstitial", "unavailable"},
    {"notice", "ask"},
    {"notice", "dismiss"},
    {"interstitial", "none"},
};

// The name has to be longer than the ending: "GameMapLayer" counts as a screen, a bare "Layer"
// does not.
bool isScreen(const std::string& name) {
    const auto endsName = [&](const char* end) { return name.ends_with(end) && name != end; };
    return name.starts_with("UI_") ||
           std::ranges::any_of(std::array{"Scene", "Layer", "Dialog", "Pop", "Sheet"}, endsName);
}

// Each round first gathers what can be touched, then makes one input, then runs some frames.
// Between looking and acting it keeps positions, not nodes, so nothing dangles when an input
// destroys what was seen.
class Monkey {
public:
    // Its own generator, so that the game's numbers do not depend on how the monkey chooses.
    explicit Monkey(Session& session)
        : m_session(session),
          m_host(session.host),
          m_random(session.settings.host.seed + engine::Director::shared().getFrameCount()) {}

    void run(int inputs, Answer& answer) {
        int made = 0;
        bool stuck = false;
        while (made < inputs && !stuck && !m_host.hasQuit()) {
            look();
            act();
            // One pause in ten lasts 1.5 s. The others last 0 to 0.35 s, so that inputs also fall
            // into the middle of animations.
            m_host.run(below(10) == 0 ? 1.5 : 0.05 * below(8));
            if (below(50) == 0) m_host.draw();
            // The count goes up first, so both tests see the new number: 400 inputs are checked
            // after 150, 300 and 400. The search for a board also fails when the game has quit,
            // which must not pass for being stuck.
            if (++made % kInputsBetweenChecks == 0 || made == inputs)
                stuck = !findWayToMatch(m_session) && !m_host.hasQuit();
        }
        answer.add("screens", m_seen);
        answer.add("stuck", stuck);
        // Fewer than asked for when the game quit or got stuck.
        answer.add("inputs", made);
    }

private:
    void look() {
        m_buttons.clear();
        m_tiles.clear();
        // Now and then it also goes for what a dialog covers.
        for (Node* node : below(4) == 0 ? visibleNodes(m_host) : nodesOnTop(m_host)) {
            const std::string name = className(*node);
            // Noted before the test of the middle, so a screen counts even if its own centre lies
            // outside the window. Unlike the two lists, this set is not cleared between rounds.
            if (isScreen(name)) m_seen.insert(name);
            const Vec2 middle = middleOf(*node);
            // Matters for visibleNodes, which also gives nodes beyond the window's edge; a touch
            // there would be wasted.
            if (!engine::Rect({}, engine::winSize()).contains(middle)) continue;
            if (name == "NumberCube") {
                m_tiles.push_back(middle);
            } else if (node->describe().pressable || name.ends_with("Cell")) {
                // A "Cell" counts as a button even if it does not call itself pressable.
                m_buttons.push_back(middle);
            }
        }
    }

    void act() {
        // One roll from 0 to 99 decides, and each limit includes those before it: 2 in 100 leave,
        // 1 moves the clock, 45 touch a tile. A case whose list is empty falls through to the
        // next. Without tiles, the rolls from 13 to 89 all tap buttons, and without buttons too
        // they type or tap anywhere.
        const int roll = below(100);
        // Quitting would end the run early.
        if (UI_ExitLayer::instance && !m_host.isCovered()) {
            m_host.back();
        } else if (roll < 2) {
            leaveAndReturn();
        } else if (roll < 3) {
            // One jump in five goes backwards, as when someone resets the clock of the device.
            plinvo::Clock::advance(absence() * (below(5) == 0 ? -1 : 1));
        } else if (roll < 6) {
            m_host.back();
        } else if (roll < 8) {
            m_host.changeSetting(kHostMoods[below(std::size(kHostMoods))]);
            // From five notches down to five up.
            m_host.wheel(anywhere(), below(11) - 5);
        } else if (roll < 13) {
            m_host.drag(anywhere(), anywhere());
        } else if (roll < 20 && !m_tiles.empty()) {
            playAWhile();
        } else if (roll < 65 && !m_tiles.empty()) {
            touchTile();
        } else if (roll < 90 && !m_buttons.empty()) {
            tapButton();
        } else if (engine::Input::shared().getTextReceiver()) {
            // Besides plain letters there are quotes and format marks, characters of several
            // bytes, and the return key.
            m_host.type(std::array{"Ada", " ", "\"%s{}", "名字", "🙂", "\n"}[below(6)]);
        } else {
            m_host.tap(anywhere());
        }
    }

    void leaveAndReturn() {
        m_host.setMinimised(true);
        // The clock moves while the game is minimised, so it meets the whole absence at once on
        // its return.
        plinvo::Clock::advance(absence());
        m_host.setMinimised(false);
    }

    // Chance alone would hardly ever see the end of a board.
    void playAWhile() { tryMatches(m_session, below(3) == 0 ? 60 : 3, below(2) == 0 ? Aim::Clear : Aim::Lose); }

    void touchTile() {
        // Both this and tapButton need a list that is not empty, which act() sees to before it
        // calls them.
        const Vec2 tile = m_tiles[below(m_tiles.size())];
        if (below(2) == 0) return m_host.tap(tile);
        // The finger stays down through whatever comes next.
        if (below(8) == 0) {
            m_host.touch(shell::TouchPhase::Began, tile);
            return m_host.touch(shell::TouchPhase::Moved, anywhere());
        }
        // From -300 to 300 along a single axis, so the drag runs straight, and may be too short to
        // leave the tile.
        const int distance = below(601) - 300;
        m_host.drag(tile, tile + (below(2) == 0 ? Vec2{distance, 0} : Vec2{0, distance}));
    }

    void tapButton() {
        const Vec2 button = m_buttons[below(m_buttons.size())];
        m_host.tap(button);
        // The second tap goes to the same point without another look, so it may hit whatever the
        // first one brought up.
        if (below(8) == 0) m_host.tap(button);
    }

    // Gives an int, so that below(11) - 5 can be negative; an unsigned number would wrap round.
    int below(size_t limit) { return int(m_random.below(limit)); }
    double absence() { return kAbsences[below(std::size(kAbsences))]; }
    Vec2 anywhere() { return {below(size_t(engine::winSize().width)), below(size_t(engine::winSize().height))}; }

    Session& m_session;
    shell::Host& m_host;
    engine::Random m_random;
    std::vector<Vec2> m_buttons, m_tiles;
    std::set<std::string> m_seen;
};

// Each command starts a new monkey with no screens seen. The frame count is part of its seed, so a
// second one later in the script does not simply repeat the first.
void monkey(Session& session, Arguments& arguments, Answer& answer) { Monkey(session).run(arguments.count(), answer); }

const Commands kCommands = {
    {"monkey", "N", "makes N seeded random inputs; answers the screens seen, and stuck", monkey}};

}  // namespace
}  // namespace drive
