// Values by key within a budget of bytes: over it, those used longest ago go first, a few at a time, so that the cache
// neither creeps nor empties whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <utility>

namespace engine {

template <typename Key, typename Value, typename Compare = std::less<Key>>
class RecentCache {
public:
    explicit RecentCache(size_t budget) : m_budget(budget) {}

    /// Null when absent. A value found counts as used now.
    Value* find(const Key& key) {
        const auto found = m_entries.find(key);
        if (found == m_entries.end()) return nullptr;
        touch(found->second);
        return &found->second.value;
    }

    bool contains(const Key& key) const { return m_entries.contains(key); }

    /// Keeps the first value for a key, and counts it as used now. `bytes` is what the value holds.
    Value& add(const Key& key, Value value, size_t bytes) {
        const auto [entry, isNew] = m_entries.try_emplace(key, Entry{std::move(value), bytes, m_use, {}});
        if (isNew) {
            m_order.push_front(entry);
            entry->second.place = m_order.begin();
            m_bytes += bytes;
        } else {
            touch(entry->second);
        }
        return entry->second.value;
    }

    /// Values used since the last call stay, however far over budget: whoever asked for them may still hold them.
    void trim() {
        while (m_bytes > m_budget && !m_order.empty() && m_order.back()->second.lastUse != m_use) {
            const auto oldest = m_order.back();
            m_order.pop_back();
            m_bytes -= oldest->second.bytes;
            m_entries.erase(oldest);
        }
        ++m_use;
    }

    void clear() {
        m_order.clear();
        m_entries.clear();
        m_bytes = 0;
    }

    size_t size() const { return m_entries.size(); }
    size_t bytes() const { return m_bytes; }

private:
    struct Entry;
    using Entries = std::map<Key, Entry, Compare>;

    struct Entry {
        Value value;
        size_t bytes;
        uint64_t lastUse;
        typename std::list<typename Entries::iterator>::iterator place;
    };

    void touch(Entry& entry) {
        entry.lastUse = m_use;
        m_order.splice(m_order.begin(), m_order, entry.place);
    }

    size_t m_budget;
    size_t m_bytes = 0;
    uint64_t m_use = 0;
    Entries m_entries;
    std::list<typename Entries::iterator> m_order;  // the latest used first
};

}  // namespace engine
