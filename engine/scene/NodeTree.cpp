/*
 * Keeps each child list sorted by z and passes entering and leaving the stage down the tree. Hooks
 * may add, remove or move nodes meanwhile, so these walks go over a copy of the list and check
 * each child's parent again. Both onEnter and onExit run after those of the children.
 */
#include "engine/scene/Node.h"

namespace engine {

void Node::attach(Node* child, const Placement& placement) {
    if (!child) return;
    // Moving a child keeps its actions and timers. Its old parent may have held the last handle,
    // but removal keeps it for the frame.
    child->removeFromParent(Cleanup::No);
    if (placement.at) child->setPosition(*placement.at);
    // Set directly, since the child has no parent now and insertByZ sorts it in below.
    if (placement.z) child->m_z = *placement.z;
    if (placement.anchor) child->setAnchor(*placement.anchor);
    if (placement.scale) child->setScale(*placement.scale);
    if (placement.tag) child->m_tag = *placement.tag;
    if (!placement.name.empty()) child->m_name = placement.name;
    child->m_parent = this;
    insertByZ(child);
    // A child added while this node leaves must not enter, as the walk over the copied list would
    // miss it.
    if (m_onStage && !m_leaving) child->enterStage();
}

void Node::insertByZ(Ref<Node> child) {
    // Goes after its equals: a new 0 among 0, 0, 1 lands third.
    const auto place = std::ranges::upper_bound(m_children, child->m_z, {}, [](const auto& c) { return c->m_z; });
    m_children.insert(place, std::move(child));
}

void Node::setZ(int z) {
    if (z == m_z) return;
    m_z = z;
    if (!m_parent) return;
    // Erasing drops the parent's handle, which may be the only one.
    const Ref<Node> self(this);
    std::erase(m_parent->m_children, self);
    m_parent->insertByZ(self);
}

void Node::removeFromParent(Cleanup cleanUp) {
    if (!m_parent) return;
    keepForFrame();
    // Leaving comes before unlinking, so onExit can still reach the parent.
    exitStage();
    if (cleanUp == Cleanup::Yes) cleanup();
    // An exit hook may have removed the node already.
    if (Node* parent = std::exchange(m_parent, nullptr)) std::erase(parent->m_children, this);
}

void Node::removeAllChildren(Cleanup cleanUp) {
    for (const auto& child : std::vector(m_children))
        if (child->m_parent == this) child->removeFromParent(cleanUp);
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = findChild(name)) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

Node* Node::findChild(std::string_view name) const {
    for (const auto& child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

Node* Node::findChild(int tag) const {
    for (const auto& child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

void Node::enterStage() {
    if (m_onStage) return;
    // Set before the walk, so that a child added by a hook is entered by attach.
    m_onStage = true;
    m_cleanedUp = false;
    refreshPaused();
    for (const auto& child : std::vector(m_children))
        if (m_onStage && child->m_parent == this) child->enterStage();
    // A child's hook may have taken this node off stage again.
    if (m_onStage) onEnter();
}

void Node::exitStage() {
    if (!m_onStage || m_leaving) return;
    m_leaving = true;
    for (const auto& child : std::vector(m_children))
        if (child->m_parent == this) child->exitStage();
    onExit();
    // The node counts as on stage until its hook is done; only then are its actions and timers
    // held.
    m_leaving = m_onStage = false;
    refreshPaused();
}

}  // namespace engine
