// The line of JSON that answers a command, apart from its "ok".
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <type_traits>

namespace drive {

class Answer {
public:
    Answer() { m_document.SetObject(); }

    // Takes whatever json() takes.
    template <class T>
    void add(const char* name, const T& value) {
        put(m_document, name, value);
    }

    // The same for an object within the answer: Value row(rapidjson::kObjectType); answer.put(row, "x", 1);
    template <class T>
    void put(rapidjson::Value& object, const char* name, const T& value) {
        object.AddMember(json(name), json(value), m_document.GetAllocator());
    }

    // Copies a bool, a number, a text, a JSON value, or a container of those nested to any depth.
    template <class T>
    rapidjson::Value json(const T& value) {
        auto& allocator = m_document.GetAllocator();
        if constexpr (std::is_base_of_v<rapidjson::Value, T>) {
            return {value, allocator};
        } else if constexpr (std::is_convertible_v<T, std::string>) {
            return {std::string(value).c_str(), allocator};
        } else if constexpr (std::is_floating_point_v<T>) {
            return rapidjson::Value(double(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return rapidjson::Value(value);
        } else {
            rapidjson::Value array(rapidjson::kArrayType);
            for (const auto& element : value) array.PushBack(json(element), allocator);
            return array;
        }
    }

    const rapidjson::Value& members() const { return m_document; }

private:
    rapidjson::Document m_document;
};

}  // namespace drive
