// A saved value, declared once with its key and default: constexpr Saved<int> kHintStock{"HINTS", 5};
#pragma once

#include <type_traits>

#include "engine/storage/Store.h"

namespace engine {

// T is bool, int, float, double or std::string. The key is only viewed, so a key built at run time must outlive
// the object: Saved<int>{fmt::format("DAY_{}", day)}.get() is fine within one expression.
template <class T>
class Saved {
public:
    using View = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    constexpr explicit Saved(std::string_view key, View fallback = {}) : m_key(key), m_fallback(fallback) {}

    T get() const {
        const Store& store = Store::shared();
        if constexpr (std::is_same_v<T, bool>) {
            return store.getBool(m_key, m_fallback);
        } else if constexpr (std::is_same_v<T, int>) {
            return store.getInt(m_key, m_fallback);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return store.getString(m_key, m_fallback);
        } else {
            static_assert(std::is_floating_point_v<T>);
            return static_cast<T>(store.getDouble(m_key, m_fallback));
        }
    }

    void set(View value) const {
        Store::shared().set(m_key, std::conditional_t<std::is_same_v<T, float>, double, T>(value));
        Store::shared().flush();
    }

    // Answers the new value.
    T add(View amount) const {
        set(get() + amount);
        return get();
    }

    void remove() const {
        Store::shared().remove(m_key);
        Store::shared().flush();
    }

    bool exists() const { return Store::shared().has(m_key); }
    constexpr std::string_view key() const { return m_key; }

private:
    std::string_view m_key;
    View m_fallback;
};

}  // namespace engine
