/*
 * Finds the nodes that a script names, among those visible in the running scene and the host's
 * sheet. The nodes are listed in drawing order, and everything here relies on it: the last match
 * is the topmost, ordinals count from the back, and a modal layer shuts off what was listed before
 * it. The pointers own nothing, so the lists should be made anew after frames have run.
 */
#include "tools/drive/Targets.h"

#include <cxxabi.h>

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "common/QHPopLayer.h"
#include "engine/scene/Director.h"
#include "host/shell/Host.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Texts.h"

namespace drive {
namespace {

using engine::Node;

void collect(Node* node, std::vector<Node*>& into) {
    // A hidden node takes its whole subtree with it.
    if (!node || !node->isVisible()) return;
    const auto& children = node->getChildren();
    auto child = children.begin();
    // Children below zero are drawn before their parent, which relies on the children being sorted
    // by z: for -1, 0 and 2 the order is -1, the parent, 0, 2.
    for (; child != children.end() && (*child)->getZ() < 0; ++child) collect(*child, into);
    into.push_back(node);
    for (; child != children.end(); ++child) collect(*child, into);
}

// A node without a size may still have children on screen.
bool isWithinWindow(const Node& node) {
    return node.width() == 0 || node.height() == 0 || node.worldBox().intersects({{}, engine::winSize()});
}

bool goesBy(Node& node, const std::string& name) {
    if (node.getName() == name || className(node) == name) return true;
    const engine::NodeInfo info = node.describe();
    // The slash makes the file name match in full: "ok.png" finds "ui/ok.png" but not
    // "ui/book.png".
    return info.key == name || info.picture == name || info.picture.ends_with("/" + name) ||
           (!info.text.empty() && (info.text == name || isTextOfKey(info.text, name)));
}

bool liesInside(const Node& node, const std::vector<Node*>& ancestors) {
    const Node* parent = node.getParent();
    // The climb starts at the parent, so a node does not lie inside itself.
    return parent && (std::ranges::count(ancestors, parent) > 0 || liesInside(*parent, ancestors));
}

std::vector<Node*> search(const std::vector<Node*>& nodes, const std::string& target) {
    // The last separator splits the target, and the left part is searched first: "A > B@2 > C"
    // looks for C at any depth inside the second B that lies in an A.
    const size_t nesting = target.rfind(" > ");
    const bool nested = nesting != std::string::npos;
    const std::vector<Node*> ancestors = nested ? search(nodes, target.substr(0, nesting)) : std::vector<Node*>();
    std::string name = nested ? target.substr(nesting + 3) : target;

    size_t ordinal = 0;
    const size_t at = name.find_last_not_of("0123456789");
    // "Button@2" becomes the name "Button" and the ordinal 2. "Level 12" has no @ before its
    // digits and stays whole, as does "Button@".
    if (at != std::string::npos && name[at] == '@' && at + 1 < name.size()) {
        ordinal = std::strtoul(&name[at + 1], nullptr, 10);
        name.resize(at);
    }
    if (name.empty()) throw Failure("a target needs a name");

    std::vector<Node*> found;
    for (Node* node : nodes) {
        if (goesBy(*node, name) && isWithinWindow(*node) && (!nested || liesInside(*node, ancestors)))
            found.push_back(node);
    }
    if (ordinal == 0) return found;
    // Ordinals start at 1 and count the matches after all filters. One beyond the end finds
    // nothing rather than failing.
    return ordinal <= found.size() ? std::vector{found[ordinal - 1]} : std::vector<Node*>();
}

}  // namespace

std::vector<Node*> visibleNodes(shell::Host& host) {
    std::vector<Node*> nodes;
    collect(engine::runningScene(), nodes);
    collect(host.services().sheet(), nodes);
    return nodes;
}

std::vector<Node*> nodesOnTop(shell::Host& host) {
    std::vector<Node*> nodes;
    for (Node* node : visibleNodes(host)) {
        const bool modal = dynamic_cast<QHUI::QHPopLayer*>(node) && node->containsWorldPoint(winCentre());
        // All that was listed so far lies beneath the layer or sheet and is dropped; the node
        // itself may still be added below.
        if (modal || node == host.services().sheet()) nodes.clear();
        if (Rect({}, winSize()).contains(middleOf(*node))) nodes.push_back(node);
    }
    return nodes;
}

std::string className(const Node& node) {
    static std::unordered_map<std::type_index, std::string> known;
    // A reference into the table, so the name worked out below is stored and each type is
    // demangled once.
    std::string& name = known[typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        // The template arguments go first, as they may contain colons: "a::Box<b::C>" becomes
        // "a::Box", then "Box".
        name = name.substr(0, name.find('<'));
        name = name.substr(name.rfind(':') + 1);
    }
    return name;
}

std::vector<Node*> findTargets(shell::Host& host, const std::string& target) {
    return search(visibleNodes(host), target);
}

Node* findTarget(shell::Host& host, const std::string& target) {
    const std::vector<Node*> found = findTargets(host, target);
    if (found.empty()) throw Failure(target + " is not showing");
    // The last match is drawn on top of the others.
    return found.back();
}

engine::Vec2 middleOf(const Node& node) { return node.toWorld(node.centre()); }

}  // namespace drive
