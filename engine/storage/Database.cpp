/*
 * Keeps a key-value store in one SQLite table, with a checksum in each row it writes. open() comes
 * before write(): it connects, fills the caller's map, checks the file and prepares the statements
 * that write() uses again and again. write() is given keys and the current map, and stores or
 * deletes each key by whether the map still holds it, all in one transaction. image() and
 * readImage() carry the same table as bytes in memory.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace engine {
namespace {

// The "kind" column: the index of the value's type in Store::Value.
enum Kind { kBool, kInt, kDouble, kString, kBytes };

// BEGIN IMMEDIATE asks for the write lock even when the table exists, so a file held by another
// connection fails here as busy, which open() reports as InUse. With a write-ahead log and NORMAL,
// a power cut may lose the latest commits but leaves the database consistent. The value column has
// no type, so values are stored as they were bound.
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value, checksum) WITHOUT ROWID;
    COMMIT;
)";

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC means that SQLite makes no copy, so the text must live until the statement has
    // run. The explicit size keeps zero bytes within the text.
    sqlite3_bind_text64(statement, index, text.c_str(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void bindValue(sqlite3_stmt* statement, int index, const Store::Value& value) {
    switch (value.index()) {
        case kBool: sqlite3_bind_int(statement, index, std::get<kBool>(value)); break;
        case kInt: sqlite3_bind_int(statement, index, std::get<kInt>(value)); break;
        case kDouble: sqlite3_bind_double(statement, index, std::get<kDouble>(value)); break;
        case kString: bindText(statement, index, std::get<kString>(value)); break;
        default:
            const Store::Bytes& bytes = std::get<kBytes>(value);
            sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
}

// SQLite notices damage to its own structure, but not a flipped bit within a value.
uint32_t checksum(const std::string& key, const Store::Value& value) {
    // The type's index goes in first: true and the integer 1 add the same eight bytes, yet get
    // different sums.
    uint32_t sum = 2166136261u + value.index();
    const auto add = [&](const auto& bytes) {
        for (const auto byte : bytes) sum = (sum ^ static_cast<uint8_t>(byte)) * 16777619u;
    };
    add(key);
    std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T>) {
                // What is not a number comes back from the file as 0.
                const double number = held;
                // Minus zero equals 0 but has other bits, so it is summed as plain 0.0, whichever
                // sign is read back.
                add(std::bit_cast<std::array<char, 8>>(std::isnan(number) || number == 0 ? 0.0 : number));
            } else {
                add(held);
            }
        },
        value);
    return sum;
}

template <class Container>
Container columnAs(sqlite3_stmt* row, int column) {
    const auto* first = static_cast<const typename Container::value_type*>(sqlite3_column_blob(row, column));
    // An empty value comes as a null pointer and a length of 0, which makes an empty container.
    return Container(first, first + sqlite3_column_bytes(row, column));
}

Store::Value columnValue(sqlite3_stmt* row, int column, int kind) {
    switch (kind) {
        case kBool: return sqlite3_column_int(row, column) != 0;
        case kInt: return sqlite3_column_int(row, column);
        case kDouble: return sqlite3_column_double(row, column);
        case kString: return columnAs<std::string>(row, column);
        default: return columnAs<Store::Bytes>(row, column);
    }
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Status Database::open(const std::string& path, Store::Values& values) {
    // The first failure stops the chain and decides the status. Rows are loaded before the
    // integrity check, so `values` may hold what could be read even when the result is Damaged.
    int code = connect(path);
    if (code == SQLITE_OK) code = load(values);
    if (code == SQLITE_OK) code = checkIntegrity();
    if (code == SQLITE_OK) code = prepare("BEGIN", m_begin);
    if (code == SQLITE_OK) code = prepare("COMMIT", m_commit);
    if (code == SQLITE_OK) code = prepare("ROLLBACK", m_rollback);
    if (code == SQLITE_OK) code = prepare("INSERT OR REPLACE INTO store VALUES (?, ?, ?, ?)", m_put);
    if (code == SQLITE_OK) code = prepare("DELETE FROM store WHERE key = ?", m_delete);

    m_lastError = sqlite3_errstr(code);
    switch (code) {
        case SQLITE_OK: return Status::Ok;
        case SQLITE_BUSY: return Status::InUse;
        case SQLITE_ERROR:  // a database, but not of our layout
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Status::Damaged;
        default: return Status::Failed;
    }
}

std::string Database::path() const { return sqlite3_db_filename(m_connection.get(), "main"); }

std::string Database::image() const {
    sqlite3_int64 size = 0;
    // SQLite allocated these bytes, so they go back through sqlite3_free. The pointer is null when
    // the copy fails, and the image is then empty.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(m_connection.get(), "main", &size, 0), sqlite3_free);
    return bytes ? std::string(bytes.get(), bytes.get() + size) : "";
}

void Database::readImage(std::string image, Store::Values& values) {
    // Two bytes of the header ask for a write-ahead log, which a database in memory cannot have.
    constexpr size_t kJournalFormat = 18;
    // Too short to have the two header bytes replaced below.
    if (image.size() < kJournalFormat + 2) return;
    image.replace(kJournalFormat, 2, "\1\1");

    sqlite3* connection = nullptr;
    sqlite3_open(":memory:", &connection);
    m_connection.reset(connection);
    auto* bytes = reinterpret_cast<unsigned char*>(image.data());
    const auto size = std::ssize(image);
    // SQLite works directly on the buffer of `image`, so the connection is closed below, before
    // the string goes. The result of load() is not needed here: the rows that pass are in `values`
    // either way.
    if (sqlite3_deserialize(connection, "main", bytes, size, size, SQLITE_DESERIALIZE_READONLY) == SQLITE_OK)
        load(values);
    m_connection.reset();
}

int Database::connect(const std::string& path) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, and it must be closed too, so
    // it is owned before the code is tested.
    m_connection.reset(connection);
    if (code != SQLITE_OK) return code;
    // Should the file prove damaged, closing it must leave it as it was found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return sqlite3_exec(connection, kSetUp, nullptr, nullptr, nullptr);
}

int Database::checkIntegrity() {
    Statement check;
    if (const int code = prepare("PRAGMA integrity_check(1)", check); code != SQLITE_OK) return code;
    if (const int code = sqlite3_step(check.get()); code != SQLITE_ROW) return code;
    if (columnAs<std::string>(check.get(), 0) != "ok") return SQLITE_CORRUPT;
    // Only a file that passed the check gets its log written back on closing again, which
    // connect() had switched off.
    return sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

int Database::load(Store::Values& values) {
    Statement select;
    int code = prepare("SELECT key, kind, value, checksum FROM store", select);
    if (code != SQLITE_OK) return code;
    sqlite3_stmt* row = select.get();
    int verdict = SQLITE_OK;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        std::string key = columnAs<std::string>(row, 0);
        Store::Value value = columnValue(row, 2, sqlite3_column_int(row, 1));
        const bool writtenByHand = sqlite3_column_type(row, 3) == SQLITE_NULL;
        if (writtenByHand || sqlite3_column_int64(row, 3) == checksum(key, value)) {
            // A key that the map already holds keeps its value, as emplace() does not overwrite.
            values.emplace(std::move(key), std::move(value));
        } else {
            // The damaged row is left out and reading goes on, so the other rows are still
            // recovered while the caller learns of the damage.
            verdict = SQLITE_CORRUPT;
        }
    }
    return code == SQLITE_DONE ? verdict : code;
}

int Database::prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v2(m_connection.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return code;
}

bool Database::run(const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    // A statement that has been stepped takes no new bindings until it is reset, so this happens
    // on failure too.
    sqlite3_reset(statement.get());
    if (code != SQLITE_DONE) m_lastError = sqlite3_errstr(code);
    return code == SQLITE_DONE;
}

bool Database::writeOne(const std::string& key, const Store::Values& values) {
    const auto found = values.find(key);
    const Statement& statement = found == values.end() ? m_delete : m_put;
    bindText(statement.get(), 1, key);
    if (found != values.end()) {
        sqlite3_bind_int(statement.get(), 2, static_cast<int>(found->second.index()));
        bindValue(statement.get(), 3, found->second);
        sqlite3_bind_int64(statement.get(), 4, checksum(key, found->second));
    }
    return run(statement);
}

bool Database::write(const std::set<std::string, std::less<>>& keys, const Store::Values& values) {
    const auto written = [&](const std::string& key) { return writeOne(key, values); };
    if (run(m_begin) && std::ranges::all_of(keys, written) && run(m_commit)) return true;
    // After some errors SQLite has already rolled back by itself. A second ROLLBACK would then
    // fail and replace the error that tells the cause, so it runs only while a transaction is
    // open.
    if (!sqlite3_get_autocommit(m_connection.get())) run(m_rollback);
    return false;
}

}  // namespace engine
