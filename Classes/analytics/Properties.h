// The named, typed values of which every analytics payload is made. A payload is one flat JSON object.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace analytics {

struct Property {
    std::string key;
    std::variant<int, float, bool, std::string> value;
    bool isSet = true;  // whether it takes part in the next payload
};

using Properties = std::vector<Property>;

// The properties that are set, in order; "" when there are none. With clearSet they are unset afterwards.
std::string FormatModels(bool clearSet, Properties& properties);

// A local date and time, "2026-12-26 09:30:00".
using Time = std::string;
Time FormatTime(long seconds);

// A base for payloads that are declared as a list of Model members: the order of the members is the JSON order.
class Record {
public:
    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    const Properties& properties() const { return m_properties; }

protected:
    template <class T>
    friend class Model;

    Properties m_properties;
};

// Typed access to one property of a record.
template <class T>
class Model {
public:
    Model(Record* record, const char* key) : m_all(record->m_properties), m_index(m_all.size()) {
        m_all.push_back({key, T{}});
    }

    const std::string& getKey() const { return property().key; }
    T getValue() const { return std::get<T>(property().value); }
    void setValue(T value) { property().value = std::move(value); }
    void operator=(T value) { setValue(std::move(value)); }

protected:
    Property& property() const { return m_all[m_index]; }

private:
    Properties& m_all;
    size_t m_index;
};

}  // namespace analytics
