#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: nodes that are still held at exit must not outlive the services their destructors use.
std::vector<Ref<Object>>& framePool() {
    static auto& pool = *new std::vector<Ref<Object>>;
    return pool;
}

}  // namespace

Object::~Object() = default;

void Object::keepForFrame() { framePool().emplace_back(this); }

void Object::drainFramePool() {
    // Destructors may hand more objects to the pool.
    while (!framePool().empty()) std::exchange(framePool(), {});
}

void Object::release() {
    if (--m_references > 0) return;
    // A handle taken and dropped inside the destructor must not free the object again.
    m_references = 1 << 30;
    if (m_alive) *m_alive = false;
    delete this;
}

std::shared_ptr<const bool> Object::lifeline() {
    if (!m_alive) m_alive = std::make_shared<bool>(m_references < 1 << 29);
    return m_alive;
}

}  // namespace engine
