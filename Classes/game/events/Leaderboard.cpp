/*
 * Builds a board of simulated players from a table, lets their scores grow with elapsed time, and
 * stores the board as JSON. kFields ties each key to its member and serves the reading of tables,
 * the loading and the saving alike. catchUp compares the chances due with update_times, which is
 * saved with the entry, so a reloaded board goes on where it stopped. The order of places is left
 * to the caller.
 */
#include "game/events/Leaderboard.h"

#include <variant>

#include "game/events/EventSchedule.h"
#include "game/events/EventText.h"

namespace leaderboard {
namespace {

struct Field {
    std::string_view key;
    std::variant<int Contestant::*, float Contestant::*, bool Contestant::*, std::string Contestant::*> member;
    // Empty when both kinds save the member. Reading ignores it.
    std::optional<Kind> onlyIn;
};

// A new member that should be kept needs a row here. The id has none because it is the key of the
// saved entry.
const Field kFields[] = {
    {"start_min", &Contestant::start_min},
    {"start_max", &Contestant::start_max},
    {"time_cd", &Contestant::time_cd},
    {"if_play", &Contestant::if_play},
    {"score_min", &Contestant::score_min},
    {"score_max", &Contestant::score_max},
    {"nick_name", &Contestant::nick_name},
    {"totle_score", &Contestant::totle_score},
    {"best_score", &Contestant::best_score, Kind::Match},
    {"is_me", &Contestant::is_me},
    {"update_times", &Contestant::update_times},
    {"picture_Id", &Contestant::picture_Id},
    {"cap", &Contestant::cap, Kind::Contest},
    {"headFrame_Id", &Contestant::headFrame_Id, Kind::Contest},
    {"collectActFrameRankCount", &Contestant::collectActFrameRankCount, Kind::Contest},
};

// Numbers pass their present value on as the fallback, which is how defaults reach them. A bool
// becomes true only for a JSON true.
void read(const json::Value& value, int& into) { into = json::asInt(value, into); }
void read(const json::Value& value, float& into) { into = json::asFloat(value, into); }
void read(const json::Value& value, bool& into) { into = value.IsTrue(); }
void read(const json::Value& value, std::string& into) { into = json::asString(value); }

json::Value toJson(const std::string& text, json::Allocator& allocator) { return json::text(text, allocator); }
json::Value toJson(float number, json::Allocator&) { return json::Value(double{number}); }
// bool is integral too and is written as a JSON boolean, not as a number.
json::Value toJson(std::integral auto number, json::Allocator&) { return json::Value(number); }

Contestant readEntry(const json::Value& source, int id, Contestant entry = {}) {
    entry.id = id;
    for (const Field& field : kFields)
        std::visit([&](auto member) { read(json::member(source, field.key), entry.*member); }, field.member);
    entry.update_times = std::max(0, entry.update_times);
    return entry;
}

void giveNames(Leaderboard& robots) {
    const json::Document table = events::readTable("robotname.txt");
    // With fewer names than robots, the names read from the robots' own table stay. The check also
    // keeps the iterator below within the list.
    if (!table.IsObject() || table.MemberCount() < robots.size()) return;
    std::vector<std::string> names;
    for (auto member = table.MemberBegin(); member != table.MemberEnd(); ++member)
        names.push_back(json::getString(member->value, "name"));
    shuffle(names);
    auto name = names.begin();
    for (auto& [id, robot] : robots) robot.nick_name = *name++;
}

bool catchUp(Contestant& robot, double elapsed) {
    // A time_cd below 1 would make the division below meaningless, so such a robot stands still,
    // as does the player.
    if (robot.is_me || robot.if_play <= 0 || robot.time_cd < 1) return false;
    const int before = robot.update_times;
    // With time_cd 5 and 1,000 seconds elapsed, 1,000 / 300 is 3.33, so 3 chances are due. If one
    // is used already, two remain, and a second call with the same time adds nothing.
    const double due = std::floor(elapsed / (robot.time_cd * 60.0));
    // The cap is tested before a chance, not after the gain: at 95 of 100, a gain of 20 still
    // leads to 115, and then growth stops.
    while (robot.update_times < due && (robot.cap <= 0 || robot.totle_score < static_cast<float>(robot.cap))) {
        ++robot.update_times;
        // A miss uses up its chance as well. With if_play 0.5 a roll of 50 scores and 51 does not.
        if (robot.if_play * 100 < static_cast<float>(randomInt(0, 100))) continue;
        const auto gain = static_cast<float>(randomInt(robot.score_min, robot.score_max));
        robot.totle_score += gain;
        robot.best_score = std::max(robot.best_score, gain);
    }
    return robot.update_times != before;
}

}  // namespace

Leaderboard recruit(const std::string& table, int atLeast) {
    const json::Document rows = events::readTable(table);
    if (std::ssize(json::items(rows)) < atLeast) return {};
    Leaderboard robots;
    for (const json::Value& row : json::items(rows)) {
        const int id = json::getInt(row, "id");
        // A later row with the same id replaces the earlier one.
        robots[id] = readEntry(row, id);
        robots[id].picture_Id = randomInt(0, kLastPicture);
    }
    giveNames(robots);
    return robots;
}

std::vector<int> drawPictures(std::span<const Band> bands, int mostUses) {
    std::vector<int> pictures;
    // The counts span all bands, so the limit holds for the whole board.
    std::array<int, kLastPicture + 1> uses{};
    for (const Band& band : bands) {
        std::vector<int> slots(band.blankHeads, 0);
        while (std::ssize(slots) < band.places) {
            const int picture = randomInt(1, kLastPicture);
            // With mostUses 2, the third draw of a picture is thrown away and another is drawn.
            // The loop ends only if the places without a blank head number at most 16 times
            // mostUses.
            if (uses[picture]++ < mostUses) slots.push_back(picture);
        }
        // The blank heads were put in first; shuffling spreads them within their own band.
        shuffle(slots);
        pictures.insert(pictures.end(), slots.begin(), slots.end());
    }
    return pictures;
}

bool catchUp(Leaderboard& board, double elapsed) {
    bool changed = false;
    // |= still calls catchUp after a change was seen; a short-circuiting || would leave the
    // remaining robots behind.
    for (auto& [id, entry] : board) changed |= catchUp(entry, elapsed);
    return changed;
}

Contestant* findPlayer(Leaderboard& board) {
    for (auto& [id, entry] : board)
        if (entry.is_me) return &entry;
    return nullptr;
}

std::vector<Contestant> listOf(const Leaderboard& board) {
    std::vector<Contestant> list;
    for (const auto& [id, entry] : board) list.push_back(entry);
    return list;
}

// The list must already be in order of rank: a player at index 2 is in place 3.
int placeOfPlayer(const std::vector<Contestant>& ordered) {
    const auto player = std::ranges::find_if(ordered, &Contestant::is_me);
    return player == ordered.end() ? 0 : static_cast<int>(player - ordered.begin()) + 1;
}

void save(const Leaderboard& board, Kind kind, const std::string& path) {
    json::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    for (const auto& [id, entry] : board) {
        json::Value row(rapidjson::kObjectType);
        for (const Field& field : kFields) {
            // A member without a kind takes the kind being saved and so passes; best_score is
            // skipped in a contest, cap in a match.
            if (field.onlyIn.value_or(kind) != kind) continue;
            const auto value = [&entry = entry, &allocator](auto member) { return toJson(entry.*member, allocator); };
            json::put(row, field.key, std::visit(value, field.member), allocator);
        }
        json::put(document, std::to_string(id), std::move(row), allocator);
    }
    plinvo::FileManager::getInstance()->writeText(json::write(document), path);
}

std::optional<Leaderboard> load(const std::string& path, const Contestant& defaults) {
    const json::Document document = json::parse(plinvo::FileManager::getInstance()->readText(path));
    // An empty JSON object is still a valid board without entries, unlike a file that cannot be
    // read.
    if (!document.IsObject()) return std::nullopt;
    Leaderboard board;
    for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
        const int id = events::leadingInt(member->name.GetString());
        board[id] = readEntry(member->value, id, defaults);
    }
    return board;
}

}  // namespace leaderboard
