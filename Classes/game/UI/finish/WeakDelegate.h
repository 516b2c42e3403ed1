// A screen's delegate, not owned. One that is a node reads as null once it has been freed.
#pragma once

#include "Prelude.h"

template <class T>
class WeakDelegate {
public:
    WeakDelegate(T* delegate = nullptr)
        : m_delegate(delegate), m_node(dynamic_cast<Node*>(delegate)), m_isNode(m_node.get() != nullptr) {}

    T* get() const { return m_isNode && !m_node ? nullptr : m_delegate; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_delegate;
    WeakRef<Node> m_node;
    bool m_isNode;
};
