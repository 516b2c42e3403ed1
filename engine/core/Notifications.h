// Named notifications: synchronous, re-entrant, delivered in order of registration.
#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Subscription.h"

namespace engine {

/// One posted notification. Its payload lives only as long as the post.
class Notice {
public:
    explicit Notice(std::string_view name) : m_name(name) {}
    template <class T>
    Notice(std::string_view name, const T& payload) : m_name(name), m_payload(&payload), m_type(&typeid(T)) {}

    std::string_view name() const { return m_name; }
    bool hasPayload() const { return m_payload; }
    template <class T>
    bool holds() const {
        return m_type && *m_type == typeid(T);
    }
    /// Null without a payload. A payload of another type is a slip between poster and observer, and is reported.
    template <class T>
    const T* get() const {
        return static_cast<const T*>(payloadAs(typeid(T)));
    }
    template <class T>
    T valueOr(T fallback) const {
        const T* payload = get<T>();
        return payload ? *payload : fallback;
    }

private:
    const void* payloadAs(const std::type_info& type) const;

    std::string_view m_name;
    const void* m_payload = nullptr;
    const std::type_info* m_type = nullptr;
};

/// An observer takes the notice, or nothing.
class Observer : public std::function<void(const Notice&)> {
public:
    template <std::invocable<const Notice&> F>
    Observer(F observer) : function(std::move(observer)) {}
    template <std::invocable F>
    Observer(F observer) : function([observer = std::move(observer)](const Notice&) mutable { observer(); }) {}
};

class Notifications {
public:
    /// For nodes, `Node::observe` holds the subscription.
    static Subscription observe(std::string_view name, Observer observer);

    static void post(std::string_view name) { deliver(Notice(name)); }
    template <class T>
    static void post(std::string_view name, const T& payload) {
        static_assert(!std::is_array_v<T> && !std::is_null_pointer_v<T>, "post a std::string, or no payload");
        deliver(Notice(name, payload));
    }

private:
    static void deliver(const Notice& notice);
};

}  // namespace engine
