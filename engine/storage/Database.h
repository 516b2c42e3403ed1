// The SQLite file behind the store. It is held exclusively while open, which keeps a second copy of the game out.
#pragma once

#include "engine/storage/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Database {
public:
    enum class Status { Ok, Damaged, InUse, Failed };

    // A damaged file still gives the sound rows that can be reached.
    Status open(const std::string& path, Store::Values& values);
    std::string path() const;
    // The bytes of a file that holds the same rows.
    std::string image() const;
    // Instead of opening a file: adds the rows of an image whose keys `values` lacks.
    void readImage(std::string image, Store::Values& values);
    // One transaction: each key gets its value, or is deleted when it has none.
    bool write(const std::set<std::string, std::less<>>& keys, const Store::Values& values);
    const std::string& lastError() const { return m_lastError; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    int connect(const std::string& path);
    int checkIntegrity();
    int load(Store::Values& values);
    int prepare(const char* sql, Statement& statement);
    bool run(const Statement& statement);
    bool writeOne(const std::string& key, const Store::Values& values);

    std::unique_ptr<sqlite3, Closer> m_connection;
    Statement m_begin, m_commit, m_rollback, m_put, m_delete;
    std::string m_lastError;
};

}  // namespace engine
