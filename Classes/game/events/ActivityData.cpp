/*
 * Keeps the progress and rewards of events as nested text and marks won levels. Records are parted
 * by ";", the fields of one record by ",", its level flags and rewards by "|", and the five
 * numbers of a reward by "*". Each load undoes its str, so a change to a separator or to the field
 * order must be made in both. Winning a level goes through addAward, which also tells the
 * ActivityManager.
 */
#include "game/events/ActivityData.h"

#include "game/events/ActivityManager.h"
#include "game/events/EventText.h"
#include "game/events/PostcardProgress.h"

using events::join;
using events::leadingInt;
using events::split;

void ARewardData::load(const std::string& text) {
    const std::vector<int> numbers = events::splitInts(text, "*");
    if (numbers.size() >= 5) *this = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

std::string ARewardData::str() const { return fmt::format("{}*{}*{}*{}*{}", actId, id, time, lvl, type); }

bool ActivityData::isEveryLevelWon() const { return std::ranges::count(levelFlags, 0) == 0; }

void ActivityData::load(const std::string& text) {
    const std::vector<std::string> pieces = split(text, ",");
    // Text without flags leaves the id at -1, which parseActivityRecords uses to drop the record.
    if (pieces.size() < 2) return;
    id = leadingInt(pieces[0]);
    levelFlags = events::splitInts(pieces[1], "|");
    if (pieces.size() < 3) return;
    for (const std::string& piece : split(pieces[2], "|")) {
        ARewardData reward;
        reward.load(piece);
        rewards.emplace(reward.id, reward);
    }
}

std::string ActivityData::str() const {
    const std::string text = fmt::format("{},{}", id, events::joinInts(levelFlags, "|"));
    // The third field is left out rather than written empty; load accepts two fields.
    if (rewards.empty()) return text;
    return text + "," + join(rewards, "|", [](const auto& entry) { return entry.second.str(); });
}

bool ActivityData::addAward(int level, EActivityType type) {
    auto* calendar = ActivityManager::instance();
    const int now = static_cast<int>(calendar->getNowTime(id));
    bool endsGroup = false;
    if (type == kPostCardEvent && !levelFlags.empty()) {
        const int index = std::clamp(level - 1, 0, static_cast<int>(levelFlags.size()) - 1);
        const int group = postcards::groupOf(level - 1);
        levelFlags[index] = 1;
        endsGroup = index + 1 == (group + 1) * postcards::kLevelsPerGroup;
        if (endsGroup && !postcards::isGiftOnly(group)) {
            // Halving numbers the postcards without gaps: group 4 gives postcard 2. Assignment
            // replaces an earlier reward, so winning the group's last level again renews its time.
            const int postcard = group / 2;
            rewards[postcard] = {.actId = id, .id = postcard, .time = now, .lvl = postcard};
            calendar->announceReward();
        }
    }
    calendar->updateTaRewardData();
    return endsGroup;
}

ActivityRecords parseActivityRecords(const std::string& text) {
    ActivityRecords records;
    for (const std::string& piece : split(text, ";")) {
        ActivityData record;
        record.load(piece);
        if (record.id >= 0) records.emplace(record.id, record);
    }
    return records;
}

std::string formatActivityRecords(const ActivityRecords& records) {
    return join(records, ";", [](const auto& entry) { return entry.second.str(); });
}
