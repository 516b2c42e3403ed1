// Saved values whose keys have variable parts, and the ways in which the player's state is updated.
#pragma once

#include <algorithm>
#include <climits>

#include "Prelude.h"

/// One member of a family: a Saved that owns its key.
template <class T>
class SavedEntry {
public:
    using View = typename Saved<T>::View;

    SavedEntry(std::string key, View fallback) : m_key(std::move(key)), m_fallback(fallback) {}

    T get() const { return Saved<T>{m_key, m_fallback}.get(); }
    void set(View value) const { Saved<T>{m_key}.set(value); }
    void remove() const { Saved<T>{m_key}.remove(); }
    std::string_view key() const { return m_key; }

private:
    std::string m_key;
    View m_fallback;
};

/// Values that share a key pattern and a default: kMaxComboValue(mode).get().
template <class T>
class SavedFamily {
public:
    using View = typename Saved<T>::View;

    constexpr explicit SavedFamily(std::string_view pattern, View fallback = {})
        : m_pattern(pattern), m_fallback(fallback) {}

    template <class... Parts>
    SavedEntry<T> operator()(const Parts&... parts) const {
        return {fmt::format(fmt::runtime(m_pattern), parts...), m_fallback};
    }

private:
    std::string_view m_pattern;
    View m_fallback;
};

/// Cuts the fraction off, and stops at the ends of an int.
inline int wholePart(double value) { return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)); }

inline int64_t wholeSecondsNow() { return static_cast<int64_t>(plinvo::Sta::getTimeSinceEpoch()); }

/// Answers the new count.
int increase(const auto& saved, int amount = 1) {
    const int count = wholePart(static_cast<double>(saved.get()) + amount);
    saved.set(count);
    return count;
}

// Both answer whether they wrote.
bool setIfHigher(const auto& saved, auto value) {
    const bool higher = value > saved.get();
    if (higher) saved.set(value);
    return higher;
}

bool setIfChanged(const auto& saved, auto value) {
    const bool changed = value != saved.get();
    if (changed) saved.set(value);
    return changed;
}

/// Readable at once; written to the disk with the next flush.
void setUnflushed(const auto& saved, const auto& value) { Store::shared().set(saved.key(), value); }
