// Finds what a script names among the nodes on screen.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace shell {
class Host;
}

namespace drive {

// In draw order: the running scene, then the host's sheet. Hidden subtrees are left out.
std::vector<engine::Node*> visibleNodes(shell::Host& host);

// Those of them over the topmost modal layer or sheet, with their middle in the window.
std::vector<engine::Node*> nodesOnTop(shell::Host& host);

// Without its namespace.
std::string className(const engine::Node& node);

// The visible nodes within the window that go by this class name, node name, language key, shown text or picture
// path (or its end), in draw order. "A > B" looks for B inside A, and "A@2" is the second A.
std::vector<engine::Node*> findTargets(shell::Host& host, const std::string& target);
// The topmost of them. Throws Failure when there is none.
engine::Node* findTarget(shell::Host& host, const std::string& target);

// Where a finger would touch it.
engine::Vec2 middleOf(const engine::Node& node);

}  // namespace drive
