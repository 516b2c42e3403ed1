/*
 * Sends usage reports to the listener as lines of space-separated fields, and counts the days of
 * use in the store. A start moves the counters only when the local day differs from the last one
 * counted, while its report goes out at each call. The other reports touch no counter.
 */
#include "sdk/ZembraSta.h"

#include <fmt/ranges.h>

#include <chrono>
#include <tuple>

#include "engine/storage/Saved.h"

namespace plinvo {
namespace {

constexpr engine::Saved<int> kLastOpenDay{"sdk.lastOpenDay"};
constexpr engine::Saved<int> kOpenDays{"sdk.openDays"};
constexpr engine::Saved<int> kOpenDaysInARow{"sdk.openDaysInARow"};

// Days since 1970-01-01, so neighbouring dates differ by one across months and years: 1970-02-01
// gives 31.
int dayNumber(const Sta::Date& date) {
    const std::chrono::sys_days day = std::chrono::year(date.year) / date.month / date.day;
    return static_cast<int>(day.time_since_epoch().count());
}

// A dash holds the place of a missing field, so those after it keep their position in the line.
const char* orDash(const char* text) { return text && *text ? text : "-"; }

}  // namespace

template <class... Fields>
void ZembraSta::report(const Fields&... fields) const {
    if (m_listener) m_listener(fmt::format("{}", fmt::join(std::make_tuple(fields...), " ")));
}

void ZembraSta::start(std::string_view app, std::string_view deviceId, const char* channel, const char* userId,
                      const char* extra) {
    report("start", app, deviceId, orDash(channel), orDash(userId), orDash(extra));
    const int today = dayNumber(Sta::today());
    if (today == kLastOpenDay.get()) return;
    kOpenDays.add(1);
    // Day 101 after day 100 lengthens the run; day 102 would start it again at 1. The stored last
    // day must still be the old one here, so it is replaced afterwards.
    kOpenDaysInARow.set(today - 1 == kLastOpenDay.get() ? kOpenDaysInARow.get() + 1 : 1);
    kLastOpenDay.set(today);
}

int ZembraSta::getAppOpenDays() const { return kOpenDays.get(); }
int ZembraSta::getAppOpenDaysCont() const { return kOpenDaysInARow.get(); }

std::string ZembraSta::getToken(int type, int level) const { return fmt::format("{}_{}", type, level); }

void ZembraSta::onAdPresent(std::string_view token, AdType type, bool shown, const char* extra) {
    report("adPresent", token, static_cast<int>(type), shown, orDash(extra));
}

void ZembraSta::onPlayLevel(int level, const char* extra) { report("playLevel", level, orDash(extra)); }

void ZembraSta::onLevelEnd(int level, bool passed, int score, const char* extra) {
    report("levelEnd", level, passed, score, orDash(extra));
}

void ZembraSta::onUserReviews(std::string_view comment, int rating, int level) {
    report("userReview", rating, level, comment);
}

void ZembraSta::clientPushAwoke(Sta::NoticeType type, double dueTime, double returnTime) {
    report("pushAwoke", static_cast<int>(type), dueTime, returnTime);
}

}  // namespace plinvo
