// Counts the posts of one notification for as long as it lives.
#pragma once

#include "Prelude.h"

struct NoticeCounter {
    explicit NoticeCounter(std::string_view name) : subscription(Notifications::observe(name, [this] { ++count; })) {}

    int count = 0;
    Subscription subscription;
};
