// The key-value store: a map in memory, written through to a database file by flush(). Engine thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Database;

class Store {
public:
    using Bytes = std::vector<uint8_t>;
    using Value = std::variant<bool, int, double, std::string, Bytes>;
    using Values = std::map<std::string, Value, std::less<>>;

    enum class OpenResult {
        Opened,
        Replaced,  // the file was damaged: it was set aside and a new one begun
        InUse,     // another running copy holds the file
        Failed,
    };

    static Store& shared();

    Store();
    ~Store();

    // Until a file is open the store lives in memory alone. Values set before opening win over the file's.
    OpenResult open(const std::string& path);
    // Flushes, lets go of the file and forgets every value.
    void reset();

    // Numbers and flags convert to one another; a value of any other kind reads as the fallback.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    Bytes getBytes(std::string_view key, const Bytes& fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, static_cast<double>(value)); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void setBytes(std::string_view key, Bytes value) { set(key, std::move(value)); }

    void set(std::string_view key, Value value);
    const Value* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    void remove(std::string_view key);
    const Values& values() const { return m_values; }

    // Writes every change since the last flush, all or none. What could not be written is tried again next time.
    bool flush();

private:
    Values m_values;
    std::set<std::string, std::less<>> m_changed;
    std::unique_ptr<Database> m_database;
    bool m_failing = false;
};

}  // namespace engine
