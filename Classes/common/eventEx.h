// A multicast event: carries a result from the host to whichever screens are listening.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"

template <class F>
class eventEx {
public:
    using Handle = F*;

    virtual ~eventEx() = default;

    Handle add(F callback) { return m_list->emplace_back(std::make_shared<F>(std::move(callback))).get(); }

    void remove(Handle handle) {
        if (!erase(*m_list, handle)) engine::log("{} function:{} line:{}", "Classes/common/eventEx", "remove", 45);
    }

    // As add, but the callback leaves the event when the result is reset or destroyed.
    [[nodiscard]] engine::Subscription subscribe(F callback) {
        return engine::Subscription([weak = std::weak_ptr(m_list), handle = add(std::move(callback))] {
            if (auto list = weak.lock()) erase(*list, handle);
        });
    }

    // Callbacks added meanwhile wait for the next trigger; those removed meanwhile are skipped.
    template <class... Args>
    void onTrigger(const Args&... args) {
        if (m_list->size() == 1) {
            const auto only = m_list->front();
            if (*only) (*only)(args...);
            return;
        }
        const List snapshot = *m_list;
        for (const auto& callback : snapshot) {
            if (*callback && std::ranges::find(*m_list, callback) != m_list->end()) (*callback)(args...);
        }
    }

private:
    using List = std::vector<std::shared_ptr<F>>;

    static bool erase(List& list, Handle handle) {
        const auto entry = std::ranges::find(list, handle, [](const auto& held) { return held.get(); });
        if (entry == list.end()) return false;
        // What the callback captured may unsubscribe as it dies, so it outlives the erasure.
        const auto dying = std::move(*entry);
        list.erase(entry);
        return true;
    }

    std::shared_ptr<List> m_list = std::make_shared<List>();
};
