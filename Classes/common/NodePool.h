// Keeps hidden nodes for reuse, first in, first out.
#pragma once

#include <deque>

#include "Prelude.h"

class NodePool {
public:
    virtual ~NodePool() { DryPool(); }

    void PutNode(Node* node) {
        node->setVisible(false);
        m_nodes.emplace_back(node);
    }
    bool HasNode() const { return !m_nodes.empty(); }

    // Null when the pool is empty. A node without a parent lives to the end of the frame, like a new one.
    Node* GetNode() {
        if (m_nodes.empty()) return nullptr;
        Node* node = m_nodes.front();
        node->keepForFrame();
        node->setVisible(true);
        m_nodes.pop_front();
        return node;
    }

    void DryPool() {
        for (const auto& node : std::exchange(m_nodes, {})) node->removeFromParent();
    }

private:
    std::deque<Ref<Node>> m_nodes;
};
