/*
 * Keeps the values in a map and notes the keys that changed while a file is open; flush() hands
 * both to the database and forgets the keys only once they are written. Opening merges the file's
 * rows beneath the values already set, and rescues what it can from a damaged file and its spare.
 * A living SavedTogether holds back the flushes of the shared store, not those of other stores.
 */
#include "engine/storage/Store.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/SavedTogether.h"

namespace engine {
namespace {

// Counts the living SavedTogether objects, so that nested ones flush once, when the outermost
// ends.
int openSteps = 0;

// Moves a damaged file, with its write-ahead log, to the first free name.
bool setAside(const std::string& path) {
    std::error_code error;
    std::string target = path + ".damaged";
    for (int n = 2; std::filesystem::exists(target, error); ++n) target = path + ".damaged" + std::to_string(n);
    std::filesystem::rename(path, target, error);
    if (error) return false;
    // SQLite finds a log by its file's name, so one left behind would meet the new file. Often
    // there is none, and that error is ignored.
    std::filesystem::rename(path + "-wal", target + "-wal", error);
    log("The saved data was damaged and has been kept as {}", target);
    return true;
}

// A copy of the file as it was last opened or closed, for the day when the file itself is damaged.
std::string sparePath(const std::string& path) { return path + ".spare"; }

void keepSpare(const Database& database) {
    const std::string path = sparePath(database.path()), image = database.image();
    if (!image.empty() && image != Files::read(path)) Files::write(path, image);
}

// Such a file would pass for a new one.
bool wasEmptied(const std::string& path) {
    std::error_code error;
    // The size of a missing file comes back as the largest number, so it does not count as
    // emptied.
    return std::filesystem::file_size(path, error) < 100 && Files::exists(sparePath(path));
}

}  // namespace

SavedTogether::SavedTogether() { ++openSteps; }

SavedTogether::~SavedTogether() {
    if (--openSteps == 0) Store::shared().flush();
}

Store& Store::shared() {
    static Store store;
    return store;
}

Store::Store() = default;

Store::~Store() { flush(); }

Store::OpenResult Store::open(const std::string& path) {
    if (m_database) reset();

    Values stored;
    auto database = std::make_unique<Database>();
    Database::Status status = wasEmptied(path) ? Database::Status::Damaged : database->open(path, stored);
    const bool damaged = status == Database::Status::Damaged;
    if (damaged) {
        // Replacing the object closes the damaged file before it is moved.
        database = std::make_unique<Database>();
        // The rows that could still be read are newer than the spare's.
        if (Files::exists(sparePath(path))) Database().readImage(Files::read(sparePath(path)), stored);
        // merge() keeps keys that are already there: a value set before opening beats a rescued
        // row, which beats the spare's. The rows left over are cleared before the new file is
        // read.
        m_values.merge(stored);
        stored.clear();
        // If the file cannot be moved, the status stays Damaged and the answer is Failed, with the
        // rescued values still in memory.
        if (setAside(path)) status = database->open(path, stored);
    }
    if (status == Database::Status::InUse) return OpenResult::InUse;
    if (status != Database::Status::Ok) return OpenResult::Failed;

    m_database = std::move(database);
    // Marked before the file's own rows are merged in, so that only values the file may lack are
    // written.
    for (const auto& [key, value] : m_values) m_changed.insert(key);
    m_values.merge(stored);
    if (flush() && !m_values.empty()) keepSpare(*m_database);
    return damaged ? OpenResult::Replaced : OpenResult::Opened;
}

void Store::reset() {
    if (flush() && m_database && !m_values.empty()) keepSpare(*m_database);
    m_database.reset();
    m_values.clear();
    m_changed.clear();
    m_failing = false;
}

bool Store::getBool(std::string_view key, bool fallback) const { return getDouble(key, fallback) != 0; }

int Store::getInt(std::string_view key, int fallback) const {
    const double number = getDouble(key, fallback);
    // Converting a double beyond the range of int is undefined. 3e9 gives the fallback, as does
    // NaN, which fails both comparisons; 2.9 gives 2.
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double Store::getDouble(std::string_view key, double fallback) const {
    // A missing key gives a null pointer, for which each get_if() answers null, leaving the
    // fallback.
    const Value* value = find(key);
    if (const auto* number = std::get_if<int>(value)) return *number;
    if (const auto* number = std::get_if<double>(value)) return *number;
    if (const auto* flag = std::get_if<bool>(value)) return *flag;
    return fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto* text = std::get_if<std::string>(find(key));
    return text ? *text : std::string(fallback);
}

Store::Bytes Store::getBytes(std::string_view key, const Bytes& fallback) const {
    const auto* bytes = std::get_if<Bytes>(find(key));
    return bytes ? *bytes : fallback;
}

const Store::Value* Store::find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

void Store::set(std::string_view key, Value value) {
    // Values of different kinds are never equal, so an int 1 replaced by a double 1.0 counts as a
    // change.
    if (const Value* old = find(key); old && *old == value) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    if (m_database) m_changed.emplace(key);
}

void Store::remove(std::string_view key) {
    const auto found = m_values.find(key);
    if (found == m_values.end()) return;
    // Noted before the erase, since the key may be a view of the string that is erased. A changed
    // key without a value is deleted from the file.
    if (m_database) m_changed.emplace(key);
    m_values.erase(found);
}

bool Store::flush() {
    // Changes held back by an open step also answer true, and stay noted. Keys are noted only
    // while a database is open, so it needs no check below.
    if (m_changed.empty() || (openSteps > 0 && this == &shared())) return true;
    const bool written = m_database->write(m_changed, m_values);
    if (written) m_changed.clear();
    // Logs the first failure of a run, and again only after a flush has succeeded in between.
    if (!written && !m_failing) log("Progress cannot be saved: {}", m_database->lastError());
    m_failing = !written;
    return written;
}

}  // namespace engine
