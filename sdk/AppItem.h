// Another game that the more-games list advertises.
#pragma once

#include <string>
#include <utility>

namespace plinvo {

// Holds the texts of one advertised game, moved in together when it is made and then read by
// reference, so a reference lasts no longer than its item.
class AppItem {
public:
    // All five are strings, so naming them here keeps a caller from swapping two unnoticed.
    struct Fields {
        std::string id;
        std::string title;
        std::string description;
        std::string link;
        std::string localImagePath;
    };

    AppItem() = default;
    explicit AppItem(Fields fields) : m_fields(std::move(fields)) {}

    const std::string& getId() const { return m_fields.id; }
    const std::string& getTitle() const { return m_fields.title; }
    const std::string& getDescription() const { return m_fields.description; }
    const std::string& getLink() const { return m_fields.link; }
    const std::string& getLocalImagePath() const { return m_fields.localImagePath; }

private:
    Fields m_fields;
};

// Adds nothing but a type of its own.
class AppMoreItem : public AppItem {
public:
    using AppItem::AppItem;
};

}  // namespace plinvo
