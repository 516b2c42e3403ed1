// Ends a subscription when its holder goes.
#pragma once

#include <functional>
#include <utility>

namespace engine {

using Callback = std::function<void()>;

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(Callback end) : m_end(std::move(end)) {}
    // A moved-from std::function may still hold its target, so the source is emptied outright:
    // otherwise both could call the end.
    Subscription(Subscription&& other) noexcept : m_end(std::exchange(other.m_end, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            m_end = std::exchange(other.m_end, nullptr);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        // Emptied before the call, so an end that resets this same subscription finds nothing and
        // runs once.
        if (const auto end = std::exchange(m_end, nullptr)) end();
    }
    explicit operator bool() const { return m_end != nullptr; }

private:
    Callback m_end;
};

}  // namespace engine
