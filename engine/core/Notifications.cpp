/*
 * Keeps a list of observers per name and calls them in turn when a notice is posted.
 */
#include "engine/core/Notifications.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Entry {
    Observer observer;
    bool removed = false;
};
using Entries = std::vector<std::shared_ptr<Entry>>;

// Never destroyed: singletons end their subscriptions at exit, in any order.
std::map<std::string, Entries, std::less<>>& observers() {
    static auto& observers = *new std::map<std::string, Entries, std::less<>>;
    return observers;
}

}  // namespace

const void* Notice::payloadAs(const std::type_info& type) const {
    // Without a type the payload is null too, so an empty notice is not reported.
    if (!m_type || *m_type == type) return m_payload;
    reportMissing(fmt::format("payload {} of {}, which carries {}", type.name(), m_name, m_type->name()));
    return nullptr;
}

Subscription Notifications::observe(std::string_view name, Observer observer) {
    Entries& entries = observers()[std::string(name)];
    const auto entry = entries.emplace_back(std::make_shared<Entry>(Entry{std::move(observer)}));
    // Capturing `entries` by reference works because map nodes do not move and no name is ever
    // erased.
    return Subscription([&entries, entry] {
        entry->removed = true;
        std::erase(entries, entry);
    });
}

void Notifications::deliver(const Notice& notice) {
    const auto found = observers().find(notice.name());
    if (found == observers().end()) return;
    // Iterates over a copy, since observers may subscribe or unsubscribe meanwhile; `removed` then
    // silences those that ended during the post.
    for (const auto& entry : Entries(found->second))
        if (!entry->removed) entry->observer(notice);
}

}  // namespace engine
