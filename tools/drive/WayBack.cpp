#include "tools/drive/WayBack.h"

#include "engine/core/Random.h"
#include "game/UI/hall/UI_ExitLayer.h"
#include "tools/drive/Player.h"
#include "tools/drive/Session.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

constexpr int kMostTaps = 400;
constexpr double kPause = 0.5;
// What someone who wants to play would try first.
constexpr const char* kSignposts[] = {"continue", "button_continue", "LevelType1",   "LevelType2", "newGame",
                                      "close",    "button_skip",     "button_claim", "homeTab"};

bool isSignposted(Node& node) {
    const NodeInfo info = node.describe();
    const auto names = [&](std::string_view name) { return node.getName() == name || info.key == name; };
    return std::ranges::any_of(kSignposts, names) ||
           std::ranges::any_of(node.getChildren(), [](Node* child) { return isSignposted(*child); });
}

class WayBack {
public:
    explicit WayBack(Session& session)
        : m_session(session), m_host(session.host), m_random(Director::shared().getFrameCount()) {}

    bool find() {
        for (int taps = 0; taps < kMostTaps && !m_host.hasQuit(); ++taps) {
            if (tryMatches(m_session, 1, Aim::None) > 0) return true;
            // A board that is only busy needs no tap, and one on its own buttons would lead away from it.
            std::vector<Node*> nodes = nodesOnTop(m_host);
            const bool onBoard =
                std::ranges::any_of(nodes, [](Node* node) { return className(*node) == "GameMapLayer"; });
            std::erase_if(nodes, [](Node* node) { return !node->describe().pressable; });
            if (!onBoard || ++m_waited % 8 == 0) m_host.tap(choose(nodes));
            m_host.run(kPause);
        }
        return false;
    }

private:
    // The button tried least often. Now and then any spot, for screens that ask for a tap anywhere.
    Vec2 choose(std::vector<Node*> buttons) {
        // One over a scene that is being replaced fades out with it, and cannot be touched.
        if (UI_ExitLayer::instance && !m_host.isCovered()) {
            const std::vector<Node*> goOn = findTargets(m_host, "UI_ExitLayer > button_continue");
            if (!goOn.empty()) return middleOf(*goOn.back());
        }
        if (buttons.empty() || m_random.below(8) == 0) return anywhere();
        m_random.shuffle(buttons);
        const auto cost = [&](Node* button) {
            return isSignposted(*button) ? triesOf(*button) : 3 * triesOf(*button) + 3;
        };
        Node* button = std::ranges::min(buttons, {}, cost);
        ++triesOf(*button);
        log("Looking for a board: {} \"{}\" at {:.0f} {:.0f}", className(*button), button->getName(),
            middleOf(*button).x, middleOf(*button).y);
        return middleOf(*button);
    }

    // A guide's mask may let a button beneath it through.
    Vec2 anywhere() {
        std::vector<Vec2> spots{winSize().point(m_random.below(100) / 100.0f, m_random.below(100) / 100.0f)};
        if (m_random.below(2) == 0) return spots.front();
        for (Node* node : visibleNodes(m_host)) {
            if (node->describe().pressable) spots.push_back(middleOf(*node));
        }
        return spots[m_random.below(spots.size())];
    }

    int& triesOf(const Node& button) {
        const Vec2 at = middleOf(button);
        return m_tries[{button.getName(), int(at.x / 40), int(at.y / 40)}];
    }

    Session& m_session;
    shell::Host& m_host;
    engine::Random m_random;
    std::map<std::tuple<std::string, int, int>, int> m_tries;
    int m_waited = 0;
};

}  // namespace

bool findWayToMatch(Session& session) { return WayBack(session).find(); }

}  // namespace drive
